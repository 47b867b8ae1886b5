import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { IdentifiedCertificate } from '../../backend/certificates/certificates';
import type { PendingPdfUpload } from '../../offline/photo-store';
import type { FormSchema } from '../schema/types';
import { farApartTimeZones, useTimeZone } from '../../testing/time-zones';
import {
  fixtureOrganisation,
  fixtureProfile,
  fixtureProperty,
  fixtureSchema,
} from '../../testing/form-fixtures';
import {
  certificateFileName,
  issueCertificate,
  type IssueDeps,
  type IssueInput,
} from './issue-certificate';

const PDF = new Uint8Array([37, 80, 68, 70]);
const NEW_ID = '99999999-9999-4999-8999-999999999999';
const EDITED_ID = '22222222-2222-4222-8222-222222222222';
const PROPERTY = fixtureProperty();
const NOW = new Date(2025, 0, 31, 22, 30);

function fakes(overrides: Partial<IssueDeps> = {}) {
  const calls = {
    stages: [] as string[],
    uploads: [] as File[],
    uploadIds: [] as string[],
    created: [] as IdentifiedCertificate[],
    corrections: [] as [string, IdentifiedCertificate][],
    pending: [] as PendingPdfUpload[],
    refreshed: 0,
    afterIssue: 0,
    renderOptions: [] as unknown[],
  };
  const deps: IssueDeps = {
    renderPdf: (_schema, _data, options) => {
      calls.renderOptions.push(options);
      return Promise.resolve(PDF);
    },
    fetchLogoDataUrl: () => Promise.resolve('data:image/png;base64,LOGO'),
    isOnline: () => true,
    uploadCertificateFile: (uid, file, certificateId) => {
      calls.uploads.push(file);
      calls.uploadIds.push(certificateId);
      return Promise.resolve(`certificates/${uid}/${certificateId}.pdf`);
    },
    addCertificate: (certificate) => {
      calls.created.push(certificate);
      return Promise.resolve(certificate.id);
    },
    issueCorrection: (originalId, certificate) => {
      calls.corrections.push([originalId, certificate]);
      return Promise.resolve(certificate.id);
    },
    putPendingPdf: (upload) => {
      calls.pending.push(upload);
      return Promise.resolve();
    },
    pendingPdfStored: () => {
      calls.refreshed += 1;
    },
    afterIssue: () => {
      calls.afterIssue += 1;
    },
    now: () => NOW,
    onStage: (stage) => calls.stages.push(stage),
    ...overrides,
  };
  return { deps, calls };
}

function input(overrides: Partial<IssueInput> = {}): IssueInput {
  return {
    certificateId: NEW_ID,
    schema: fixtureSchema,
    data: {
      propertyAddress: '12 High St, AB1 2CD',
      safe: true,
      photosTaken: true,
      inspectionDate: '2025-01-31',
      orgName: 'Form Co',
    },
    params: { type: 'TT-01', jobId: '33333333-3333-4333-8333-333333333333' },
    user: { id: 'user-1', email: 'sam@example.com' },
    profile: fixtureProfile({ orgId: 'org-1', displayName: '' }),
    organisation: fixtureOrganisation({ logoUrl: 'https://logos.example/spark.png' }),
    propertyId: PROPERTY.id,
    properties: [PROPERTY],
    acknowledged: new Map(),
    ...overrides,
  };
}

let errors: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => {
  errors.mockRestore();
});

