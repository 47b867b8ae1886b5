import { describe, expect, it, vi } from 'vitest';
import type { Certificate } from '../../records/certificate';
import type { Client } from '../../records/client';
import type { Job } from '../../records/job';
import {
  fixtureCertificate,
  fixtureOrganisation,
  fixtureProfile,
  fixtureProperty,
  fixtureSchema,
} from '../../testing/form-fixtures';
import type { StoredDraft } from './drafts';
import { COPY_BANNER, openForm, schemaCountryFor, type OpenFormDeps } from './open-form';

const NOW = new Date(2025, 5, 1, 9, 0);
const PROPERTY = fixtureProperty();
const USER = { id: 'user-1', email: 'sam@example.com' };
const JOB_ID = '33333333-3333-4333-8333-333333333333';
const CLIENT_ID = '44444444-4444-4444-8444-444444444444';

const earlier = fixtureCertificate({
  id: '55555555-5555-4555-8555-555555555555',
  formData: {
    certRef: 'TT-01-2024-009',
    notes: 'Meter in cupboard',
    clientName: 'Earlier Client',
    inspectionDate: '2024-05-30',
    engineerSignature: 'data:image/png;base64,AAAA',
  },
});

function memoryStorage() {
  const map = new Map<string, string>();
  return {
    getItem: (key: string) => map.get(key) ?? null,
    setItem: (key: string, value: string) => void map.set(key, value),
  };
}

function deps(overrides: Partial<OpenFormDeps> = {}): OpenFormDeps {
  return {
    getProperties: () => Promise.resolve([PROPERTY]),
    getOrganisation: () => Promise.resolve(fixtureOrganisation()),
    getCertificate: (id) => Promise.resolve(id === earlier.id ? earlier : null),
    getMostRecentCertForPropertyAndType: () => Promise.resolve(null),
    getJob: () => Promise.resolve({ id: JOB_ID, clientId: CLIENT_ID } as Job),
    getClient: () =>
      Promise.resolve({ id: CLIENT_ID, name: 'Job Client', email: 'job@client.test' } as Client),
    drafts: { restore: () => Promise.resolve(undefined) },
    referenceStorage: memoryStorage(),
    now: () => NOW,
    ...overrides,
  };
}

const profile = fixtureProfile({ orgId: 'org-1' });

