// Recording an existing certificate in the real window against a real backend: the document
// chosen through the file chooser is checked by its bytes, uploaded, the record created under
// the device's id, and the certificate shows in the list.
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { By } from 'selenium-webdriver';
import { describe, expect, test } from 'vitest';

import { BackendApi } from '../harness/backend-api';
import { localToday } from '../harness/certificate-form';
import { signInThroughScreen } from '../harness/flows';
import { click, element, path, textsOf, waitForText } from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { testBackendSuite } from '../harness/test-backend';
import { waitFor, withTimeout } from '../harness/time-limit';

const backend = testBackendSuite();
const app = dovraneSuite('certificate-list');
const api = () => new BackendApi(backend().url);

const files = mkdtempSync(join(tmpdir(), 'dovrane-upload-'));

/** A small file on disk for the chooser; returns its path. */
function fileOnDisk(name: string, bytes: Buffer | string): string {
  const file = join(files, name);
  writeFileSync(file, bytes);
  return file;
}

const pdfBytes = Buffer.from(
  '%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n' +
    '2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n',
);

async function chooseFile(file: string): Promise<void> {
  const [input] = await app().driver.findElements(By.css('.upload-form input[type="file"]'));
  if (!input) throw new Error('no file chooser on the upload form');
  await withTimeout(input.sendKeys(file), 10_000, `choosing ${file}`);
}

async function chooseOption(label: string, value: string): Promise<void> {
  const option = await element(app(), `select option[value="${value}"]`);
  await withTimeout(option.click(), 10_000, `choosing ${value} in ${label}`);
}

/** "YYYY-MM-DD" as the screens show it. */
const shown = (dateOnly: string) => dateOnly.split('-').reverse().join('/');

describe('recording an existing certificate', () => {
  test('an upload-only type recorded from a PDF on disk shows in the list', async () => {
    const account = await api().createAccount({
      email: api().newEmail('upload'),
      displayName: 'Lena Landlord',
      role: 'landlord',
    });
    const propertyId = await api().addProperty(account, {
      address: '7 Mill Lane',
      postcode: 'ZZ1 1ZZ',
    });
    await signInThroughScreen(app(), account.email, account.password);
    await waitForText(app(), 'Welcome, Lena Landlord');

    await app().load(`/certificates/new?propertyId=${propertyId}`);
    await waitForText(app(), 'Add certificate');
    await chooseOption('Certificate type', 'WD-01');

    // A text file renamed .pdf is refused by its first bytes.
    await chooseFile(fileOnDisk('not-really.pdf', 'just some notes, not a PDF'));
    await waitForText(app(), 'Invalid file type. Only PDF, JPG, PNG, and WebP are allowed.');

    await chooseFile(fileOnDisk('fensa-windows.pdf', pdfBytes));
    await waitForText(app(), 'fensa-windows.pdf');
    const notes = await element(app(), 'textarea');
    await withTimeout(notes.sendKeys('Front windows replaced'), 10_000, 'typing notes');
    await app().screenshot('upload-form-filled');
    await click(app(), 'Save certificate');

    const id = await waitFor(
      async () => /^\/certificates\/([0-9a-f-]{36})$/.exec(await path(app()))?.[1],
      20_000,
      'the new certificate address',
      100,
    );
    const row = await api().certificate(id);
    const today = await app().evaluate(localToday, []);
    expect(row).toMatchObject({
      type_code: 'WD-01',
      type_name: 'FENSA Certificate',
      property_id: propertyId,
      issued_by_uid: account.uid,
      issued_by_name: 'Lena Landlord',
      issue_date: today,
      expiry_date: null,
      file_name: 'fensa-windows.pdf',
      notes: 'Front windows replaced',
    });
    const stored = await api().downloadObject('dovrane', String(row?.pdf_url));
    expect(stored.equals(pdfBytes)).toBe(true);

    await app().load('/certificates');
    await waitForText(app(), 'FENSA Certificate');
    expect(await textsOf(app(), '.certificate-row')).toEqual([
      expect.stringContaining('FENSA Certificate'),
    ]);
    const [rowText] = await textsOf(app(), '.certificate-row');
    expect(rowText).toContain('7 Mill Lane');
    expect(rowText).toContain(`Issued ${shown(today)}`);
    expect(rowText).toContain('No expiry');
    await app().screenshot('certificate-list');

    await click(app(), 'Select');
    await waitForText(app(), 'Select certificates');
    await app().screenshot('certificate-list-select-mode');
  });
});
