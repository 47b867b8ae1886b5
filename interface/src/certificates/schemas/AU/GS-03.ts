import type { FormSchema, Section, Step } from '../../schema/types';
import { signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, satisfactoryNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import {
  auAddressFields,
  licensedDeclarationStep,
  licensedSigner,
  type LicensedWorker,
} from '../shared/world-parts';

const applianceSections: readonly Section[] = [
  {
    key: 'identity',
    title: 'Appliance',
    columns: 2,
    fields: [
      {
        key: 'applianceType',
        type: 'select',
        label: 'Appliance',
        options: [
          { value: 'space_heater', label: 'Space heater' },
          { value: 'ducted_heater', label: 'Ducted heater' },
          { value: 'water_heater', label: 'Water heater' },
          { value: 'cooktop', label: 'Cooktop / oven' },
          { value: 'log_fire', label: 'Decorative log fire' },
          { value: 'other', label: 'Other' },
        ],
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Lounge' },
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      {
        key: 'flueType',
        type: 'select',
        label: 'Flue',
        options: [
          { value: 'open_flued', label: 'Open flued' },
          { value: 'room_sealed', label: 'Room sealed' },
          { value: 'flueless', label: 'Flueless' },
          { value: 'outdoor', label: 'Outdoor' },
        ],
      },
    ],
  },
  {
    key: 'readings',
    title: 'Readings & Result',
    columns: 3,
    fields: [
      {
        key: 'operatingPressure',
        type: 'number',
        label: 'Operating pressure',
        suffix: 'kPa',
        validation: { min: 0 },
      },
      {
        key: 'coReading',
        type: 'number',
        label: 'CO in room during operation',
        suffix: 'ppm',
        helpText: 'Any rise above the background level needs investigation',
        validation: { min: 0 },
      },
      {
        key: 'serviceResult',
        type: 'select',
        label: 'Result',
        options: [
          { value: 'safe', label: 'Serviced — safe to use' },
          { value: 'repaired', label: 'Repaired — safe to use' },
          { value: 'disconnected', label: 'Unsafe — disconnected' },
        ],
        validation: { required: true },
      },
    ],
  },
];

const gasfitter: LicensedWorker = {
  trade: 'Gasfitter',
  prefix: 'engineer',
  licenceLabel: 'Gasfitting licence number',
};

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Occupant',
    content: [
      siteSection(auAddressFields, 'Property Address'),
      {
        kind: 'section',
        key: 'people',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Customer / occupant' },
          { key: 'landlordName', type: 'text', label: 'Owner / landlord' },
        ],
      },
    ],
  },
  {
    key: 'appliances',
    label: 'Appliances',
    title: 'Appliances Serviced',
    content: [
      {
        kind: 'repeating',
        key: 'appliances',
        itemLabel: 'Appliance',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 10,
        defaultItem: blankItem(applianceSections),
        sections: applianceSections,
      },
    ],
  },
  {
    key: 'safetyChecks',
    label: 'Safety Checks',
    title: 'Installation Safety Checks',
    content: [
      {
        kind: 'section',
        key: 'checks',
        columns: 2,
        fields: [
          select('gasTightness', 'Gas tightness of the installation', passFailOptions, required),
          select('ventilationAdequate', 'Ventilation adequate', yesNoOptions, required),
          select('flueCondition', 'Flue condition and clearances', satisfactoryNaOptions),
          select('applianceDisconnected', 'Any appliance disconnected as unsafe', yesNoOptions, {
            defaultValue: 'no',
          }),
          {
            key: 'defectsFound',
            type: 'textarea',
            label: 'Defects found and action taken',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  licensedDeclarationStep(gasfitter, [workDate('serviceDate', 'Date of service')]),
];

const schema: FormSchema = {
  typeCode: 'GS-03',
  country: 'AU',
  title: 'Gas Appliance Service Certificate',
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'Gas Safety Check Requirements',
    items: [
      { label: 'Property address recorded', field: 'addressLine1' },
      { label: 'Every appliance serviced recorded', field: 'appliances' },
      { label: 'Gas tightness result recorded', field: 'gasTightness' },
      { label: 'Ventilation assessed', field: 'ventilationAdequate' },
      { label: 'Gasfitting licence number recorded', field: 'licenceNumber' },
      { label: 'Signed by the licensed gasfitter', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Gas Appliance Service Certificate',
    subtitle: 'Gas safety check and service — AS/NZS 5601.1 and manufacturer instructions',
    coverFields: [
      { key: 'addressLine1', label: 'Property address' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'landlordName', label: 'Owner / landlord' },
      { key: 'serviceDate', label: 'Date of service', format: 'date' },
    ],
    disclaimer:
      'Rented homes in Victoria need a gas safety check at least every two years; keep this certificate for the tenancy records.',
    signatures: [signerOnPdf(licensedSigner(gasfitter))],
  }),
};

export default schema;
