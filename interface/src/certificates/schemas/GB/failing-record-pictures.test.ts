// @vitest-environment node
// The first pages of a gas safety record and a condition report that record a failing
// installation, drawn as pictures under interface/test-artifacts for a person to check.
import { describe, expect, it } from 'vitest';
import { pdfSource } from '../../form/issue-certificate';
import { renderCertificatePdf } from '../../pdf/certificate-pdf';
import { evaluateCompliance } from '../../schema/compliance';
import { buildDefaultFormData } from '../../schema/defaults';
import type { FormData, FormSchema } from '../../schema/types';
import { fixtureProfile } from '../../../testing/form-fixtures';
import { tinyPng } from '../../../testing/pdf-fixtures';
import { keepFirstPagePictures, pdfPageTexts } from '../../../testing/pdf-text';
import { unsafeBoilerRecord } from '../../../testing/unsafe-gas-record';
import conditionReport from './EL-03';
import gasSafetyRecord from './GS-01';

const day = new Date(2025, 2, 11, 9);

function unsatisfactoryConditionReport(): FormData {
  return {
    ...buildDefaultFormData(conditionReport, day),
    clientName: 'Pat Landlord',
    propertyAddress: '12 High Street, AB1 2CD',
    overallCondition: 'Unsatisfactory',
    observations: [
      { code: 'C2', location: 'Consumer unit', description: 'No RCD protection for sockets' },
    ],
    inspectorName: 'Alex Engineer',
    inspectorSignature: tinyPng,
    recommendedNextInspection: '2026-03-11',
  };
}

async function firstPage(schema: FormSchema, data: FormData, name: string) {
  const source = await pdfSource(
    { schema, data, acknowledged: new Map(), profile: fixtureProfile() },
    () => Promise.resolve(undefined),
  );
  const bytes = await renderCertificatePdf(schema, source.data, source.options);
  return {
    text: (await pdfPageTexts(bytes)).join('\n'),
    picture: keepFirstPagePictures(bytes, name),
  };
}

describe('pictures of failing records', () => {
  it.each([
    [
      'gas-safety-record-unsafe',
      gasSafetyRecord,
      unsafeBoilerRecord(),
      'Flue terminal under an opening window',
    ],
    [
      'condition-report-unsatisfactory',
      conditionReport,
      unsatisfactoryConditionReport(),
      'Unsatisfactory',
    ],
  ] as const)(
    '%s is drawn',
    async (name, schema, data, printedText) => {
      const { text, picture } = await firstPage(schema, data, name);
      expect(text).toContain(printedText);
      expect(picture.subarray(1, 4).toString('latin1')).toBe('PNG');
      expect(picture.length).toBeGreaterThan(10_000);
    },
    60_000,
  );

  it('the condition report with a C2 observation issues only as unsatisfactory', () => {
    const record = unsatisfactoryConditionReport();
    const check = (overallCondition: string) =>
      evaluateCompliance(conditionReport.complianceChecklist, { ...record, overallCondition }).find(
        (result) => result.label.startsWith('Overall condition'),
      )?.met;
    expect(check('Unsatisfactory')).toBe(true);
    expect(check('Satisfactory')).toBe(false);
  });
});
