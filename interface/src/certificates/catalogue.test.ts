import { describe, expect, it } from 'vitest';
import {
  certificateCatalogue,
  findCertificateType,
  getCertificateCategories,
  getCertificateTypes,
  getSuggestedTypeCodes,
  getTradesForCountry,
  partitionTypesByTrades,
  supportedCountries,
  typeCodeAccentColour,
} from './catalogue';

describe('catalogue contents', () => {
  it('holds 166 entries: GB 114, IE 12, AU 15, US 25, grouped by country in that order', () => {
    expect(certificateCatalogue).toHaveLength(166);
    expect(supportedCountries.map((c) => [c.code, getCertificateTypes(c.code).length])).toEqual([
      ['GB', 114],
      ['IE', 12],
      ['AU', 15],
      ['US', 25],
    ]);
    expect(certificateCatalogue.map((t) => t.country)).toEqual([
      ...Array<string>(114).fill('GB'),
      ...Array<string>(12).fill('IE'),
      ...Array<string>(15).fill('AU'),
      ...Array<string>(25).fill('US'),
    ]);
  });

  it('has well-formed codes, unique within each country', () => {
    for (const { code } of supportedCountries) {
      const codes = getCertificateTypes(code).map((t) => t.code);
      expect(new Set(codes).size).toBe(codes.length);
      for (const typeCode of codes) expect(typeCode).toMatch(/^[A-Z]{2}-\d{2}$/);
    }
  });

  it('keeps catalogue order', () => {
    const codes = (country: string) => getCertificateTypes(country).map((t) => t.code);
    expect(codes('GB').slice(0, 7)).toEqual([
      'BR-01',
      'BR-02',
      'EL-01',
      'EL-02',
      'EL-03',
      'EL-04',
      'GS-01',
    ]);
    expect(codes('GB').slice(-4)).toEqual(['SP-01', 'SP-02', 'SP-03', 'SP-04']);
    expect(codes('IE')).toEqual([
      'GS-01',
      'GS-02',
      'GS-03',
      'GS-04',
      'EL-01',
      'EL-02',
      'EL-03',
      'EL-04',
      'PL-01',
      'PL-02',
      'PL-03',
      'OT-01',
    ]);
    expect(codes('US').slice(-4)).toEqual(['FR-01', 'FR-02', 'FR-03', 'FR-04']);
  });

  it('uses only the known validity periods', () => {
    const validities = new Set(certificateCatalogue.map((t) => t.defaultValidityMonths));
    expect(validities).toEqual(new Set([undefined, 6, 12, 14, 24, 36, 60, 120, 300]));
  });

  it('gives the quoted jurisdictions', () => {
    const englandAndWales = getCertificateTypes('GB')
      .filter((t) => t.jurisdiction === 'England & Wales')
      .map((t) => t.code);
    expect(englandAndWales).toEqual([
      'BR-01',
      'BR-02',
      'WD-01',
      'WD-02',
      'LG-01',
      'LG-02',
      'PL-02',
    ]);
    expect(getCertificateTypes('GB').filter((t) => t.jurisdiction !== 'UK')).toHaveLength(7);
    const jurisdictions = (country: string) =>
      new Set(getCertificateTypes(country).map((t) => t.jurisdiction));
    expect(jurisdictions('IE')).toEqual(new Set(['Ireland']));
    expect(jurisdictions('AU')).toEqual(new Set(['Australia']));
    expect(jurisdictions('US')).toEqual(new Set(['United States']));
  });

  it.each([
    ['GB', 'GS-01', 'Gas Safe Engineer'],
    ['GB', 'EL-03', 'Competent Inspector'],
    ['GB', 'EL-01', 'Registered Electrician / CPS'],
    ['GB', 'OT-01', 'Various'],
    ['GB', 'IL-01', 'CIGA'],
    ['IE', 'GS-01', 'RGII Registered Installer'],
    ['IE', 'EL-01', 'Safe Electric Contractor'],
    ['AU', 'EL-04', 'Licensed Tester'],
    ['US', 'HV-02', 'EPA 608 Certified Technician'],
    ['US', 'HV-04', 'HERS Rater'],
  ])('%s %s is issued by %s', (country, code, issuingBody) => {
    expect(findCertificateType(country, code)?.issuingBody).toBe(issuingBody);
  });

  // The upload-only GB types: recorded by uploading an existing document.
  it.each<[string, string, string, number | undefined]>([
    ['BR-01', 'Building Regulations Completion Certificate', 'Building Regulations', undefined],
    ['BR-02', 'Regularisation Certificate', 'Building Regulations', undefined],
    ['WD-01', 'FENSA Certificate', 'Glazing', undefined],
    ['WD-02', 'CERTASS Certificate', 'Glazing', undefined],
    ['RE-01', 'MCS Installation Certificate', 'Renewables', undefined],
    ['EN-01', 'Energy Performance Certificate (EPC)', 'Energy Performance', 120],
    ['DR-02', 'Build Over Agreement', 'Drainage', undefined],
    ['PQ-01', 'SSIP Certificate', 'Procurement', 12],
    ['SW-01', 'NHBC Buildmark Warranty', 'Structural Warranty', 120],
    ['SW-02', 'LABC Warranty', 'Structural Warranty', 120],
    ['PL-01', 'Planning Permission Decision Notice', 'Planning', 36],
    ['PL-02', 'Listed Building Consent', 'Planning', undefined],
    ['TH-02', 'SAP / RDSAP Assessment', 'Energy', undefined],
    ['RE-02', 'MCS Installation Certificate (Solar PV)', 'Renewables', undefined],
    ['RE-03', 'MCS Installation Certificate (Heat Pump)', 'Renewables', undefined],
    ['IL-01', 'Cavity Wall Insulation Guarantee (CIGA)', 'Insulation', 300],
  ])('upload-only GB %s is "%s" [%s; %s]', (code, name, category, months) => {
    const type = findCertificateType('GB', code);
    expect(type).toMatchObject({ code, name, category, country: 'GB' });
    expect(type?.defaultValidityMonths).toBe(months);
  });
});

