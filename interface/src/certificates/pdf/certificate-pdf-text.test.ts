// @vitest-environment node
import { getDocument } from 'pdfjs-dist/legacy/build/pdf.mjs';
import { describe, expect, it } from 'vitest';
import { renderCertificatePdf } from './certificate-pdf';
import { layoutSchema } from '../../testing/pdf-fixtures';

async function pageTexts(bytes: Uint8Array): Promise<string[]> {
  const pdf = await getDocument({ data: bytes, useSystemFonts: false }).promise;
  const texts: string[] = [];
  for (let number = 1; number <= pdf.numPages; number += 1) {
    const content = await (await pdf.getPage(number)).getTextContent();
    texts.push(content.items.map((item) => ('str' in item ? item.str : '')).join(' '));
  }
  await pdf.destroy();
  return texts;
}

describe('certificate text read back from the PDF', () => {
  it('keeps characters outside the standard fonts in labels, values and tables', async () => {
    const schema = layoutSchema({
      subtitle: 'BS 7671 — Ω ≤ 0.5',
      sections: [
        { kind: 'cover', title: 'Summary', fields: [{ key: 'engineer', label: 'Engineer' }] },
        {
          kind: 'table',
          title: 'Tests (MΩ)',
          rows: [{ key: 'insulation', label: 'Insulation resistance (MΩ)' }],
        },
      ],
    });
    const bytes = await renderCertificatePdf(
      schema,
      { engineer: 'Łukasz Wójcik', insulation: '≥ 200 MΩ, CO₂ −5 °C' },
      {},
    );
    const [first] = await pageTexts(bytes);
    expect(first).toContain('Łukasz Wójcik');
    expect(first).toContain('Insulation resistance (MΩ)');
    expect(first).toContain('≥ 200 MΩ, CO₂ −5 °C');
    expect(first).toContain('BS 7671 — Ω ≤ 0.5');
    expect(first).toContain('Page 1 of 1');
  });
});