describe('issueCertificate', () => {
  it('online: renders, uploads and creates the certificate with its dates and path', async () => {
    const { deps, calls } = fakes();
    const issued = await issueCertificate(input(), deps);
    expect(issued).toEqual({
      id: NEW_ID,
      fileName: 'TT-01_12_High_St__AB1_2CD_2025-01-31.pdf',
      pdf: PDF,
      uploaded: true,
    });
    expect(calls.stages).toEqual(['generating', 'uploading', 'saving']);
    expect(calls.renderOptions).toEqual([
      { logoDataUrl: 'data:image/png;base64,LOGO', companyName: 'Form Co' },
    ]);
    expect(calls.uploads[0]?.type).toBe('application/pdf');
    expect(calls.uploads[0]?.name).toBe(issued.fileName);
    expect(calls.uploadIds).toEqual([NEW_ID]);
    const created = calls.created[0];
    expect(created).toMatchObject({
      id: NEW_ID,
      typeCode: 'TT-01',
      typeName: 'Test Record',
      country: 'GB',
      propertyId: PROPERTY.id,
      issuedByUid: 'user-1',
      issuedByName: 'sam',
      pdfUrl: `certificates/user-1/${NEW_ID}.pdf`,
      fileName: issued.fileName,
      orgId: 'org-1',
      jobId: '33333333-3333-4333-8333-333333333333',
    });
    expect(created?.issueDate.toISOString()).toBe('2025-01-31T00:00:00.000Z');
    expect(created?.expiryDate?.toISOString()).toBe('2026-01-31T00:00:00.000Z');
    expect(calls.pending).toEqual([]);
    expect(calls.afterIssue).toBe(1);
  });

  it('gives 31 January with one month of validity an expiry on the last day of February', async () => {
    const { deps, calls } = fakes();
    const schema: FormSchema = { ...fixtureSchema, defaultValidityMonths: 1 };
    await issueCertificate(input({ schema }), deps);
    expect(calls.created[0]?.expiryDate?.toISOString()).toBe('2025-02-28T00:00:00.000Z');
  });

  it('offline: tries no upload and keeps the PDF in the pending store', async () => {
    const { deps, calls } = fakes({ isOnline: () => false });
    const issued = await issueCertificate(input(), deps);
    expect(issued.uploaded).toBe(false);
    expect(calls.uploads).toEqual([]);
    expect(calls.created[0]).not.toHaveProperty('pdfUrl');
    expect(calls.pending).toHaveLength(1);
    expect(calls.pending[0]).toMatchObject({
      certificateId: NEW_ID,
      fileName: issued.fileName,
      userId: 'user-1',
      ownerUid: 'user-1',
      createdAt: NOW.getTime(),
      synced: false,
    });
    expect(new Uint8Array(await (calls.pending[0] as PendingPdfUpload).blob.arrayBuffer())).toEqual(
      PDF,
    );
    expect(calls.refreshed).toBe(1);
  });

  it.each([
    ['present', { nextDue: '2025-07-31' }, '2025-07-31T00:00:00.000Z'],
    ['a moment', { nextDue: '2025-07-31T10:00:00' }, '2025-07-31T00:00:00.000Z'],
    ['empty', { nextDue: '' }, '2026-01-31T00:00:00.000Z'],
    ['unreadable', { nextDue: 'soon' }, '2026-01-31T00:00:00.000Z'],
    ['absent', {}, '2026-01-31T00:00:00.000Z'],
  ])('with the next-due field %s the expiry is %s', async (_case, nextDue, expiry) => {
    const { deps, calls } = fakes();
    const schema: FormSchema = {
      ...fixtureSchema,
      pdf: { ...fixtureSchema.pdf, expiryDateField: 'nextDue' },
    };
    const base = input({ schema });
    await issueCertificate({ ...base, data: { ...base.data, ...nextDue } }, deps);
    expect(calls.created[0]?.expiryDate?.toISOString()).toBe(expiry);
  });

  it('without a next-due field in the layout a filled date of that name is not the expiry', async () => {
    const { deps, calls } = fakes();
    const base = input();
    await issueCertificate({ ...base, data: { ...base.data, nextDue: '2025-07-31' } }, deps);
    expect(calls.created[0]?.expiryDate?.toISOString()).toBe('2026-01-31T00:00:00.000Z');
  });

  it('a failing upload still creates the certificate and leaves the PDF pending', async () => {
    const { deps, calls } = fakes({
      uploadCertificateFile: () => Promise.reject(new Error('storage down')),
    });
    const issued = await issueCertificate(input(), deps);
    expect(issued.uploaded).toBe(false);
    expect(calls.created).toHaveLength(1);
    expect(calls.pending.map((upload) => upload.certificateId)).toEqual([NEW_ID]);
  });

  it.each([
    [{ code: '23503', message: 'property missing' }, '23503: property missing'],
    [new Error('Saving the certificate took too long'), 'Saving the certificate took too long'],
    ['bare string', 'Failed to submit. Please try again.'],
  ])('a creation failure stops with its text and stores nothing (%o)', async (failure, text) => {
    const { deps, calls } = fakes({ addCertificate: () => Promise.reject(failure) });
    await expect(issueCertificate(input(), deps)).rejects.toThrow(text);
    expect(calls.pending).toEqual([]);
    expect(calls.afterIssue).toBe(0);
    expect(errors).toHaveBeenCalledWith('Failed to submit TT-01:', failure);
  });

  it('a correction is one backend call that creates the new certificate and supersedes the original', async () => {
    const { deps, calls } = fakes();
    const issued = await issueCertificate(
      input({ params: { type: 'TT-01', edit: EDITED_ID } }),
      deps,
    );
    expect(issued.id).toBe(NEW_ID);
    expect(calls.created).toEqual([]);
    expect(calls.corrections).toEqual([
      [EDITED_ID, expect.objectContaining({ id: NEW_ID, propertyId: PROPERTY.id })],
    ]);
    expect(calls.afterIssue).toBe(1);
  });

  it('a failed correction fails the issue with its text, leaving nothing half done', async () => {
    const refusal = { code: '55000', message: 'this certificate has already been corrected' };
    const { deps, calls } = fakes({
      isOnline: () => false,
      issueCorrection: () => Promise.reject(refusal),
    });
    await expect(
      issueCertificate(input({ params: { type: 'TT-01', edit: EDITED_ID } }), deps),
    ).rejects.toThrow('55000: this certificate has already been corrected');
    expect(calls.pending).toEqual([]);
    expect(calls.afterIssue).toBe(0);
  });

  it('a save that timed out, sent again in the same attempt, sends the same id and path', async () => {
    // The backend that this stands for answers an id it already has as done.
    const stored = new Map<string, IdentifiedCertificate>();
    let answerLost = true;
    const { deps, calls } = fakes({
      addCertificate: (certificate) => {
        calls.created.push(certificate);
        if (!stored.has(certificate.id)) stored.set(certificate.id, certificate);
        if (answerLost) {
          answerLost = false;
          return Promise.reject(new Error('Certificate save timed out'));
        }
        return Promise.resolve(certificate.id);
      },
    });
    await expect(issueCertificate(input(), deps)).rejects.toThrow('Certificate save timed out');
    expect(calls.afterIssue).toBe(0);
    const issued = await issueCertificate(input(), deps);

    expect(issued.id).toBe(NEW_ID);
    expect(calls.created.map((certificate) => certificate.id)).toEqual([NEW_ID, NEW_ID]);
    expect(new Set(calls.created.map((certificate) => certificate.pdfUrl)).size).toBe(1);
    expect(calls.uploadIds).toEqual([NEW_ID, NEW_ID]);
    expect([...stored.keys()]).toEqual([NEW_ID]);
  });

  it('a failing pending store only logs; the certificate stands', async () => {
    const { deps } = fakes({
      isOnline: () => false,
      putPendingPdf: () => Promise.reject(new Error('quota')),
    });
    await expect(issueCertificate(input(), deps)).resolves.toMatchObject({
      id: NEW_ID,
      uploaded: false,
    });
    expect(errors).toHaveBeenCalledWith(
      'Failed to store PDF locally, cert still saved:',
      expect.any(Error),
    );
  });

  it.each([
    ['a required check', { safe: false, photosTaken: true }, new Map<string, string>()],
    [
      'an unacknowledged advisory check',
      { safe: true, photosTaken: false },
      new Map<string, string>(),
    ],
    [
      'an advisory check acknowledged with a blank reason',
      { safe: true, photosTaken: false },
      new Map([['photosTaken', '   ']]),
    ],
    [
      'a required check even when "acknowledged"',
      { safe: false, photosTaken: true },
      new Map([['safe', 'trust me']]),
    ],
  ])('refuses %s with the exact message and does nothing', async (_case, checks, acknowledged) => {
    const { deps, calls } = fakes();
    const base = input();
    await expect(
      issueCertificate({ ...base, data: { ...base.data, ...checks }, acknowledged }, deps),
    ).rejects.toThrow(
      'Cannot submit: compliance requirements not met. Please review the checklist above.',
    );
    expect(calls.stages).toEqual([]);
    expect(calls.created).toEqual([]);
  });

  it('keeps the reason of an acknowledged advisory check with the certificate data', async () => {
    const { deps, calls } = fakes();
    const base = input();
    await issueCertificate(
      {
        ...base,
        data: { ...base.data, photosTaken: false },
        acknowledged: new Map([['photosTaken', ' Customer refused ']]),
      },
      deps,
    );
    expect(calls.created[0]?.formData).toMatchObject({
      complianceAcknowledgements: { photosTaken: 'Customer refused' },
    });
  });

  it.each([
    [{ user: undefined }, 'Not signed in.'],
    [{ profile: undefined }, 'Not signed in.'],
    [
      { propertyId: undefined, params: { type: 'TT-01' }, data: { safe: true, photosTaken: true } },
      'Please go back and ensure a property is selected.',
    ],
    [
      {
        propertyId: undefined,
        params: { type: 'TT-01' },
        data: { safe: true, photosTaken: true, propertyAddress: '9 Other Rd' },
      },
      'Please go back and ensure a property is selected.',
    ],
  ])('refuses %o with "%s"', async (overrides, message) => {
    const { deps, calls } = fakes();
    await expect(issueCertificate(input(overrides), deps)).rejects.toThrow(message);
    expect(calls.created).toEqual([]);
  });

  it('finds the property by the address in the form when none was chosen', async () => {
    const { deps, calls } = fakes();
    await issueCertificate(input({ propertyId: undefined, params: { type: 'TT-01' } }), deps);
    expect(calls.created[0]?.propertyId).toBe(PROPERTY.id);
  });

  it('leaves the logo out when it cannot be fetched and falls back to the organisation name', async () => {
    const { deps, calls } = fakes({ fetchLogoDataUrl: () => Promise.reject(new Error('404')) });
    const base = input();
    await issueCertificate({ ...base, data: { ...base.data, orgName: '' } }, deps);
    expect(calls.renderOptions).toEqual([{ companyName: 'Spark Ltd' }]);
  });

  it('a rendering failure stops the issue before anything is uploaded or created', async () => {
    const { deps, calls } = fakes({ renderPdf: () => Promise.reject(new Error('font missing')) });
    await expect(issueCertificate(input(), deps)).rejects.toThrow('font missing');
    expect(calls.uploads).toEqual([]);
    expect(calls.created).toEqual([]);
  });
});

