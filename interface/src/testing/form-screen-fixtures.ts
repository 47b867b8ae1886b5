import { createElement } from 'react';
import { MemoryRouter } from 'react-router';
import { vi } from 'vitest';
import type { IssueDeps } from '../certificates/form/issue-certificate';
import type { OpenedForm } from '../certificates/form/open-form';
import type { UserProfile } from '../records/account';
import type { FormData, FormSchema } from '../certificates/schema/types';
import {
  CertificateForm,
  type CertificateFormProps,
} from '../certificates/form-screen/certificate-form';

// A small schema with one of everything the form screen tests exercise: a required field,
// a repeating group with limits, a required and an advisory check.
export const testSchema: FormSchema = {
  typeCode: 'GS-01',
  country: 'GB',
  title: 'Test Safety Record',
  version: 1,
  issueDateField: 'inspectionDate',
  steps: [
    {
      key: 'details',
      label: 'Details',
      title: 'Property Details',
      content: [
        {
          kind: 'section',
          key: 'property',
          columns: 2,
          fields: [
            {
              key: 'propertyAddress',
              type: 'text',
              label: 'Property address',
              validation: { required: true },
            },
            { key: 'inspectionDate', type: 'date', label: 'Inspection date' },
          ],
        },
      ],
    },
    {
      key: 'appliances',
      label: 'Appliances',
      title: 'Appliances',
      content: [
        {
          kind: 'repeating',
          key: 'appliances',
          itemLabel: 'Appliance',
          titleTemplate: 'Appliance {n}',
          minItems: 1,
          maxItems: 3,
          defaultItem: { location: '', make: '', model: '' },
          sections: [
            {
              key: 'identity',
              fields: [
                { key: 'location', type: 'text', label: 'Location' },
                { key: 'make', type: 'text', label: 'Make' },
                { key: 'model', type: 'text', label: 'Model' },
              ],
            },
          ],
        },
      ],
    },
    {
      key: 'safety',
      label: 'Safety',
      title: 'Safety Checks',
      content: [
        {
          kind: 'section',
          key: 'checks',
          fields: [
            { key: 'safe', type: 'checkbox', label: 'Installation safe' },
            { key: 'coAlarm', type: 'checkbox', label: 'CO alarm fitted' },
          ],
        },
      ],
    },
  ],
  complianceChecklist: {
    title: 'Test Compliance Requirements',
    items: [
      { label: 'Installation safe', field: 'safe' },
      { label: 'CO alarm fitted', field: 'coAlarm', severity: 'advisory' },
    ],
  },
  review: {
    sections: [{ title: 'Property', fields: [{ key: 'propertyAddress', label: 'Address' }] }],
  },
  pdf: { title: 'TEST SAFETY RECORD', sections: [] },
};

export const testProfile: UserProfile = {
  uid: 'user-1',
  email: 'engineer@example.com',
  displayName: 'Sam Engineer',
  role: 'tradesman',
  isAdmin: false,
  createdAt: new Date('2025-01-01T00:00:00Z'),
};

export const testData: FormData = {
  propertyAddress: '12 High St, AB1 2CD',
  inspectionDate: '2025-06-01',
  appliances: [
    { location: 'Kitchen', make: '', model: '' },
    { location: 'Hall', make: '', model: '' },
  ],
  safe: true,
  coAlarm: false,
};

export const testOpened: OpenedForm = {
  prefilled: testData,
  propertyId: 'property-1',
  properties: [],
  propertyWritten: {},
  draftPropertyWritten: {},
};

/** Fakes of the form's outer boundary: the draft store and the issue's backend calls. */
export function fakeBoundary() {
  const drafts = { save: vi.fn(async () => 1_750_000_000_000), clear: vi.fn(async () => {}) };
  const issueDeps: Omit<IssueDeps, 'onStage'> = {
    renderPdf: vi.fn(async () => new Uint8Array([37, 80, 68, 70])),
    fetchLogoDataUrl: vi.fn(async () => undefined),
    isOnline: () => true,
    uploadCertificateFile: vi.fn(
      async (uid: string, _file: File, certificateId: string) =>
        `certificates/${uid}/${certificateId}.pdf`,
    ),
    addCertificate: vi.fn(async ({ id }: { id: string }) => id),
    issueCorrection: vi.fn(async (_originalId: string, { id }: { id: string }) => id),
    putPendingPdf: vi.fn(async () => {}),
    pendingPdfStored: vi.fn(),
    afterIssue: vi.fn(),
    now: () => new Date(2025, 5, 1, 12),
  };
  return { drafts, issueDeps, onLeave: vi.fn(), onIssued: vi.fn() };
}

export function renderableForm(
  boundary: ReturnType<typeof fakeBoundary>,
  overrides: Partial<CertificateFormProps> = {},
) {
  const props: CertificateFormProps = {
    schema: testSchema,
    initialData: testData,
    initialPropertyWritten: {},
    opened: testOpened,
    params: { type: 'GS-01' },
    user: { id: 'user-1', email: 'engineer@example.com' },
    profile: testProfile,
    drafts: boundary.drafts,
    issueDeps: boundary.issueDeps,
    onLeave: boundary.onLeave,
    onIssued: boundary.onIssued,
    ...overrides,
  };
  return createElement(MemoryRouter, null, createElement(CertificateForm, props));
}
