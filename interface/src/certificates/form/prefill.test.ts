import { describe, expect, it } from 'vitest';
import type { UserProfile } from '../../records/account';
import type { FormData, FormSchema } from '../schema/types';
import { loadCatalogueSchemas } from '../../testing/catalogue-schemas';
import { buildDefaultFormData } from '../schema/defaults';
import gasSafetyRecord from '../schemas/GB/GS-01';
import conditionReport from '../schemas/GB/EL-03';
import { fixtureOrganisation, fixtureProfile, fixtureSchema } from '../../testing/form-fixtures';
import {
  applyClientPrefill,
  applyEngineerPrefill,
  applyPropertyPrefill,
  mergeSource,
} from './prefill';
import { topLevelFields } from './schema-fields';

const today = new Date(2025, 5, 1, 12);

describe('mergeSource', () => {
  const source = {
    certRef: 'TT-01-2024-007',
    propertyAddress: '12 High St, AB1 2CD',
    clientName: '',
    notes: 'Boiler in loft',
    inspectionDate: '2024-06-01',
    engineerSignature: 'data:image/png;base64,AAAA',
    readings: [
      {
        position: 'Kitchen',
        value: '0.3',
        passed: true,
        testedOn: '2024-06-01',
        witnessSignature: 'data:image/png;base64,BBBB',
      },
    ],
    notInThisForm: 'ignored',
  };

  it('a copy takes non-empty values and clears the reference, signatures and dates', () => {
    const current = { ...buildDefaultFormData(fixtureSchema, today), clientName: 'Kept' };
    const merged = mergeSource(fixtureSchema, current, source, 'copy');
    expect(merged).toMatchObject({
      certRef: '',
      propertyAddress: '12 High St, AB1 2CD',
      clientName: 'Kept',
      notes: 'Boiler in loft',
      inspectionDate: '',
      engineerSignature: '',
      readings: [
        { position: 'Kitchen', value: '0.3', passed: true, testedOn: '', witnessSignature: '' },
      ],
    });
    expect(merged).not.toHaveProperty('notInThisForm');
  });

  it('a correction keeps every value, signatures and dates included, but not the reference', () => {
    const current = { ...buildDefaultFormData(fixtureSchema, today), clientName: 'Replaced' };
    const merged = mergeSource(fixtureSchema, current, source, 'correction');
    expect(merged).toMatchObject({
      certRef: '',
      clientName: '',
      inspectionDate: '2024-06-01',
      engineerSignature: 'data:image/png;base64,AAAA',
      readings: source.readings,
    });
  });

  it('clears the signature and its date on a copied gas safety record', () => {
    const current = buildDefaultFormData(gasSafetyRecord, today);
    const previous = {
      ...current,
      landlordName: 'Pat Owner',
      engineerSignature: 'data:image/png;base64,AAAA',
      engineerSignatureDate: '2024-06-01',
    };
    const merged = mergeSource(gasSafetyRecord, current, previous, 'copy');
    expect(merged.landlordName).toBe('Pat Owner');
    expect(merged.engineerSignature).toBe('');
    expect(merged.engineerSignatureDate).toBe('');
  });
});