describe('openForm', () => {
  it('a new form for a property starts from its most recent certificate', async () => {
    const opened = await openForm(
      fixtureSchema,
      { type: 'TT-01', propertyId: PROPERTY.id },
      USER,
      profile,
      deps({
        getMostRecentCertForPropertyAndType: (propertyId, type) =>
          Promise.resolve(propertyId === PROPERTY.id && type === 'TT-01' ? earlier : null),
      }),
    );
    expect(opened.prefilled).toMatchObject({
      certRef: 'TT-01-2025-001',
      notes: 'Meter in cupboard',
      clientName: 'Earlier Client',
      inspectionDate: '',
      engineerSignature: '',
      propertyAddress: '12 High St, AB1 2CD',
      engineerName: 'Sam Spark',
      orgName: 'Spark Ltd',
    });
    expect(opened.banner).toBe(
      'Pre-filled from your most recent Test Record at this property. Signatures and dates have been cleared.',
    );
    expect(opened.propertyId).toBe(PROPERTY.id);
    expect(opened.propertyWritten).toEqual({
      propertyAddress: '12 High St, AB1 2CD',
      postcode: 'AB1 2CD',
    });
    expect(opened.organisation?.name).toBe('Spark Ltd');
    expect(opened.draft).toBeUndefined();
  });

  it('a correction keeps signatures and dates, gets a new reference and the certificate’s property', async () => {
    const opened = await openForm(
      fixtureSchema,
      {
        type: 'TT-01',
        edit: earlier.id,
        propertyId: '66666666-6666-4666-8666-666666666666',
        jobId: JOB_ID,
      },
      USER,
      profile,
      deps(),
    );
    expect(opened.prefilled).toMatchObject({
      certRef: 'TT-01-2025-001',
      inspectionDate: '2024-05-30',
      engineerSignature: 'data:image/png;base64,AAAA',
      clientName: 'Earlier Client',
      propertyAddress: '',
      clientEmail: '',
    });
    expect(opened.propertyId).toBe(earlier.propertyId);
    expect(opened.banner).toBeUndefined();
  });

  it('a copy says so and takes the job client into empty keys', async () => {
    const opened = await openForm(
      fixtureSchema,
      { type: 'TT-01', sourceId: earlier.id, jobId: JOB_ID },
      USER,
      profile,
      deps(),
    );
    expect(opened.banner).toBe(COPY_BANNER);
    expect(opened.prefilled).toMatchObject({
      clientName: 'Earlier Client',
      clientEmail: 'job@client.test',
    });
  });

  it('reads the draft and the pre-fill at the same time', async () => {
    const started: string[] = [];
    let releaseDraft: (draft: StoredDraft) => void = () => undefined;
    const opening = openForm(
      fixtureSchema,
      { type: 'TT-01', propertyId: PROPERTY.id },
      USER,
      profile,
      deps({
        drafts: {
          restore: () => {
            started.push('draft');
            return new Promise((resolve) => {
              releaseDraft = resolve;
            });
          },
        },
        getProperties: () => {
          started.push('properties');
          return Promise.resolve([PROPERTY]);
        },
      }),
    );
    await vi.waitFor(() => expect(started).toEqual(['draft', 'properties']));
    releaseDraft({
      formData: { notes: 'unfinished', propertyAddress: '', engineerName: 'Typed Name' },
      updatedAt: 5,
    });
    const opened = await opening;
    expect(opened.draft).toMatchObject({
      notes: 'unfinished',
      engineerName: 'Typed Name',
      orgName: 'Spark Ltd',
      propertyAddress: '12 High St, AB1 2CD',
      safe: false,
    });
    expect(opened.draftPropertyWritten).toMatchObject({ propertyAddress: '12 High St, AB1 2CD' });
    expect(opened.prefilled.notes).toBe('');
  });

  it('opens with what it has when every read fails', async () => {
    const failing = () => Promise.reject(new Error('offline'));
    const opened = await openForm(
      fixtureSchema,
      { type: 'TT-01', propertyId: PROPERTY.id, jobId: JOB_ID, sourceId: earlier.id },
      USER,
      profile,
      deps({
        getProperties: failing,
        getOrganisation: failing,
        getCertificate: failing,
        getJob: failing,
        drafts: { restore: failing },
        referenceStorage: {
          getItem: () => {
            throw new Error('storage disabled');
          },
          setItem: () => undefined,
        },
      }),
    );
    expect(opened.prefilled).toMatchObject({
      certRef: '',
      engineerName: 'Sam Spark',
      orgName: '',
      inspectionDate: '2025-06-01',
    });
    expect(opened.properties).toEqual([]);
    expect(opened.banner).toBeUndefined();
  });

  it('pre-fills nothing from a property that is not among the user’s own', async () => {
    const strangers = '77777777-7777-4777-8777-777777777777';
    const opened = await openForm(
      fixtureSchema,
      { type: 'TT-01', propertyId: strangers },
      USER,
      profile,
      deps(),
    );
    expect(opened.prefilled.propertyAddress).toBe('');
    expect(opened.propertyWritten).toEqual({});
  });

  it('starts from nothing when the certificate to copy cannot be read', async () => {
    const opened = await openForm(
      fixtureSchema,
      { type: 'TT-01', sourceId: '88888888-8888-4888-8888-888888888888' },
      USER,
      profile,
      deps({ getCertificate: () => Promise.resolve(null as Certificate | null) }),
    );
    expect(opened.prefilled.notes).toBe('');
    expect(opened.banner).toBeUndefined();
  });
});

describe('schemaCountryFor', () => {
  it.each([
    [{ edit: 'x' }, { country: 'IE' as const }, 'IE'],
    [{ sourceId: 'x' }, { country: 'AU' as const }, 'AU'],
    [{ propertyId: 'x' }, { country: 'AU' as const }, 'US'],
    [{ edit: 'x' }, undefined, 'US'],
  ])('with %o and source %o uses %s', (params, source, expected) => {
    expect(schemaCountryFor(params, { country: 'US' }, source)).toBe(expected);
  });

  it('defaults to GB without a profile country', () => {
    expect(schemaCountryFor({}, {})).toBe('GB');
  });
});
