import type { Field, FieldOption, Step } from '../../schema/types';
import { certRefField } from './cert-ref';
import { select, workDate } from './fields';
import { yesNoOptions } from './options';

// Parts the heating, hot water, solid fuel, oil and refrigeration certificates have in
// common: the reference and customer block, the gas engineer's identity, flue gas and
// combustion readings and the analyser record.

export interface VisitBlock {
  /** Key of the date the certificate is issued on, e.g. `serviceDate`. */
  readonly dateKey: string;
  readonly dateLabel: string;
  /** Label of `clientName`, e.g. "Customer name" or "Responsible person". */
  readonly clientLabel?: string;
  readonly addressLabel?: string;
}

/**
 * Reference, the date of the visit (starting as today), the address and the customer's
 * contact details, under the keys the form engine pre-fills from a property and a job.
 */
export function visitFields(block: VisitBlock): Field[] {
  return [
    certRefField(),
    workDate(block.dateKey, block.dateLabel),
    {
      key: 'propertyAddress',
      type: 'textarea',
      label: block.addressLabel ?? 'Property address',
      validation: { required: true },
    },
    {
      key: 'clientName',
      type: 'text',
      label: block.clientLabel ?? 'Customer name',
      validation: { required: true },
    },
    { key: 'clientPhone', type: 'text', label: 'Customer phone' },
    { key: 'clientEmail', type: 'text', label: 'Customer email' },
  ];
}

/** Who a home's certificate is given to when it is let, asked beside the customer. */
export const landlordField: Field = {
  key: 'landlordName',
  type: 'text',
  label: 'Landlord / agent (if let)',
};

/** The first step of a domestic visit: the visit fields, then what else the visit records. */
export function visitStep(block: VisitBlock, extraFields: readonly Field[] = []): Step {
  return {
    key: 'property',
    label: 'Property',
    title: 'Property & Customer',
    content: [
      {
        kind: 'section',
        key: 'visit',
        columns: 2,
        fields: [...visitFields(block), ...extraFields],
      },
    ],
  };
}

/** A Gas Safe registered engineer and their business, as every gas record names them. */
export const gasEngineerFields: readonly Field[] = [
  { key: 'engineerName', type: 'text', label: 'Engineer name', validation: { required: true } },
  {
    key: 'gasSafeRegNumber',
    type: 'text',
    label: 'Gas Safe registration number',
    helpText: 'The business registration number on the Gas Safe Register',
    validation: { required: true },
  },
  {
    key: 'engineerId',
    type: 'text',
    label: 'Engineer licence (ID card) number',
    helpText: 'The seven-digit number on the front of the Gas Safe ID card',
    validation: { required: true },
  },
  { key: 'orgName', type: 'text', label: 'Company name' },
  { key: 'orgAddress', type: 'textarea', label: 'Company address' },
  { key: 'orgContact', type: 'text', label: 'Company phone' },
];

/** An OFTEC registered technician and their business, as every oil record names them. */
export const oftecTechnicianFields: readonly Field[] = [
  {
    key: 'technicianName',
    type: 'text',
    label: 'Technician name',
    validation: { required: true },
  },
  {
    key: 'oftecRegNumber',
    type: 'text',
    label: 'OFTEC registration number',
    validation: { required: true },
  },
  { key: 'orgName', type: 'text', label: 'Company name' },
  { key: 'orgContact', type: 'text', label: 'Company phone' },
  { key: 'orgAddress', type: 'textarea', label: 'Company address', colSpan: 2 },
];

export const oilApplianceTypeOptions: readonly FieldOption[] = [
  { value: 'boiler', label: 'Boiler' },
  { value: 'combi_boiler', label: 'Combination boiler' },
  { value: 'range_cooker', label: 'Range cooker' },
  { value: 'warm_air', label: 'Warm air heater' },
  { value: 'room_heater', label: 'Room heater (vaporising)' },
];

export const oilBurnerTypeOptions: readonly FieldOption[] = [
  { value: 'pressure_jet', label: 'Pressure jet' },
  { value: 'vaporising', label: 'Vaporising (pot)' },
  { value: 'wallflame', label: 'Wallflame' },
];

/** Outcome of a service check on one component. */
export const serviceCheckOptions: readonly FieldOption[] = [
  { value: 'ok', label: 'Checked — satisfactory' },
  { value: 'serviced', label: 'Cleaned / adjusted' },
  { value: 'replaced', label: 'Replaced' },
  { value: 'defect', label: 'Defect — not rectified' },
  { value: 'na', label: 'N/A' },
];

