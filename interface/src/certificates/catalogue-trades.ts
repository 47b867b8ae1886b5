import type { CountryCode } from '../records/enums';
import type { Trade } from './catalogue-types';

// Keys are shared across countries where the trade exists in both (gas, electrical,
// plumbing), so a profile keeps them when its country changes.
export const tradeLists: Readonly<Record<CountryCode, readonly Trade[]>> = {
  GB: [
    {
      key: 'gas',
      label: 'Gas Engineer',
      categories: ['Gas Safety', 'Heating Safety'],
      quickStartCodes: ['GS-01', 'GS-04'],
    },
    {
      key: 'electrical',
      label: 'Electrician',
      categories: ['Electrical Safety'],
      quickStartCodes: ['EL-03', 'EL-02'],
    },
    {
      key: 'plumbing',
      label: 'Plumber',
      categories: ['Water Safety', 'Drainage'],
      quickStartCodes: ['WS-01', 'LG-04'],
    },
    {
      key: 'heating',
      label: 'Heating Engineer',
      categories: ['Solid Fuel Safety', 'Oil Heating Safety', 'Heating Safety', 'Renewables'],
      quickStartCodes: ['OF-01', 'SF-01'],
    },
    {
      key: 'fire-safety',
      label: 'Fire Safety Engineer',
      categories: ['Fire Safety'],
      quickStartCodes: ['FR-01', 'FR-02'],
    },
    {
      key: 'building',
      label: 'General Builder',
      categories: [
        'Building Regulations',
        'Building Regs',
        'Health & Safety',
        'Environmental',
        'Scaffolding Safety',
        'Property Care',
      ],
      quickStartCodes: ['BR-01'],
    },
    {
      key: 'energy',
      label: 'Energy Assessor',
      categories: ['Energy Performance', 'Energy'],
      quickStartCodes: ['EN-01'],
    },
    { key: 'roofing', label: 'Roofer', categories: ['Roofing'], quickStartCodes: ['BR-01'] },
  ],
  IE: [
    { key: 'gas', label: 'Gas Installer', categories: ['Gas Safety'], quickStartCodes: ['GS-01'] },
    {
      key: 'electrical',
      label: 'Electrician',
      categories: ['Electrical Safety'],
      quickStartCodes: ['EL-01', 'EL-04'],
    },
    { key: 'plumbing', label: 'Plumber', categories: ['Plumbing'], quickStartCodes: ['PL-01'] },
  ],
  AU: [
    { key: 'gas', label: 'Gas Fitter', categories: ['Gas Safety'], quickStartCodes: ['GS-01'] },
    {
      key: 'electrical',
      label: 'Electrician',
      categories: ['Electrical Safety'],
      quickStartCodes: ['EL-01', 'EL-02'],
    },
    {
      key: 'plumbing',
      label: 'Plumber',
      categories: ['Plumbing'],
      quickStartCodes: ['PL-01', 'PL-03'],
    },
  ],
  US: [
    { key: 'gas', label: 'Gas Fitter', categories: ['Gas'], quickStartCodes: ['GS-01', 'GS-02'] },
    {
      key: 'electrical',
      label: 'Electrician',
      categories: ['Electrical'],
      quickStartCodes: ['EL-01', 'EL-02'],
    },
    {
      key: 'plumbing',
      label: 'Plumber',
      categories: ['Plumbing'],
      quickStartCodes: ['PL-02', 'PL-03'],
    },
    {
      key: 'hvac',
      label: 'HVAC Technician',
      categories: ['HVAC'],
      quickStartCodes: ['HV-01', 'HV-02'],
    },
    {
      key: 'fire-safety',
      label: 'Fire Safety Contractor',
      categories: ['Fire Safety'],
      quickStartCodes: ['FR-01', 'FR-02'],
    },
  ],
};