describe.each(farApartTimeZones)('file names and issue dates in $timeZone', (zone) => {
  useTimeZone(zone);

  it.each([
    [{ propertyAddress: '12 High St, AB1 2CD' }, 'GS-01_12_High_St__AB1_2CD_2025-03-10.pdf'],
    [
      { propertyAddress: '', addressLine1: 'Flat 1/2 Élan Court' },
      'GS-01_Flat_1_2__lan_Court_2025-03-10.pdf',
    ],
    [
      { propertyAddress: 'A very long address line that goes on and on' },
      'GS-01_A_very_long_address_line_that__2025-03-10.pdf',
    ],
    [{}, 'GS-01_property_2025-03-10.pdf'],
    [{ propertyAddress: '../../etc/passwd' }, 'GS-01_______etc_passwd_2025-03-10.pdf'],
  ])('names the PDF of %o %s', (data, expected) => {
    expect(certificateFileName('GS-01', data, new Date(2025, 2, 10, 23, 45))).toBe(expected);
  });

  it('issues on the local day when the form has no readable issue date', async () => {
    const { deps, calls } = fakes({ now: () => new Date(2025, 2, 10, 23, 45) });
    const base = input();
    await issueCertificate({ ...base, data: { ...base.data, inspectionDate: '' } }, deps);
    expect(calls.created[0]?.issueDate.toISOString()).toBe('2025-03-10T00:00:00.000Z');
    expect(calls.created[0]?.expiryDate?.toISOString()).toBe('2026-03-10T00:00:00.000Z');
  });
});
