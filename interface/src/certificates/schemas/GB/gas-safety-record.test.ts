// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { pdfSource } from '../../form/issue-certificate';
import { renderCertificatePdf } from '../../pdf/certificate-pdf';
import { evaluateCompliance } from '../../schema/compliance';
import type { FormData } from '../../schema/types';
import { validateStep } from '../../schema/validation';
import { fixtureProfile } from '../../../testing/form-fixtures';
import { tinyPng } from '../../../testing/pdf-fixtures';
import { pdfPageTexts } from '../../../testing/pdf-text';
import { unsafeBoilerRecord } from '../../../testing/unsafe-gas-record';
import gasSafetyRecord from './GS-01';

async function allText(bytes: Uint8Array): Promise<string> {
  return (await pdfPageTexts(bytes)).join('\n');
}

async function printed(data: FormData): Promise<{ data: FormData; text: string }> {
  const source = await pdfSource(
    { schema: gasSafetyRecord, data, acknowledged: new Map(), profile: fixtureProfile() },
    () => Promise.resolve(undefined),
  );
  const bytes = await renderCertificatePdf(gasSafetyRecord, source.data, source.options);
  return { data: source.data, text: await allText(bytes) };
}

function regulation26Met(answer: string): boolean | undefined {
  return evaluateCompliance(gasSafetyRecord.complianceChecklist, {
    ...unsafeBoilerRecord(),
    allChecksSatisfactory: answer,
  }).find((result) => result.label === 'Confirmation check complies with Regulation 26(9)')?.met;
}

describe('gas safety record', () => {
  it.each([
    ['yes', true],
    ['no', false],
    ['', false],
  ])('meets the Regulation 26(9) confirmation for %o: %s', (answer, met) => {
    expect(regulation26Met(answer)).toBe(met);
  });

  it('issues a record of an unsafe appliance once the check is confirmed', () => {
    const results = evaluateCompliance(gasSafetyRecord.complianceChecklist, unsafeBoilerRecord());
    expect(results.filter((result) => !result.met)).toEqual([]);
  });

  it('prints each appliance’s defects, remedial action, warning notice and turning off', async () => {
    const { text } = await printed(unsafeBoilerRecord());
    expect(text).toMatch(/Location\s+Defects\s+Remedial Action\s+Warning\s+Notice\s+Turned\s+Off/);
    expect(text).toMatch(
      /Kitchen\s+Flue terminal under an opening window\s+Isolated and labelled Do Not Use\s+Yes\s+Yes/i,
    );
  });

  it('asks, keeps and prints no tenant date while the tenant has not signed', async () => {
    const unsigned = unsafeBoilerRecord();
    expect(unsigned['tenantSignatureDate']).toBe('2025-03-11');
    const summary = gasSafetyRecord.steps.find((step) => step.key === 'summary');
    if (summary === undefined) throw new Error('no summary step');
    // The hidden date is not asked for even when cleared.
    expect(validateStep(summary, { ...unsigned, tenantSignatureDate: '' })).toEqual({});

    const { data, text } = await printed(unsigned);
    expect(data).not.toHaveProperty('tenantSignatureDate');
    expect(text).toContain('10/03/2025');
    expect(text).not.toContain('11/03/2025');
  });

  it('keeps and prints the tenant date under the tenant’s signature', async () => {
    const { data, text } = await printed(unsafeBoilerRecord({ tenantSignature: tinyPng }));
    expect(data['tenantSignatureDate']).toBe('2025-03-11');
    expect(text).toMatch(/Sam Tenant\s+—\s+11\/03\/2025/);
  });
});