describe('getCertificateCategories', () => {
  it('sorts the 35 GB categories by character code, keeping both building categories', () => {
    expect(getCertificateCategories('GB')).toEqual([
      'Air Conditioning',
      'Asbestos',
      'Building Regs',
      'Building Regulations',
      'Civil Engineering',
      'Confined Spaces',
      'Drainage',
      'Electrical Safety',
      'Energy',
      'Energy Performance',
      'Environmental',
      'Fire Safety',
      'Gas Safety',
      'Glazing',
      'HVAC',
      'Health & Safety',
      'Heating Safety',
      'Hot Water Safety',
      'Insulation',
      'Lifting Equipment',
      'Oil Heating Safety',
      'Other',
      'Party Wall',
      'Planning',
      'Procurement',
      'Property Care',
      'Refrigeration & F-Gas',
      'Renewables',
      'Roofing',
      'Scaffolding Safety',
      'Security Systems',
      'Solid Fuel Safety',
      'Specialist',
      'Structural Warranty',
      'Water Safety',
    ]);
  });

  it.each([
    ['IE', ['Electrical Safety', 'Gas Safety', 'Other', 'Plumbing']],
    ['AU', ['Electrical Safety', 'Gas Safety', 'Other', 'Plumbing']],
    ['US', ['Electrical', 'Fire Safety', 'Gas', 'HVAC', 'Plumbing']],
    ['FR', []],
    ['gb', []],
  ])('%s', (country, expected) => {
    expect(getCertificateCategories(country)).toEqual(expected);
  });

  it('keeps "Building Regs" and "Building Regulations" types apart', () => {
    const codesIn = (category: string) =>
      getCertificateTypes('GB')
        .filter((t) => t.category === category)
        .map((t) => t.code);
    expect(codesIn('Building Regs')).toEqual(['TH-01', 'TH-03']);
    expect(codesIn('Building Regulations')).toEqual(['BR-01', 'BR-02']);
  });
});

describe('findCertificateType', () => {
  it('finds different EL-03 types for GB and US', () => {
    expect(findCertificateType('GB', 'EL-03')).toMatchObject({
      name: 'Electrical Installation Condition Report (EICR)',
      category: 'Electrical Safety',
      jurisdiction: 'UK',
      defaultValidityMonths: 60,
    });
    expect(findCertificateType('US', 'EL-03')).toMatchObject({
      name: 'Electrical Panel Replacement Certificate',
      category: 'Electrical',
      jurisdiction: 'United States',
    });
    expect(findCertificateType('US', 'EL-03')?.defaultValidityMonths).toBeUndefined();
  });

  it.each([
    ['GB', 'ZZ-99'],
    ['gb', 'EL-03'],
    ['GB', 'el-03'],
    ['XX', 'EL-03'],
  ])('finds nothing for %s %s', (country, code) => {
    expect(findCertificateType(country, code)).toBeUndefined();
  });

  it('GB EL-01 has no default validity', () => {
    const type = findCertificateType('GB', 'EL-01');
    expect(type).toBeDefined();
    expect(type?.defaultValidityMonths).toBeUndefined();
  });
});

