import type { Organisation, UserProfile } from '../records/account';
import type { Certificate } from '../records/certificate';
import type { Property } from '../records/property';
import type { FormSchema, RepeatingGroup } from '../certificates/schema/types';

// A small certificate form with one field of each kind the form logic treats specially: a
// reference, text and non-text keys the profile could fill, a signature and dates, a
// repeating group, and one required and one advisory check.

export const readingsGroup: RepeatingGroup = {
  kind: 'repeating',
  key: 'readings',
  itemLabel: 'Reading',
  titleTemplate: 'Reading {position}',
  maxItems: 3,
  defaultItem: { position: '', value: '', passed: false, testedOn: '', witnessSignature: '' },
  sections: [
    {
      key: 'reading',
      fields: [
        { key: 'position', type: 'text', label: 'Position' },
        { key: 'value', type: 'text', label: 'Value' },
        { key: 'passed', type: 'checkbox', label: 'Passed' },
        { key: 'testedOn', type: 'date', label: 'Tested on' },
        { key: 'witnessSignature', type: 'signature', label: 'Witness' },
      ],
    },
  ],
};

export const fixtureSchema: FormSchema = {
  typeCode: 'TT-01',
  country: 'GB',
  title: 'Test Record',
  version: 1,
  issueDateField: 'inspectionDate',
  defaultValidityMonths: 12,
  steps: [
    {
      key: 'details',
      label: 'Details',
      title: 'Details',
      content: [
        {
          kind: 'section',
          key: 'main',
          fields: [
            { key: 'certRef', type: 'text', label: 'Reference' },
            { key: 'propertyAddress', type: 'text', label: 'Property address' },
            { key: 'postcode', type: 'text', label: 'Postcode' },
            { key: 'clientName', type: 'text', label: 'Client' },
            { key: 'clientEmail', type: 'text', label: 'Client email' },
            { key: 'engineerName', type: 'text', label: 'Engineer' },
            { key: 'orgName', type: 'text', label: 'Company' },
            { key: 'orgAddress', type: 'textarea', label: 'Company address' },
            {
              key: 'orgScheme',
              type: 'select',
              label: 'Scheme',
              options: [{ value: 'NICEIC', label: 'NICEIC' }],
            },
            { key: 'notes', type: 'textarea', label: 'Notes' },
            { key: 'safe', type: 'checkbox', label: 'Safe' },
            { key: 'photosTaken', type: 'checkbox', label: 'Photos taken' },
            {
              key: 'inspectionDate',
              type: 'date',
              label: 'Inspection date',
              defaultValue: 'today',
            },
            { key: 'engineerSignature', type: 'signature', label: 'Signature' },
          ],
        },
        readingsGroup,
      ],
    },
  ],
  complianceChecklist: {
    title: 'Checks',
    items: [
      { label: 'Installation safe', field: 'safe' },
      { label: 'Photos taken', field: 'photosTaken', severity: 'advisory' },
    ],
  },
  review: { sections: [] },
  pdf: { title: 'Test Record', sections: [] },
};

const epoch = new Date(0);

export function fixtureProfile(overrides: Partial<UserProfile> = {}): UserProfile {
  return {
    uid: 'user-1',
    email: 'sam@example.com',
    displayName: 'Sam Spark',
    role: 'tradesman',
    isAdmin: false,
    createdAt: epoch,
    ...overrides,
  };
}

export function fixtureOrganisation(overrides: Partial<Organisation> = {}): Organisation {
  return {
    id: 'org-1',
    name: 'Spark Ltd',
    address: '1 Volt Way',
    phone: '0100',
    createdByUid: 'user-1',
    memberUids: ['user-1'],
    createdAt: epoch,
    updatedAt: epoch,
    ...overrides,
  };
}

export function fixtureProperty(overrides: Partial<Property> = {}): Property {
  return {
    id: '11111111-1111-4111-8111-111111111111',
    address: '12 High St',
    postcode: 'AB1 2CD',
    propertyType: 'house',
    ownerName: 'Pat Owner',
    memberUids: ['user-1'],
    createdAt: epoch,
    updatedAt: epoch,
    ...overrides,
  };
}

export function fixtureCertificate(overrides: Partial<Certificate> = {}): Certificate {
  return {
    id: '22222222-2222-4222-8222-222222222222',
    typeCode: 'TT-01',
    typeName: 'Test Record',
    country: 'GB',
    propertyId: '11111111-1111-4111-8111-111111111111',
    issuedByUid: 'user-1',
    issuedByName: 'Sam Spark',
    issueDate: epoch,
    status: 'valid',
    isSuperseded: false,
    createdAt: epoch,
    updatedAt: epoch,
    ...overrides,
  };
}