describe('applyEngineerPrefill', () => {
  const profile = fixtureProfile({
    company: 'Profile Co',
    engineerProfile: {
      engineerName: 'S. Spark',
      competentPersonScheme: 'NICEIC',
      schemeMembershipNumber: 'M-9',
    },
  });

  it('fills empty text keys from the profile before the organisation', () => {
    const data = buildDefaultFormData(fixtureSchema, today);
    const filled = applyEngineerPrefill(fixtureSchema, data, profile, fixtureOrganisation());
    expect(filled).toMatchObject({
      engineerName: 'S. Spark',
      orgName: 'Profile Co',
      orgAddress: '1 Volt Way',
    });
  });

  it('never writes over a value, nor into a date or a tick box', () => {
    const data: FormData = { ...buildDefaultFormData(fixtureSchema, today), engineerName: 'Typed' };
    const filled = applyEngineerPrefill(fixtureSchema, data, profile, fixtureOrganisation());
    expect(filled.engineerName).toBe('Typed');
    expect(filled.inspectionDate).toBe(data.inspectionDate);
    expect(filled.safe).toBe(false);
  });

  it.each([
    ['NICEIC', 'NICEIC'],
    ['Other', 'other'],
    ['OFTEC', ''],
  ])('writes the scheme %s into a choice as its option %j, or not at all', (scheme, expected) => {
    const schemeChoice = {
      ...fixtureSchema,
      steps: [
        {
          key: 'company',
          label: 'Company',
          title: 'Company',
          content: [
            {
              kind: 'section' as const,
              key: 'company',
              fields: [
                {
                  key: 'orgScheme',
                  type: 'select' as const,
                  label: 'Certification scheme',
                  // An older list spelling its values in lower case and lacking OFTEC.
                  options: [
                    { value: 'NICEIC', label: 'NICEIC' },
                    { value: 'other', label: 'Other' },
                  ],
                },
              ],
            },
          ],
        },
      ],
    };
    const filled = applyEngineerPrefill(
      schemeChoice,
      { orgScheme: '' },
      fixtureProfile({ engineerProfile: { competentPersonScheme: scheme } }),
    );
    expect(filled.orgScheme).toBe(expected);
  });

  it('on the condition report fills the scheme choice and its membership number', () => {
    const data = buildDefaultFormData(conditionReport, today);
    const filled = applyEngineerPrefill(conditionReport, data, profile);
    expect(filled.inspectorName).toBe('S. Spark');
    expect(filled.orgScheme).toBe('NICEIC');
    expect(filled.orgMembershipNo).toBe('M-9');
  });

  it('puts the Gas Safe ID card number only where the form asks for it', () => {
    const data = buildDefaultFormData(gasSafetyRecord, today);
    const filled = applyEngineerPrefill(
      gasSafetyRecord,
      data,
      fixtureProfile({ engineerProfile: { gasSafeIdNumber: '7654321' } }),
    );
    expect(filled.engineerId).toBe('7654321');
    expect(filled.gasSafeRegNumber).toBe('');
  });

  it('falls back from the engineer details to the display name, profile and organisation', () => {
    const data = buildDefaultFormData(gasSafetyRecord, today);
    const filled = applyEngineerPrefill(
      gasSafetyRecord,
      data,
      fixtureProfile({ engineerProfile: { gasSafeRegNumber: '123456' } }),
      fixtureOrganisation(),
    );
    expect(filled.engineerName).toBe('Sam Spark');
    expect(filled.gasSafeRegNumber).toBe('123456');
  });
});

describe('applyPropertyPrefill', () => {
  const first = { address: '12 High St', postcode: 'AB1 2CD', ownerName: 'Pat Owner' };
  const second = { address: '3 Low Rd', postcode: 'ZZ9 9ZZ' };

  it('fills address, postcode and owner where empty and reports what it wrote', () => {
    const data = buildDefaultFormData(fixtureSchema, today);
    const { data: filled, written } = applyPropertyPrefill(data, first);
    expect(filled).toMatchObject({
      propertyAddress: '12 High St, AB1 2CD',
      postcode: 'AB1 2CD',
      clientName: 'Pat Owner',
    });
    expect(written).toEqual({
      propertyAddress: '12 High St, AB1 2CD',
      postcode: 'AB1 2CD',
      clientName: 'Pat Owner',
    });
    expect(filled).not.toHaveProperty('landlordName');
  });

  it('on a property change replaces what the earlier one wrote and keeps what the user edited', () => {
    const start = buildDefaultFormData(fixtureSchema, today);
    const { data: afterFirst, written } = applyPropertyPrefill(start, first);
    const edited = { ...afterFirst, postcode: 'AB1 2CE' };
    const { data: afterSecond, written: secondWritten } = applyPropertyPrefill(
      edited,
      second,
      written,
    );
    expect(afterSecond).toMatchObject({
      propertyAddress: '3 Low Rd, ZZ9 9ZZ',
      postcode: 'AB1 2CE',
      // The new property names no owner, so the earlier owner is not left behind.
      clientName: '',
    });
    expect(secondWritten).toEqual({ propertyAddress: '3 Low Rd, ZZ9 9ZZ' });
  });

  it('without a previous pre-fill never overwrites a value', () => {
    const data = { ...buildDefaultFormData(fixtureSchema, today), propertyAddress: 'Typed' };
    expect(applyPropertyPrefill(data, first).data.propertyAddress).toBe('Typed');
  });
});

describe('applyClientPrefill', () => {
  it('fills only empty keys the form has, with values the client has', () => {
    const data = { ...buildDefaultFormData(fixtureSchema, today), clientName: 'Typed' };
    const filled = applyClientPrefill(data, { name: 'Acme', email: 'a@acme.test' });
    expect(filled).toMatchObject({ clientName: 'Typed', clientEmail: 'a@acme.test' });
    expect(filled).not.toHaveProperty('clientPhone');
  });
});

