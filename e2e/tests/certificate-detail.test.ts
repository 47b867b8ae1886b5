// The whole life of an issued certificate in the real window against a real backend: issued
// from a property through the form onto its detail screen, its PDF stored and saved into the
// download folder, corrected with the original kept as superseded, issued without a
// connection and uploaded once it is back, issued again after the backend stopped answering
// without making a second record, and deleted; and one whose PDF never reached the backend,
// drawn again from its stored form data by its issuer alone.
import { beforeAll, describe, expect, test } from 'vitest';

import { BackendApi, type Account } from '../harness/backend-api';
import {
  advanceTo,
  currentStepKey,
  fieldValue,
  localToday,
  openForm,
  submitCertificate,
  submitFailure,
  typeInto,
} from '../harness/certificate-form';
import {
  gasRecordValues,
  issueGasSafetyRecord,
  monthsLater,
  openDetail,
  recordCertificate,
  savedFile,
  savedFiles,
  screenshotPainted,
  shownDate,
  signedInEngineer,
  tinyPdf,
  waitForDetail,
  waitForSavedFiles,
} from '../harness/certificate-detail';
import { giveConnectionBack, privateNetwork, takeConnectionAway } from '../harness/network';
import { keepPdf } from '../harness/pdf-text';
import { click, path, textsOf, visibleText, waitForPath, waitForText } from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { testBackendSuite } from '../harness/test-backend';
import { waitFor } from '../harness/time-limit';

const suite = 'certificate-detail';
const backend = testBackendSuite();
const app = dovraneSuite(suite);
const api = () => new BackendApi(backend().url);

const LOCAL_PDF_NOTE = "This PDF is stored locally and will upload when you're back online.";
const NO_PDF_NOTE = 'No PDF is stored for this certificate.';
const CORRECTED_LANDLORD = 'Janet Corrected-Landlord';

let engineer: { account: Account; propertyIds: string[] };
/** The properties, one per flow, so each flow's certificates can be counted alone. */
const property = (index: number) => engineer.propertyIds[index] ?? '';
/** The certificate issued in the first test, corrected in the second. */
let firstIssued: string | undefined;

beforeAll(async () => {
  engineer = await signedInEngineer(app(), api(), {
    label: 'detail',
    displayName: 'Ewa Nowak',
    gasSafeRegNumber: '512345',
    properties: [
      { address: '12 High St' },
      { address: '3 Offline Lane' },
      { address: '8 Paused Place' },
      { address: '5 Delete Drive' },
      { address: '6 Redraw Road' },
    ],
  });
}, 120_000);

const value = (fieldPath: string) => app().evaluate(fieldValue, [fieldPath]);

/** Waits for the form's first step after following a link into it. */
async function waitForFormStep(): Promise<string> {
  return waitFor(
    async () => (await app().evaluate(currentStepKey, [])) ?? undefined,
    30_000,
    'the form to open',
    100,
  );
}

/** The certificate rows of a property, past the row rules. */
const certificatesAt = (propertyId: string) =>
  api().serviceSelect('certificates', `property_id=eq.${propertyId}&select=id,pdf_url`);