/** The check outcomes that leave the component in working order. */
export const serviceCheckDone: readonly string[] = ['ok', 'serviced', 'replaced'];

/** A component check on the service list, with the shared outcomes. */
export function serviceCheck(key: string, label: string, helpText?: string): Field {
  return {
    key,
    type: 'select',
    label,
    options: serviceCheckOptions,
    ...(helpText === undefined ? {} : { helpText }),
  };
}

/** The Gas Industry Unsafe Situations Procedure classifications. */
export const unsafeSituationOptions: readonly FieldOption[] = [
  { value: 'none', label: 'No unsafe situation' },
  { value: 'at_risk', label: 'At Risk (AR)' },
  { value: 'immediately_dangerous', label: 'Immediately Dangerous (ID)' },
];

export const gasTypeOptions: readonly FieldOption[] = [
  { value: 'natural_gas', label: 'Natural gas' },
  { value: 'lpg', label: 'LPG' },
];

/**
 * Flue gas analysis at one firing rate (BS 7967 / manufacturer's instructions): CO, CO2
 * and the CO/CO2 ratio, keyed `{prefix}Co`, `{prefix}Co2` and `{prefix}Ratio`.
 */
export function flueGasFields(prefix: string, rateLabel: string): Field[] {
  return [
    {
      key: `${prefix}Co`,
      type: 'number',
      label: `CO at ${rateLabel}`,
      suffix: 'ppm',
      validation: { min: 0, max: 10000 },
    },
    {
      key: `${prefix}Co2`,
      type: 'number',
      label: `CO2 at ${rateLabel}`,
      suffix: '%',
      validation: { min: 0, max: 20 },
    },
    {
      key: `${prefix}Ratio`,
      type: 'number',
      label: `CO/CO2 ratio at ${rateLabel}`,
      helpText: 'As shown by the analyser, e.g. 0.0012',
      validation: { min: 0, max: 1 },
    },
  ];
}

/**
 * The combustion readings an oil burner is set up and serviced by (OFTEC, BS 5410):
 * smoke number, gases, flue temperature and the efficiency the analyser works out.
 */
export const oilCombustionFields: readonly Field[] = [
  {
    key: 'smokeNumber',
    type: 'number',
    label: 'Smoke number (Bacharach)',
    helpText: 'Taken before the gas readings; 0 to 1 for kerosene',
    validation: { min: 0, max: 9 },
  },
  {
    key: 'co2Percent',
    type: 'number',
    label: 'CO2',
    suffix: '%',
    validation: { min: 0, max: 20 },
  },
  { key: 'o2Percent', type: 'number', label: 'O2', suffix: '%', validation: { min: 0, max: 21 } },
  { key: 'coPpm', type: 'number', label: 'CO', suffix: 'ppm', validation: { min: 0 } },
  {
    key: 'flueGasTemp',
    type: 'number',
    label: 'Flue gas temperature (gross)',
    suffix: '°C',
    validation: { min: 0, max: 600 },
  },
  { key: 'ambientTemp', type: 'number', label: 'Ambient (air intake) temperature', suffix: '°C' },
  {
    key: 'efficiency',
    type: 'number',
    label: 'Combustion efficiency (nett)',
    suffix: '%',
    validation: { min: 0, max: 110 },
  },
  {
    key: 'excessAir',
    type: 'number',
    label: 'Excess air',
    suffix: '%',
    validation: { min: 0, max: 500 },
  },
];

/** The flue gas analyser a reading was taken with; a reading without one proves nothing. */
export const analyserFields: readonly Field[] = [
  { key: 'analyserMake', type: 'text', label: 'Flue gas analyser make / model' },
  { key: 'analyserSerial', type: 'text', label: 'Analyser serial number' },
  {
    key: 'analyserCalibrationDate',
    type: 'date',
    label: 'Analyser calibration date',
    helpText: 'Analysers must be calibrated annually to stay within BS EN 50379',
  },
];

/** Carbon monoxide alarm, required with every new solid fuel or oil appliance. */
export const coAlarmFields: readonly Field[] = [
  select('coAlarmPresent', 'CO alarm present in the room', yesNoOptions),
  {
    key: 'coAlarmTested',
    type: 'select',
    label: 'CO alarm tested',
    options: [
      { value: 'pass', label: 'Sounded on test' },
      { value: 'fail', label: 'Failed / expired' },
      { value: 'na', label: 'N/A' },
    ],
    visibleWhen: { field: 'coAlarmPresent', op: 'eq', value: 'yes' },
  },
];
