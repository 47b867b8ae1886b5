// The certificate form in the real window against a real backend: filled in from the profile
// and the property, signed with the pointer, issued as a PDF that reads back with the text
// typed; drafts kept on the device and on the backend; circuits imported from a CSV file.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { describe, expect, test } from 'vitest';

import { BackendApi, type Account, type Row } from '../harness/backend-api';
import { monthsLater } from '../harness/certificate-detail';
import {
  advanceTo,
  answerResume,
  chooseCsvFile,
  currentStepKey,
  drawSignature,
  fieldValue,
  itemPaths,
  localToday,
  openForm,
  pressNext,
  submitCertificate,
  typeInto,
  type IssuedOnScreen,
} from '../harness/certificate-form';
import { signInThroughScreen } from '../harness/flows';
import { e2eRoot } from '../harness/paths';
import { keepPdf } from '../harness/pdf-text';
import { click, path, visibleText, waitForText } from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { testBackendSuite } from '../harness/test-backend';
import { waitFor } from '../harness/time-limit';

const suite = 'certificate-form';
const backend = testBackendSuite();
const app = dovraneSuite(suite);
const api = () => new BackendApi(backend().url);

const value = (fieldPath: string) => app().evaluate(fieldValue, [fieldPath]);
const step = () => app().evaluate(currentStepKey, []);

const circuitsCsv = join(e2eRoot, 'fixtures', 'csv', 'circuits-35.csv');

/** An engineer with registration details on the profile and one property, signed in. */
async function engineerWithProperty(options: {
  label: string;
  displayName: string;
  country?: 'GB' | 'US';
  engineerProfile: Record<string, string>;
  address: string;
  postcode: string;
}): Promise<{ account: Account; propertyId: string }> {
  const account = await api().createAccount({
    email: api().newEmail(options.label),
    displayName: options.displayName,
    country: options.country ?? 'GB',
    engineerProfile: options.engineerProfile,
  });
  const propertyId = await api().addProperty(account, {
    address: options.address,
    postcode: options.postcode,
  });
  await signInThroughScreen(app(), account.email, account.password);
  await waitForText(app(), `Welcome, ${options.displayName}`);
  return { account, propertyId };
}

/** The certificate row and its stored PDF, kept as artifacts and read back as text. */
async function issuedRecord(issued: IssuedOnScreen, artifact: string) {
  const row = await api().certificate(issued.certificateId);
  if (!row) throw new Error(`no certificate row ${issued.certificateId}`);
  expect(row.pdf_url).toEqual(expect.stringMatching(/^certificates\/[0-9a-f-]{36}\/.+\.pdf$/));
  const kept = await keepPdf(
    suite,
    artifact,
    await api().downloadObject('dovrane', String(row.pdf_url)),
  );
  return { row, formData: row.form_data as Row, kept };
}

/** What the checklist needs beyond the required fields of a condition report. */
// The filler records a C1 observation, which makes the installation unsatisfactory.
const conditionReportValues = {
  ze: '0.35',
  overallCondition: 'Unsatisfactory',
  recommendedNextInspection: '2031-06-30',
  compliesBS7671: true,
};