describe('trades', () => {
  it("lists each country's trades in display order", () => {
    const keys = (country: string) => getTradesForCountry(country).map((t) => t.key);
    expect(keys('GB')).toEqual([
      'gas',
      'electrical',
      'plumbing',
      'heating',
      'fire-safety',
      'building',
      'energy',
      'roofing',
    ]);
    expect(keys('IE')).toEqual(['gas', 'electrical', 'plumbing']);
    expect(keys('AU')).toEqual(['gas', 'electrical', 'plumbing']);
    expect(keys('US')).toEqual(['gas', 'electrical', 'plumbing', 'hvac', 'fire-safety']);
    expect(keys('NZ')).toEqual([]);
    expect(getTradesForCountry('IE')[0]?.label).toBe('Gas Installer');
  });

  it("names only categories the country's catalogue has", () => {
    for (const { code } of supportedCountries) {
      const categories = new Set(getCertificateCategories(code));
      for (const trade of getTradesForCountry(code)) {
        for (const category of trade.categories) expect(categories).toContain(category);
        for (const typeCode of trade.quickStartCodes) {
          expect(findCertificateType(code, typeCode)).toBeDefined();
        }
      }
    }
  });

  it.each<[string, string[], string[]]>([
    ['GB', ['gas'], ['GS-01', 'GS-04']],
    ['GB', ['electrical', 'gas'], ['EL-03', 'EL-02', 'GS-01', 'GS-04']],
    ['GB', ['building', 'roofing', 'energy'], ['BR-01', 'EN-01']],
    ['GB', ['roofing'], ['BR-01']],
    ['GB', ['unknown', 'plumbing'], ['WS-01', 'LG-04']],
    ['IE', ['heating', 'electrical'], ['EL-01', 'EL-04']],
    ['US', ['hvac', 'gas'], ['HV-01', 'HV-02', 'GS-01', 'GS-02']],
    ['GB', [], []],
  ])('suggestions for %s %j are %j', (country, trades, expected) => {
    expect(getSuggestedTypeCodes(country, trades)).toEqual(expected);
  });
});

describe('partitionTypesByTrades', () => {
  const codes = (types: readonly { code: string }[]) => types.map((t) => t.code);

  it('puts everything into other when no trade is given', () => {
    const types = getCertificateTypes('IE');
    const { relevant, other } = partitionTypesByTrades('IE', [], types);
    expect(relevant).toEqual([]);
    expect(other).toEqual(types);
  });

  it("splits by the union of the trades' categories, keeping order", () => {
    const { relevant, other } = partitionTypesByTrades(
      'IE',
      ['plumbing', 'gas'],
      getCertificateTypes('IE'),
    );
    expect(codes(relevant)).toEqual([
      'GS-01',
      'GS-02',
      'GS-03',
      'GS-04',
      'PL-01',
      'PL-02',
      'PL-03',
    ]);
    expect(codes(other)).toEqual(['EL-01', 'EL-02', 'EL-03', 'EL-04', 'OT-01']);
  });

  it('leaves "Other" and uncovered categories out even with every trade chosen', () => {
    const allTrades = getTradesForCountry('GB').map((t) => t.key);
    const { other } = partitionTypesByTrades('GB', allTrades, getCertificateTypes('GB'));
    expect(new Set(other.map((t) => t.category))).toEqual(
      new Set([
        'Hot Water Safety',
        'Glazing',
        'Asbestos',
        'Party Wall',
        'Procurement',
        'Lifting Equipment',
        'Structural Warranty',
        'Planning',
        'Other',
        'Confined Spaces',
        'Refrigeration & F-Gas',
        'Air Conditioning',
        'Security Systems',
        'HVAC',
        'Civil Engineering',
        'Insulation',
        'Specialist',
      ]),
    );
  });

  it('puts GB gas work under the gas engineer, chimney sweeping included', () => {
    const { relevant } = partitionTypesByTrades('GB', ['gas'], getCertificateTypes('GB'));
    expect(codes(relevant)).toEqual(['GS-01', 'GS-02', 'GS-03', 'GS-04', 'CH-01', 'GS-05']);
  });
});

describe('typeCodeAccentColour', () => {
  it.each([
    ['GS-01', 'oklch(76.9% .188 70.08)'],
    ['gs-02', 'oklch(76.9% .188 70.08)'],
    ['EL-03', 'oklch(54.6% .245 262.881)'],
    ['PL-01', 'oklch(71.5% .143 215.221)'],
    ['WS-01', 'oklch(71.5% .143 215.221)'],
    ['FR-19', 'oklch(63.7% .237 25.331)'],
    ['AC-02', 'oklch(68.5% .169 237.323)'],
    ['HV-03', 'oklch(75% .183 55.934)'],
    ['SE-01', 'oklch(55.4% .046 257.417)'],
    ['RE-05', 'oklch(72.3% .219 149.579)'],
    ['OT-01', '#1a56db'],
    ['', '#1a56db'],
    ['constructor', '#1a56db'],
  ])('%s', (code, colour) => {
    expect(typeCodeAccentColour(code)).toBe(colour);
  });
});