// The registrations the profile can hold, each with a value no other field could receive.
type Registration = 'gasSafeReg' | 'gasSafeId' | 'scheme' | 'schemeMembership' | 'oftec';

function fullProfile(scheme: string): UserProfile {
  return fixtureProfile({
    engineerProfile: {
      engineerName: 'S. Spark',
      gasSafeRegNumber: 'GSR-555001',
      gasSafeIdNumber: 'GSI-555002',
      engineerId: 'EID-555003',
      competentPersonScheme: scheme,
      schemeMembershipNumber: 'MEM-555004',
      oftecRegNumber: 'OFT-555005',
    },
  });
}

function registrationOf(value: unknown, scheme: string): Registration | undefined {
  if (typeof value !== 'string') return undefined;
  const byValue: Record<string, Registration> = {
    'GSR-555001': 'gasSafeReg',
    'GSI-555002': 'gasSafeId',
    'MEM-555004': 'schemeMembership',
    'OFT-555005': 'oftec',
  };
  if (value.toLowerCase() === scheme.toLowerCase()) return 'scheme';
  return byValue[value];
}

/**
 * The registration a field's label asks for: one the profile can hold, "another" for any
 * other named registration or licence (which the profile cannot supply), or none.
 */
function registrationNamedBy(label: string): Registration | 'another' | undefined {
  if (/gas safe reg/i.test(label)) return 'gasSafeReg';
  if (/^Engineer ID$|\(ID card\)/.test(label)) return 'gasSafeId';
  if (/^OFTEC registration number$/i.test(label)) return 'oftec';
  const otherBodies =
    /\b(HETAS|Safe Electric|RGII|F-gas|MCS|PAS 2030|TrustMark|ATTMA|BESA|ATLAS|DHF|ANC|UKAS|Property Care|NICET|EPA|RESNET|ICC|NABCEP|licen[cs]e|accreditation|certification body|trade association membership)\b/i;
  if (otherBodies.test(label)) return 'another';
  const contractorScheme =
    /^((electrical )?competent person|(third-party )?certification|registration|approved contractor|trade or competent person|trade association \/) scheme$/i;
  if (contractorScheme.test(label)) return 'scheme';
  if (/registration|certification number|certificate number/i.test(label)) return 'another';
  if (/membership|scheme number/i.test(label)) return 'schemeMembership';
  return undefined;
}

function where(schema: FormSchema): string {
  return `${schema.country} ${schema.typeCode}`;
}

// The condition report lists only the electrical schemes of its model form, OFTEC not among
// them: that choice stays empty there rather than showing a value the list cannot hold.
const schemeListsWithoutOftec = new Set(['GB EL-03']);

/** The competent person schemes a profile can hold; "None" is stored but never pre-filled. */
const PROFILE_SCHEMES = ['NICEIC', 'NAPIT', 'ELECSA', 'OFTEC', 'Other'] as const;

describe('registration pre-fill across the catalogue', () => {
  const schemas = loadCatalogueSchemas();

  it.each(PROFILE_SCHEMES)(
    'with the scheme %s every field receives only the registration it names',
    async (scheme) => {
      const faults: string[] = [];
      for (const schema of await schemas) {
        const data = buildDefaultFormData(schema, today);
        const filled = applyEngineerPrefill(schema, data, fullProfile(scheme));
        for (const field of topLevelFields(schema)) {
          const written = filled[field.key] === data[field.key] ? undefined : filled[field.key];
          const received = registrationOf(written, scheme);
          const named = registrationNamedBy(field.label);
          const unlisted = scheme === 'OFTEC' && schemeListsWithoutOftec.has(where(schema));
          const expected =
            named === 'another' || (named === 'scheme' && unlisted) ? undefined : named;
          if (received !== expected) {
            faults.push(
              `${where(schema)} "${field.label}" (${field.key}): ` +
                `${received ?? 'nothing'} instead of ${expected ?? 'nothing'}`,
            );
          }
          if (written !== undefined && field.options !== undefined) {
            if (!field.options.some((option) => option.value === written)) {
              faults.push(`${where(schema)} ${field.key}: not an option`);
            }
          }
        }
      }
      expect(faults).toEqual([]);
    },
  );
});