describe('the certificate form', () => {
  test('a gas safety record pre-filled from profile and property, signed with the pointer, issued as a PDF holding the typed text', async () => {
    const { account, propertyId } = await engineerWithProperty({
      label: 'gas',
      displayName: 'Ewa Nowak',
      engineerProfile: {
        engineerName: 'Ewa Engineer',
        gasSafeRegNumber: '512345',
        companyName: 'Heat Safe Ltd',
      },
      address: '12 High St',
      postcode: 'AB1 2CD',
    });
    await openForm(app(), { type: 'GS-01', propertyId });
    const today = await app().evaluate(localToday, []);
    expect(await step()).toBe('property');
    expect(await value('propertyAddress')).toBe('12 High St, AB1 2CD');

    // The landlord's name and address are required and still empty.
    const refused = await pressNext(app());
    expect(refused).toEqual({
      step: 'property',
      errors: ['Name is required', 'Address is required'],
    });
    await waitForText(app(), '2 fields need attention');
    await app().screenshot('gs-01-required');

    await typeInto(app(), 'landlordName', 'Jane Landlord');
    await typeInto(app(), 'landlordAddress', '1 Estate Road, Leeds');
    await typeInto(app(), 'tenantName', 'Łukasz Ω');
    expect(await pressNext(app())).toEqual({ step: 'engineer', errors: [] });
    expect(await value('engineerName')).toBe('Ewa Engineer');
    expect(await value('gasSafeRegNumber')).toBe('512345');
    await waitForText(app(), 'Pre-filled from your profile. Check the details and tap Next.');

    expect(await pressNext(app())).toEqual({ step: 'installation', errors: [] });
    expect(await pressNext(app())).toEqual({ step: 'appliances', errors: [] });
    await click(app(), 'Add appliance');
    expect(await app().evaluate(itemPaths, ['appliances', 'location'])).toEqual([
      'appliances.0.location',
      'appliances.1.location',
    ]);
    await typeInto(app(), 'appliances.0.location', 'Kitchen');
    await typeInto(app(), 'appliances.0.type', 'Combi boiler');
    await typeInto(app(), 'appliances.1.location', 'Lounge');
    await typeInto(app(), 'appliances.1.type', 'Gas fire');
    expect(await pressNext(app())).toEqual({ step: 'summary', errors: [] });

    await drawSignature(app(), 'engineerSignature');
    expect(await value('engineerSignatureDate')).toBe(today);
    await app().screenshot('gs-01-signed');
    expect(await pressNext(app())).toEqual({ step: 'review', errors: [] });

    await waitForText(app(), 'Regulation 36(3)(c) — Mandatory Record Contents');
    const review = await visibleText(app());
    expect(review).toContain('Gas Safe registration number');
    expect(review).toContain('Łukasz Ω');
    expect(review).not.toContain('Required compliance checks are not met.');
    expect(
      await app().evaluate(
        () =>
          Array.from(
            document.querySelectorAll<HTMLImageElement>('[data-step-key="review"] img'),
          ).filter((image) => image.src.startsWith('data:image/png')).length,
        [],
      ),
    ).toBe(1);
    await app().screenshot('gs-01-review');

    const issued = await submitCertificate(app());
    await app().screenshot('gs-01-issued');
    expect(issued.fileName).toMatch(/^GS-01_12_High_St__AB1_2CD_\d{4}-\d{2}-\d{2}\.pdf$/);
    expect(await app().evaluate(() => location.pathname + location.search, [])).toBe(
      `/certificates/${issued.certificateId}?created=1`,
    );

    const { row, formData, kept } = await issuedRecord(issued, 'gs-01');
    expect(row).toMatchObject({
      type_code: 'GS-01',
      country: 'GB',
      property_id: propertyId,
      issued_by_uid: account.uid,
      issued_by_name: 'Ewa Nowak',
      issue_date: today,
      expiry_date: monthsLater(today, 12),
      file_name: issued.fileName,
    });
    expect(String(row.pdf_url)).toMatch(new RegExp(`^certificates/${account.uid}/`));
    expect(formData).toMatchObject({
      tenantName: 'Łukasz Ω',
      landlordName: 'Jane Landlord',
      engineerName: 'Ewa Engineer',
      engineerSignatureDate: today,
    });
    expect(String(formData.engineerSignature)).toMatch(/^data:image\/png;base64,/);
    expect((formData.appliances as Row[]).map((appliance) => appliance.location)).toEqual([
      'Kitchen',
      'Lounge',
    ]);

    expect(kept.text).toContain('Gas Safety Record (CP12)');
    expect(kept.text).toContain('Page 1 of');
    expect(kept.text).toContain('Łukasz');
    expect(kept.text).toContain('Ω');
    expect(kept.text).toContain('Kitchen');
    // The drawn signature is printed from a JPEG copy, which the writer embeds without decoding.
    expect(readFileSync(kept.pdf, 'latin1')).toMatch(/\/Filter\s*\/DCTDecode/);

    // An issued certificate's draft is gone from the backend too.
    await waitFor(
      async () => ((await api().formDrafts(account.uid)).length === 0 ? true : undefined),
      15_000,
      'the draft to be cleared after the issue',
      250,
    );
  }, 240_000);

  test('a draft comes back from the device, then from the backend, and "Save & exit" keeps the last keystroke', async () => {
    const { account, propertyId } = await engineerWithProperty({
      label: 'drafts',
      displayName: 'Dara Draft',
      engineerProfile: { engineerName: 'Dara Draft', gasSafeRegNumber: '600100' },
      address: '7 Mill Lane',
      postcode: 'LS1 4AB',
    });
    const formType = `GB_GS-01_property-${propertyId}`;
    const remoteDraft = (key: string, expected: string) =>
      waitFor(
        async () => {
          const row = (await api().formDrafts(account.uid)).find((r) => r.form_type === formType);
          return (row?.form_data as Row | undefined)?.[key] === expected ? row : undefined;
        },
        20_000,
        `the backend's draft to hold ${key} = ${expected}`,
        250,
      );
    const leave = async () => {
      await app().load('/');
      await waitForText(app(), 'Welcome, Dara Draft');
    };

    await openForm(app(), { type: 'GS-01', propertyId });
    await typeInto(app(), 'landlordName', 'Draft Landlord');
    await waitForText(app(), 'Saved to this device');
    await remoteDraft('landlordName', 'Draft Landlord');

    // Back on the same device: the device's copy.
    await leave();
    await openForm(app(), { type: 'GS-01', propertyId });
    await answerResume(app(), 'Resume draft');
    expect(await value('landlordName')).toBe('Draft Landlord');
    expect(await value('propertyAddress')).toBe('7 Mill Lane, LS1 4AB');

    // Without any copy on the device: the backend's.
    await leave();
    await app().evaluate(
      (uid: string) =>
        new Promise<void>((resolve, reject) => {
          for (const key of Object.keys(localStorage)) {
            if (key.startsWith(`dovrane_${uid}_`) && key.endsWith('_draft')) {
              localStorage.removeItem(key);
            }
          }
          const deleting = indexedDB.deleteDatabase('dovrane-drafts');
          deleting.onsuccess = () => resolve();
          deleting.onerror = () => reject(deleting.error);
          deleting.onblocked = () => reject(new Error('the draft database is held open'));
        }),
      [account.uid],
    );
    await openForm(app(), { type: 'GS-01', propertyId });
    await answerResume(app(), 'Resume draft');
    expect(await value('landlordName')).toBe('Draft Landlord');

    // "Save & exit" straight after typing saves what the pause before an autosave would have.
    await typeInto(app(), 'landlordAddress', 'Flush Lane 9');
    // The form's own header scrolls away under the window's header; a person scrolls up.
    await app().evaluate(() => window.scrollTo(0, 0), []);
    await click(app(), 'Save draft and exit');
    await waitForText(
      app(),
      'Your progress is saved as a draft. You can return to continue later.',
    );
    await click(app(), 'Exit');
    await waitFor(
      async () => ((await path(app())) !== '/certificates/new/form' ? true : undefined),
      15_000,
      'leaving the form',
      100,
    );
    await remoteDraft('landlordAddress', 'Flush Lane 9');
    await openForm(app(), { type: 'GS-01', propertyId });
    await answerResume(app(), 'Resume draft');
    expect(await value('landlordAddress')).toBe('Flush Lane 9');
    expect(await value('landlordName')).toBe('Draft Landlord');
    await app().screenshot('draft-resumed-after-save-and-exit');
  }, 180_000);

  test('circuits imported from a CSV file stop at the limit, keep quoted cells whole, and are issued in a condition report', async () => {
    const { account, propertyId } = await engineerWithProperty({
      label: 'csv',
      displayName: 'Cal Circuit',
      engineerProfile: { engineerName: 'Cal Circuit', companyName: 'Spark Right Ltd' },
      address: '3 Volt Row',
      postcode: 'M1 1AA',
    });
    await openForm(app(), { type: 'EL-03', propertyId });
    await advanceTo(app(), 'circuits', conditionReportValues);

    await chooseCsvFile(app(), 'circuits', circuitsCsv);
    await waitForText(app(), 'Ready to import 30 of 35 (limit 30)');
    await waitForText(app(), 'This will replace all existing circuits in this section.');
    await app().screenshot('el-03-csv-preview');
    await click(app(), 'Confirm import');
    const designations = await waitFor(
      async () => {
        const paths = await app().evaluate(itemPaths, ['circuits', 'designation']);
        return paths.length === 30 ? paths : undefined;
      },
      15_000,
      'thirty circuit cards',
      100,
    );
    expect(designations.at(-1)).toBe('circuits.29.designation');
    expect(await value('circuits.0.designation')).toBe('Lighting upstairs');
    expect(await value('circuits.1.designation')).toBe('Kitchen "ring"');
    expect(await value('circuits.1.deviceType')).toBe('MCB');
    expect(await value('circuits.2.remarks')).toBe('Cooker switch replaced\nisolator checked');
    expect(await value('circuits.29.designation')).toBe('Spare way 30');
    await waitForText(app(), 'Circuit 3: Cooker');
    await app().screenshot('el-03-circuits-imported');

    await advanceTo(app(), 'review', conditionReportValues);
    await waitForText(app(), 'EICR Compliance Requirements');
    expect(await visibleText(app())).not.toContain('Required compliance checks are not met.');
    const issued = await submitCertificate(app());
    await app().screenshot('el-03-issued');

    const { row, formData, kept } = await issuedRecord(issued, 'el-03');
    expect(row).toMatchObject({
      type_code: 'EL-03',
      property_id: propertyId,
      issued_by_uid: account.uid,
    });
    const circuits = formData.circuits as Row[];
    expect(circuits).toHaveLength(30);
    expect(circuits[2]).toMatchObject({
      designation: 'Cooker',
      remarks: 'Cooker switch replaced\nisolator checked',
    });
    expect(kept.text).toContain('Electrical Installation Condition Report');
    // Item tables print no title of their own: the imported rows are what must be there.
    expect(kept.text).toContain('Kitchen "ring"');
    expect(kept.text).toContain('Page 1 of');
  }, 300_000);

  test('a US backflow test report goes through the same form and PDF', async () => {
    const { account, propertyId } = await engineerWithProperty({
      label: 'us',
      displayName: 'Sam Tester',
      country: 'US',
      engineerProfile: { engineerName: 'Sam Tester' },
      address: '500 Market St',
      postcode: '94110',
    });
    await openForm(app(), { type: 'PL-03', propertyId });
    expect(await value('addressLine1')).toBe('500 Market St');
    expect(await value('postcode')).toBe('94110');
    // The tester's certification is not a profile registration, so it is typed in.
    await advanceTo(app(), 'review', {
      certificationNumber: 'BAT-20417',
      serialNumber: 'RP-88213',
      location: 'Irrigation, front yard',
    });
    await waitForText(app(), 'Backflow Assembly Test Report Requirements');
    expect(await visibleText(app())).not.toContain('Required compliance checks are not met.');
    const issued = await submitCertificate(app());
    await app().screenshot('us-pl-03-issued');

    const { row, formData, kept } = await issuedRecord(issued, 'us-pl-03');
    expect(row).toMatchObject({
      type_code: 'PL-03',
      country: 'US',
      property_id: propertyId,
      issued_by_uid: account.uid,
    });
    expect(formData).toMatchObject({
      testerName: 'Sam Tester',
      certificationNumber: 'BAT-20417',
      serialNumber: 'RP-88213',
    });
    expect(kept.text).toContain('Backflow Prevention Assembly Test Report');
    expect(kept.text).toContain('RP-88213');
    expect(kept.text).toContain('Page 1 of');
  }, 240_000);
});
