// A certificate leaving the detail screen, in the real window against a real backend: several
// downloaded at once from the list, a reminder mailed to the landlord, the customer's renewal
// reminder switched on, and a share link opened signed out and counted on every load, while
// an expired, switched-off or unknown link is refused.
import { randomBytes } from 'node:crypto';

import { By } from 'selenium-webdriver';
import { beforeAll, describe, expect, test } from 'vitest';

import { BackendApi, type Account } from '../harness/backend-api';
import {
  dayFromToday,
  localDay,
  mailHeader,
  openDetail,
  recordCertificate,
  savedFile,
  savedFiles,
  screenshotPainted,
  sharedAddress,
  shownDate,
  signedInEngineer,
  tinyPdf,
  waitForSavedFiles,
} from '../harness/certificate-detail';
import { signInThroughScreen, signOutThroughHeader, startSignedOut } from '../harness/flows';
import { textPart } from '../harness/mail';
import { button, click, element, visibleText, waitForText } from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { testBackendSuite } from '../harness/test-backend';
import { waitFor, withTimeout } from '../harness/time-limit';

const backend = testBackendSuite();
const app = dovraneSuite('certificate-sharing');
const api = () => new BackendApi(backend().url);

const ownerEmail = `olive-owner-${crypto.randomUUID().slice(0, 8)}@example.com`;
const properties = [
  { address: '4 Share Street' },
  { address: '9 Reminder Row', ownerName: 'Olive Owner', ownerEmail },
];

let engineer: { account: Account; propertyIds: string[] };
const propertyId = (index: number) => engineer.propertyIds[index] ?? '';

beforeAll(async () => {
  engineer = await signedInEngineer(app(), api(), {
    label: 'sharing',
    displayName: 'Sian Sharer',
    gasSafeRegNumber: '734512',
    properties,
  });
}, 120_000);

/** A drawn signature as the form stores it. */
const signatureDataUrl =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==';

/** Clicks a list row in select mode by the type name it shows. */
async function toggleRow(typeName: string): Promise<void> {
  const [row] = await app().driver.findElements(
    By.xpath(`//button[@role="checkbox"][.//*[normalize-space(.)="${typeName}"]]`),
  );
  if (!row) throw new Error(`no row ${typeName} to select`);
  await withTimeout(row.click(), 10_000, `selecting ${typeName}`);
}

/** The share link's row, past the row rules. */
async function shareLink(token: string) {
  const [row] = await api().serviceSelect('share_links', `id=eq.${token}`);
  if (!row) throw new Error(`no share link ${token}`);
  return row;
}

