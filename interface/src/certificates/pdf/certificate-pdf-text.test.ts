// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { renderCertificatePdf } from './certificate-pdf';
import { layoutSchema } from '../../testing/pdf-fixtures';
import { pdfPageTexts } from '../../testing/pdf-text';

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
    const [first] = await pdfPageTexts(bytes);
    expect(first).toContain('Łukasz Wójcik');
    expect(first).toContain('Insulation resistance (MΩ)');
    expect(first).toContain('≥ 200 MΩ, CO₂ −5 °C');
    expect(first).toContain('BS 7671 — Ω ≤ 0.5');
    expect(first).toContain('Page 1 of 1');
  });
});
