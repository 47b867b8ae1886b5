import { describe, expect, it } from 'vitest';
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

  it('never writes a non-text field nor over a value', () => {
    const data = { ...buildDefaultFormData(fixtureSchema, today), engineerName: 'Typed' };
    const filled = applyEngineerPrefill(fixtureSchema, data, profile, fixtureOrganisation());
    expect(filled.engineerName).toBe('Typed');
    expect(filled.orgScheme).toBe('');
  });

  it('on the condition report fills the membership number but not the scheme choice', () => {
    const data = buildDefaultFormData(conditionReport, today);
    const filled = applyEngineerPrefill(conditionReport, data, profile);
    expect(filled.inspectorName).toBe('S. Spark');
    expect(filled.orgMembershipNo).toBe('M-9');
    expect(filled.orgScheme).toBe(data.orgScheme);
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