describe('certificates leaving the detail screen', () => {
  test('three selected, one without a PDF: two files named by type and issue day land in the download folder', async () => {
    const { account } = engineer;
    const gasPdf = tinyPdf('Gas record for bulk download');
    const electricPdf = tinyPdf('Condition report for bulk download');
    await recordCertificate(api(), account, {
      propertyId: propertyId(0),
      typeCode: 'GS-01',
      typeName: 'Gas Safety Record',
      issueDate: '2026-01-05',
      expiryDate: '2027-01-05',
      pdf: gasPdf,
    });
    await recordCertificate(api(), account, {
      propertyId: propertyId(0),
      typeCode: 'EL-03',
      typeName: 'Electrical Installation Condition Report',
      issueDate: '2025-11-20',
      expiryDate: '2030-11-20',
      pdf: electricPdf,
    });
    await recordCertificate(api(), account, {
      propertyId: propertyId(0),
      typeCode: 'WD-01',
      typeName: 'FENSA Certificate',
      issueDate: '2025-10-01',
    });

    await app().load('/certificates');
    await waitForText(app(), 'FENSA Certificate');
    await click(app(), 'Select');
    await waitForText(app(), 'Select certificates');
    for (const name of [
      'Gas Safety Record',
      'Electrical Installation Condition Report',
      'FENSA Certificate',
    ]) {
      await toggleRow(name);
    }
    await waitForText(app(), '3 selected (2 with PDF)');
    const noPdf = await app().evaluate(
      () =>
        Array.from(document.querySelectorAll<HTMLElement>('[role="checkbox"]'))
          .filter((row) => row.innerText.includes('No PDF'))
          .map((row) => row.innerText.split('\n')[0]?.trim()),
      [],
    );
    expect(noPdf).toEqual(['FENSA Certificate']);
    await screenshotPainted(app(), 'bulk-three-selected');

    const before = savedFiles(app());
    await click(app(), 'Download');
    const added = await waitForSavedFiles(app(), before, 2);
    expect(added.toSorted()).toEqual(['EL-03-2025-11-20.pdf', 'GS-01-2026-01-05.pdf']);
    expect(savedFile(app(), 'GS-01-2026-01-05.pdf').equals(gasPdf)).toBe(true);
    expect(savedFile(app(), 'EL-03-2025-11-20.pdf').equals(electricPdf)).toBe(true);
    await button(app(), 'Download');
    expect(await visibleText(app())).not.toContain('Some downloads failed');
    // Nothing more arrives for the certificate without a PDF.
    expect(savedFiles(app()).filter((name) => !before.includes(name))).toHaveLength(2);
  }, 120_000);

  test('the landlord reminder of a certificate expiring soon leaves an e-mail to the owner in the outbox', async () => {
    const expiry = dayFromToday(20);
    const id = await recordCertificate(api(), engineer.account, {
      propertyId: propertyId(1),
      typeCode: 'GS-01',
      typeName: 'Gas Safety Record',
      issueDate: dayFromToday(-345),
      expiryDate: expiry,
      pdf: tinyPdf('Gas record expiring soon'),
    });
    const mailsToOwner = () =>
      backend()
        .outbox()
        .filter((raw) => mailHeader(raw, 'To').includes(`<${ownerEmail}>`));
    expect(mailsToOwner()).toEqual([]);

    await openDetail(app(), id);
    await waitForText(app(), 'Remind landlord');
    await waitForText(app(), 'Expiring soon');
    await waitForText(app(), 'Send Olive Owner a reminder that this certificate is expiring soon.');
    await click(app(), 'Send reminder');
    await button(app(), 'Sent');
    await screenshotPainted(app(), 'landlord-reminder-sent', 'Remind landlord');

    const [mail = '', ...more] = await waitFor(
      () => (mailsToOwner().length > 0 ? mailsToOwner() : undefined),
      15_000,
      'the reminder in the outbox',
      100,
    );
    expect(more).toEqual([]);
    expect(mailHeader(mail, 'To')).toBe(`"Olive Owner" <${ownerEmail}>`);
    const text = textPart(mail);
    expect(text).toContain('Dear Olive Owner');
    expect(text).toContain('9 Reminder Row');
    expect(text).toContain('expires on');
  }, 90_000);

  test('the customer renewal reminder switched on names the day six weeks before expiry and is stored', async () => {
    const id = await recordCertificate(api(), engineer.account, {
      propertyId: propertyId(0),
      typeCode: 'GS-01',
      typeName: 'Gas Safety Record',
      issueDate: '2026-06-12',
      expiryDate: '2027-06-12',
      pdf: tinyPdf('Gas record with a customer reminder'),
    });
    await openDetail(app(), id);
    await waitForText(app(), 'Customer renewal reminder');
    const reminderSwitch = await element(
      app(),
      '[role="switch"][aria-label="Customer renewal reminder"]',
    );
    expect(await reminderSwitch.getAttribute('aria-checked')).toBe('false');
    await withTimeout(reminderSwitch.click(), 10_000, 'switching the reminder on');
    await waitForText(app(), 'Customer will be emailed on 01/05/2027, 6 weeks before expiry.');
    expect(await reminderSwitch.getAttribute('aria-checked')).toBe('true');
    expect((await api().certificate(id))?.customer_reminder).toBe(true);
    await screenshotPainted(app(), 'customer-reminder-on', 'Customer will be emailed on');

    await waitFor(
      async () => ((await reminderSwitch.isEnabled()) ? true : undefined),
      10_000,
      'the switch to be ready again',
      100,
    );
    await withTimeout(reminderSwitch.click(), 10_000, 'switching the reminder off');
    // The screen changes once the backend has taken the change.
    await waitFor(
      async () =>
        (await reminderSwitch.getAttribute('aria-checked')) === 'false' &&
        !(await visibleText(app())).includes('Customer will be emailed on')
          ? true
          : undefined,
      10_000,
      'the reminder to show off',
      100,
    );
    expect((await api().certificate(id))?.customer_reminder).toBe(false);
  }, 90_000);

  test('a share link opened signed out shows the record, counts every load, and once expired is refused', async () => {
    const { account } = engineer;
    const pdf = tinyPdf('Gas record to share');
    const id = await recordCertificate(api(), account, {
      propertyId: propertyId(0),
      typeCode: 'GS-01',
      typeName: 'Gas Safety Record',
      issueDate: '2026-12-01',
      expiryDate: '2027-12-01',
      issuedByName: 'Sian Sharer',
      pdf,
      formData: {
        gasSafeRegNumber: '734512',
        engineerName: 'Sian Sharer',
        landlordName: 'Jane Landlord',
        propertyAddress: '4 Share Street, LS2 7HY',
        engineerSignature: signatureDataUrl,
      },
    });
    await openDetail(app(), id);
    await click(app(), 'Share & copy link');
    const address = await waitFor(
      async () => (await app().evaluate(sharedAddress, [])) ?? undefined,
      20_000,
      'the share address in its field',
      100,
    );
    await waitForText(
      app(),
      'This link expires in 7 days. Anyone with the link can view this certificate.',
    );
    await screenshotPainted(app(), 'share-link-made', 'This link expires in 7 days.');
    expect(address).toMatch(/^https?:\/\/[^/]+\/shared\/[0-9a-f]{48}$/);
    const sharedPath = new URL(address).pathname;
    const token = /^\/shared\/([0-9a-f]{48})$/.exec(sharedPath)?.[1];
    expect(token, `the shared address ${address}`).toBeDefined();
    const link = await shareLink(token ?? '');
    expect(link).toMatchObject({
      certificate_id: id,
      created_by_uid: account.uid,
      access_count: 0,
      active: true,
    });
    const expiresOn = shownDate(localDay(new Date(String(link.expires_at))));
    expect(expiresOn).toBe(shownDate(dayFromToday(7)));

    await signOutThroughHeader(app());
    for (const load of [1, 2, 3]) {
      await app().load(sharedPath);
      await waitForText(app(), `Shared via Dovrane · Link expires ${expiresOn}`);
      await waitFor(
        async () => ((await shareLink(token ?? '')).access_count === load ? true : undefined),
        10_000,
        `the access count to reach ${load}`,
        100,
      );
    }
    const page = await visibleText(app());
    expect(page).toContain('Gas Safe Registered');
    expect(page).toContain('Registration No. 734512');
    expect(page).toContain('4 Share Street');
    expect(page).toContain('Sian Sharer');
    expect(page).toContain('01/12/2026');
    expect(page).toContain('01/12/2027');
    expect(page).toContain('[signature on file]');
    // The drawn signature itself never reaches the public page.
    expect(
      await app().evaluate(
        () =>
          document.documentElement.outerHTML.includes(
            'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB',
          ),
        [],
      ),
    ).toBe(false);
    await screenshotPainted(app(), 'shared-page-signed-out');
    expect((await shareLink(token ?? '')).access_count).toBe(3);

    // The shared PDF is the stored one, saved from the public page too.
    const before = savedFiles(app());
    await click(app(), 'Download certificate');
    const [saved] = await waitForSavedFiles(app(), before, 1);
    expect(saved).toBe('GS-01-record.pdf');
    expect(savedFile(app(), saved ?? '').equals(pdf)).toBe(true);
    await screenshotPainted(app(), 'shared-page-file', 'Download certificate');

    // The same link once its time is up.
    await api().serviceUpdate('share_links', `id=eq.${token}`, {
      expires_at: new Date(Date.now() - 60_000).toISOString(),
    });
    await app().load(sharedPath);
    await waitForText(app(), 'Link expired or invalid');
    expect(await visibleText(app())).not.toContain('Gas Safe Registered');
  }, 120_000);

  test('an expired, a switched-off and an unknown link all show that the link is invalid', async () => {
    const id = await recordCertificate(api(), engineer.account, {
      propertyId: propertyId(0),
      typeCode: 'GS-01',
      typeName: 'Gas Safety Record',
      issueDate: '2026-02-10',
      expiryDate: '2027-02-10',
      formData: { gasSafeRegNumber: '734512' },
    });
    const token = () => randomBytes(24).toString('hex');
    const link = (expiresAt: Date, active: boolean) => ({
      id: token(),
      certificate_id: id,
      created_by_uid: engineer.account.uid,
      expires_at: expiresAt.toISOString(),
      active,
      certificate: { typeName: 'Gas Safety Record', typeCode: 'GS-01', issuedByName: 'Sian' },
      property_address: '4 Share Street',
    });
    const expired = link(new Date(Date.now() - 60_000), true);
    const switchedOff = link(new Date(Date.now() + 86_400_000), false);
    await api().serviceInsert('share_links', [expired, switchedOff]);

    for (const [what, shared] of [
      ['expired', expired.id],
      ['switched off', switchedOff.id],
      ['unknown', token()],
    ] as const) {
      await startSignedOut(app(), `/shared/${shared}`);
      await waitForText(app(), 'Link expired or invalid');
      const page = await visibleText(app());
      expect(page, what).toContain(
        "This share link may have expired, been revoked, or doesn't exist.",
      );
      expect(page, what).not.toContain('Gas Safe Registered');
      await screenshotPainted(app(), `shared-link-${what.replace(' ', '-')}`);
    }
    const counts = await api().serviceSelect(
      'share_links',
      `id=in.(${expired.id},${switchedOff.id})&select=access_count`,
    );
    expect(counts).toEqual([{ access_count: 0 }, { access_count: 0 }]);
  }, 120_000);

  test("another account opening a certificate's address sees no certificate and none of its actions", async () => {
    const id = await recordCertificate(api(), engineer.account, {
      propertyId: propertyId(0),
      typeCode: 'GS-01',
      typeName: 'Gas Safety Record',
      issueDate: '2026-04-04',
      expiryDate: '2027-04-04',
      pdf: tinyPdf('Gas record of another account'),
      formData: { gasSafeRegNumber: '734512', landlordName: 'Private Landlord' },
    });
    const stranger = await api().createAccount({
      email: api().newEmail('stranger'),
      displayName: 'Sam Stranger',
    });
    await signInThroughScreen(app(), stranger.email, stranger.password);
    await waitForText(app(), 'Welcome, Sam Stranger');
    await app().load(`/certificates/${id}`);
    await waitForText(app(), 'Certificate not found.');
    const page = await visibleText(app());
    for (const text of ['Private Landlord', 'Share & copy link', 'Delete certificate']) {
      expect(page).not.toContain(text);
    }
    await screenshotPainted(app(), 'stranger-certificate-not-found');
    expect(await api().certificate(id)).toMatchObject({ id });
    expect(await api().serviceSelect('share_links', `certificate_id=eq.${id}`)).toEqual([]);
  }, 90_000);
});
