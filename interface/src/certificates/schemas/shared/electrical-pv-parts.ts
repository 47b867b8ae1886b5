import type { Field, FieldOption } from '../../schema/types';

// The equipment every solar PV certificate names, asked the same way on each, so that a
// system reads alike from installation checklist to periodic inspection report.

export const mcsCertificateField: Field = {
  key: 'mcsCertificateNumber',
  type: 'text',
  label: 'MCS certificate number',
  placeholder: 'e.g. MCS-00123456-A',
};

export const systemSizeField: Field = {
  key: 'systemSizeKwp',
  type: 'number',
  label: 'System size',
  suffix: 'kWp',
  validation: { min: 0 },
};

export const pvModuleFields: readonly Field[] = [
  { key: 'moduleManufacturer', type: 'text', label: 'Module manufacturer' },
  { key: 'moduleModel', type: 'text', label: 'Module model' },
  {
    key: 'numberOfModules',
    type: 'number',
    label: 'Number of modules',
    validation: { min: 0 },
  },
];

export const pvInverterFields: readonly Field[] = [
  {
    key: 'inverterManufacturer',
    type: 'text',
    label: 'Inverter manufacturer',
    validation: { required: true },
  },
  { key: 'inverterModel', type: 'text', label: 'Inverter model', validation: { required: true } },
  { key: 'inverterSerial', type: 'text', label: 'Inverter serial number' },
];

export const pvTestVoltageOptions: readonly FieldOption[] = [
  { value: '250', label: '250 V' },
  { value: '500', label: '500 V' },
  { value: '1000', label: '1000 V' },
];

/** Condition ratings of a periodic inspection. */
export const pvConditionOptions: readonly FieldOption[] = [
  { value: 'satisfactory', label: 'Satisfactory' },
  { value: 'attention', label: 'Attention needed' },
  { value: 'unsatisfactory', label: 'Unsatisfactory' },
];