describe('an issued certificate', () => {
  test('issued from a property: stored with its PDF and signature, shown on its detail screen, saved into the download folder', async () => {
    const { account } = engineer;
    const issued = await issueGasSafetyRecord(app(), property(0));
    firstIssued = issued.certificateId;
    expect(await path(app())).toBe(`/certificates/${issued.certificateId}`);
    expect(new URL(await app().currentUrl()).search).toBe('?created=1');
    await waitForText(app(), 'Certificate created successfully');
    await screenshotPainted(app(), 'issued-detail-created');

    const today = await app().evaluate(localToday, []);
    const row = await api().certificate(issued.certificateId);
    expect(row).toMatchObject({
      type_code: 'GS-01',
      country: 'GB',
      property_id: property(0),
      issued_by_uid: account.uid,
      issued_by_name: 'Ewa Nowak',
      issue_date: today,
      expiry_date: monthsLater(today, 12),
      pdf_url: `certificates/${account.uid}/${issued.certificateId}.pdf`,
      is_superseded: false,
    });
    const formData = row?.form_data as Record<string, unknown>;
    expect(formData.landlordName).toBe(gasRecordValues.landlordName);
    expect(String(formData.engineerSignature)).toMatch(/^data:image\/png;base64,/);
    const stored = await api().downloadObject('dovrane', String(row?.pdf_url));
    const kept = await keepPdf(suite, 'issued-gs-01', stored);
    expect(kept.text).toContain('Gas Safety Record (CP12)');
    expect(kept.text).toContain(gasRecordValues.landlordName);

    const shown = await waitForDetail(
      app(),
      issued.certificateId,
      (detail) => detail.pdfSource === 'remote',
      'its stored PDF',
    );
    expect(shown.fileName).toBe(row?.file_name);
    expect(issued.fileName).toBe(row?.file_name);
    for (const text of [
      'Property',
      '12 High St',
      'Issued by',
      'Ewa Nowak',
      'Issue date',
      shownDate(today),
      'Expiry date',
      shownDate(monthsLater(today, 12)),
      'Gas Safety Record (CP12) Form Data',
      gasRecordValues.landlordName,
      'Download certificate',
      'Download the certificate to view the PDF.',
    ]) {
      expect(shown.text, text).toContain(text);
    }
    expect(shown.text).not.toContain(LOCAL_PDF_NOTE);
    await screenshotPainted(app(), 'issued-detail', 'Download the certificate to view the PDF.');

    const before = savedFiles(app());
    await click(app(), 'Download certificate');
    const [saved] = await waitForSavedFiles(app(), before, 1);
    expect(saved).toBe(row?.file_name);
    const bytes = savedFile(app(), saved ?? '');
    expect(bytes.subarray(0, 5).toString('latin1')).toBe('%PDF-');
    expect(bytes.equals(stored)).toBe(true);
  }, 180_000);

  test('a correction supersedes the original, which links to it, and later forms offer the corrected values', async () => {
    const original = firstIssued;
    if (!original) throw new Error('the first test issued no certificate to correct');
    await openDetail(app(), original);
    await click(app(), 'Correct and reissue');
    await waitForFormStep();
    expect(new URL(await app().currentUrl()).searchParams.get('edit')).toBe(original);
    expect(await value('landlordName')).toBe(gasRecordValues.landlordName);
    await typeInto(app(), 'landlordName', CORRECTED_LANDLORD);
    await advanceTo(app(), 'review');
    const corrected = await submitCertificate(app());
    expect(corrected.certificateId).not.toBe(original);
    await waitForDetail(app(), corrected.certificateId);
    await screenshotPainted(app(), 'corrected-detail');

    const [oldRow, newRow] = await Promise.all([
      api().certificate(original),
      api().certificate(corrected.certificateId),
    ]);
    expect(oldRow).toMatchObject({ is_superseded: true, superseded_by: corrected.certificateId });
    expect(newRow).toMatchObject({ is_superseded: false, superseded_by: null });
    expect((newRow?.form_data as Record<string, unknown>).landlordName).toBe(CORRECTED_LANDLORD);

    const old = await openDetail(app(), original);
    expect(old.text).toContain('This certificate has been superseded');
    expect(old.text).toContain('A corrected version was issued.');
    expect(old.text).not.toContain('Correct and reissue');
    await screenshotPainted(app(), 'superseded-detail');
    await click(app(), 'View the corrected certificate');
    await waitForDetail(app(), corrected.certificateId);
    expect(await path(app())).toBe(`/certificates/${corrected.certificateId}`);

    // A copy of the corrected certificate starts from its values.
    await click(app(), 'Create similar certificate');
    await waitForFormStep();
    expect(new URL(await app().currentUrl()).searchParams.get('sourceId')).toBe(
      corrected.certificateId,
    );
    await waitForText(app(), 'Creating from a previous certificate.');
    expect(await value('landlordName')).toBe(CORRECTED_LANDLORD);

    // So does a new form for the property: its most recent certificate is the correction, not
    // the superseded original issued the same day.
    await openForm(app(), { type: 'GS-01', propertyId: property(0) });
    await waitForText(app(), 'Pre-filled from your most recent Gas Safety Record (CP12)');
    expect(await value('landlordName')).toBe(CORRECTED_LANDLORD);
    await screenshotPainted(app(), 'new-form-from-corrected');
  }, 240_000);

  test.skipIf(!privateNetwork)(
    'issued without a connection: the record is made, its PDF waits on the device and uploads once the connection is back',
    async () => {
      let issued: { certificateId: string };
      try {
        await takeConnectionAway();
        await waitForText(app(), "You're offline.");
        issued = await issueGasSafetyRecord(app(), property(1));
        const shown = await waitForDetail(
          app(),
          issued.certificateId,
          (detail) => detail.pdfSource === 'local',
          'its local PDF',
        );
        expect(shown.text).toContain(LOCAL_PDF_NOTE);
        expect(shown.text).toContain('Download certificate');
        expect((await api().certificate(issued.certificateId))?.pdf_url).toBeNull();
        // The device's copy is the one saved meanwhile.
        const before = savedFiles(app());
        await click(app(), 'Download certificate');
        const [saved] = await waitForSavedFiles(app(), before, 1);
        expect(saved).toBe(shown.fileName);
        expect(
          savedFile(app(), saved ?? '')
            .subarray(0, 5)
            .toString('latin1'),
        ).toBe('%PDF-');
        await screenshotPainted(app(), 'offline-local-pdf', LOCAL_PDF_NOTE);
        // A link shared meanwhile says that its PDF is still on its way.
        await click(app(), 'Share & copy link');
        await waitForText(
          app(),
          'The PDF is still uploading; the link will show it once it has arrived.',
        );
      } finally {
        await giveConnectionBack();
      }

      await waitForDetail(
        app(),
        issued.certificateId,
        (detail) => detail.pdfSource === 'remote' && !detail.text.includes(LOCAL_PDF_NOTE),
        'the uploaded PDF after the connection came back',
        60_000,
      );
      await screenshotPainted(app(), 'online-pdf-uploaded', 'Download certificate');
      const rows = await certificatesAt(property(1));
      expect(rows).toEqual([
        {
          id: issued.certificateId,
          pdf_url: `certificates/${engineer.account.uid}/${issued.certificateId}.pdf`,
        },
      ]);
      const stored = await api().downloadObject('dovrane', String(rows[0]?.pdf_url));
      expect(stored.subarray(0, 5).toString('latin1')).toBe('%PDF-');
    },
    180_000,
  );

  test('a submit while the backend does not answer times out, and pressed again after it resumes makes exactly one certificate', async () => {
    await openForm(app(), { type: 'GS-01', propertyId: property(2) });
    await advanceTo(app(), 'review', gasRecordValues);
    backend().pause();
    try {
      await click(app(), 'Submit certificate');
      const failure = await waitFor(
        async () => (await app().evaluate(submitFailure, [])) ?? undefined,
        60_000,
        'the submit to give up',
        250,
      );
      expect(failure).toContain('Certificate save timed out');
      expect(await app().evaluate(currentStepKey, [])).toBe('review');
      await screenshotPainted(app(), 'paused-backend-timed-out', 'Certificate save timed out');
    } finally {
      backend().resume();
    }

    // The first press's record, sent after its upload had timed out, lands once the backend
    // goes on: pressed again, the form must find it rather than make a second one, and give
    // it the PDF this press uploads.
    const landed = await waitFor(
      async () => {
        const rows = await certificatesAt(property(2));
        return rows.length > 0 ? rows : undefined;
      },
      15_000,
      "the first press's record to land",
      100,
    );
    expect(landed.map((row) => row.pdf_url)).toEqual([null]);

    // Waited for by its address alone: whether its PDF arrived is checked after the count.
    await click(app(), 'Submit certificate');
    const outcome = await waitFor(
      async () => {
        const id = /^\/certificates\/([0-9a-f-]{36})$/.exec(await path(app()))?.[1];
        if (id) return { id };
        const failure = await app().evaluate(submitFailure, []);
        return failure === null ? undefined : { failure };
      },
      60_000,
      'the second press to open the certificate',
      250,
    );
    if ('failure' in outcome) throw new Error(`the second press was refused: ${outcome.failure}`);
    const issued = { certificateId: outcome.id };
    const rows = await certificatesAt(property(2));
    expect(rows.map((row) => row.id)).toEqual([issued.certificateId]);
    expect(issued.certificateId).toBe(landed[0]?.id);
    // The PDF of the press that went through is the certificate's, whichever press stored it.
    await waitForDetail(
      app(),
      issued.certificateId,
      (detail) => detail.pdfSource === 'remote',
      'its stored PDF',
    );
    expect((await api().certificate(issued.certificateId))?.pdf_url).toBe(
      `certificates/${engineer.account.uid}/${issued.certificateId}.pdf`,
    );
  }, 180_000);

  test('deleted after confirming: back on the list, the row and its PDF are gone', async () => {
    const id = await recordCertificate(api(), engineer.account, {
      propertyId: property(3),
      typeCode: 'GS-01',
      typeName: 'Gas Safety Record',
      issueDate: '2026-03-02',
      expiryDate: '2027-03-02',
      pdf: tinyPdf('Gas record to delete'),
    });
    const pdfPath = `certificates/${engineer.account.uid}/${id}.pdf`;
    await openDetail(app(), id);
    await click(app(), 'Delete certificate');
    await waitForText(app(), 'Delete this certificate? This cannot be undone.');
    await screenshotPainted(app(), 'delete-confirm');
    await click(app(), 'Delete');
    await waitForPath(app(), '/certificates');
    await waitFor(
      async () => ((await api().certificate(id)) === undefined ? true : undefined),
      10_000,
      'the row to be deleted',
      100,
    );
    await expect(api().downloadObject('dovrane', pdfPath)).rejects.toThrow(/: 404/);
    const rows = await waitFor(
      async () => {
        const shown = await textsOf(app(), '.certificate-row');
        const empty = (await visibleText(app())).includes('No certificates yet');
        return shown.length > 0 || empty ? shown : undefined;
      },
      20_000,
      'the certificate list',
      100,
    );
    expect(rows.filter((row) => row.includes('Issued 02/03/2026'))).toEqual([]);
  }, 90_000);
});

describe('a certificate without its PDF', () => {
  /** A gas safety record with its form data but no stored PDF, recorded as the account. */
  const recordWithoutPdf = (account: Account, propertyId: string, landlordName: string) =>
    recordCertificate(api(), account, {
      propertyId,
      typeCode: 'GS-01',
      typeName: 'Gas Safety Record',
      issueDate: '2026-03-02',
      expiryDate: '2027-03-02',
      formData: { ...gasRecordValues, landlordName, propertyAddress: '6 Redraw Road, LS2 7HY' },
    });

  test('its issuer draws it again from the form data: shown at once, then uploaded and linked to the row', async () => {
    const { account } = engineer;
    const landlordName = 'Rhona Redrawn';
    const id = await recordWithoutPdf(account, property(4), landlordName);
    const missing = await openDetail(app(), id);
    expect(missing.pdfSource).toBeNull();
    expect(missing.text).toContain(NO_PDF_NOTE);
    expect(missing.text).toContain('Regenerate PDF');
    await screenshotPainted(app(), 'no-pdf-regenerate', NO_PDF_NOTE);

    await click(app(), 'Regenerate PDF');
    const drawn = await waitForDetail(
      app(),
      id,
      (detail) => detail.pdfSource !== null,
      'the regenerated PDF',
    );
    expect(drawn.text).not.toContain(NO_PDF_NOTE);
    expect(drawn.text).toContain('Download certificate');

    // The sync manager uploads it to the certificate's own path and points the row at it.
    const row = await waitFor(
      async () => {
        const current = await api().certificate(id);
        return current?.pdf_url ? current : undefined;
      },
      60_000,
      'the regenerated PDF to reach the row',
      250,
    );
    expect(row.pdf_url).toBe(`certificates/${account.uid}/${id}.pdf`);
    const stored = await api().downloadObject('dovrane', String(row.pdf_url));
    expect(stored.subarray(0, 5).toString('latin1')).toBe('%PDF-');
    const kept = await keepPdf(suite, 'regenerated-gs-01', stored);
    expect(kept.text).toContain('Gas Safety Record (CP12)');
    expect(kept.text).toContain(landlordName);

    await waitForDetail(
      app(),
      id,
      (detail) => detail.pdfSource === 'remote' && !detail.text.includes(LOCAL_PDF_NOTE),
      'the uploaded PDF',
      60_000,
    );
    await screenshotPainted(app(), 'regenerated-uploaded', 'Download certificate');
  }, 180_000);

  test("another engineer's certificate on a shared property shows that its PDF is missing, but only its issuer may draw it again", async () => {
    const colleague = await api().createAccount({
      email: api().newEmail('detail-colleague'),
      displayName: 'Colm Colleague',
    });
    const shared = await api().addProperty(colleague, { address: '7 Shared Street' });
    await api().serviceUpdate('properties', `id=eq.${shared}`, {
      member_uids: [colleague.uid, engineer.account.uid],
    });
    const id = await recordWithoutPdf(colleague, shared, 'Colm Landlord');

    const shown = await openDetail(app(), id);
    expect(shown.pdfSource).toBeNull();
    expect(shown.text).toContain(NO_PDF_NOTE);
    expect(shown.text).not.toContain('Regenerate PDF');
    expect((await api().certificate(id))?.pdf_url).toBeNull();
  }, 90_000);
});
