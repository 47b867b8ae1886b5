import type { FormSchema, Section, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { declarationNote, type Signer, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';

const engineer: Signer = {
  role: 'Commissioning Engineer',
  nameKey: 'installerName',
  nameLabel: 'Commissioning engineer',
  signatureKey: 'installerSignature',
  dateKey: 'installerSignatureDate',
  required: true,
  dateDefaultsToToday: true,
  additionalInfo: [{ key: 'orgMembershipNo', label: 'Scheme no.' }],
};

const mvhr = { field: 'ventilationSystem', op: 'eq', value: 'system4' } as const;

const roomSections: readonly Section[] = [
  {
    key: 'room',
    title: 'Room',
    columns: 3,
    fields: [
      { key: 'roomName', type: 'text', label: 'Room', validation: { required: true } },
      {
        key: 'roomType',
        type: 'select',
        label: 'Room type',
        options: [
          { value: 'kitchen', label: 'Kitchen' },
          { value: 'utility', label: 'Utility room' },
          { value: 'bathroom', label: 'Bathroom' },
          { value: 'ensuite', label: 'En-suite' },
          { value: 'wc', label: 'Sanitary accommodation (WC)' },
          { value: 'habitable', label: 'Habitable room' },
        ],
      },
      {
        key: 'terminalType',
        type: 'select',
        label: 'Terminal',
        options: [
          { value: 'intermittent_fan', label: 'Intermittent extract fan' },
          { value: 'cooker_hood', label: 'Cooker hood' },
          { value: 'continuous_extract', label: 'Continuous extract terminal' },
          { value: 'mvhr_extract', label: 'MVHR extract' },
          { value: 'mvhr_supply', label: 'MVHR supply' },
          { value: 'passive_stack', label: 'Passive stack' },
        ],
      },
    ],
  },
  {
    key: 'flows',
    title: 'Air Flow',
    columns: 3,
    fields: [
      {
        key: 'designFlow',
        type: 'number',
        label: 'Design continuous rate',
        suffix: 'l/s',
        validation: { min: 0, max: 500 },
      },
      {
        key: 'measuredFlow',
        type: 'number',
        label: 'Measured continuous rate',
        suffix: 'l/s',
        validation: { min: 0, max: 500 },
      },
      {
        key: 'designBoost',
        type: 'number',
        label: 'Design boost / intermittent rate',
        suffix: 'l/s',
        helpText: 'Intermittent minimums: kitchen 30 (hood) or 60, utility 30, bathroom 15, WC 6',
        validation: { min: 0, max: 500 },
      },
      {
        key: 'measuredBoost',
        type: 'number',
        label: 'Measured boost / intermittent rate',
        suffix: 'l/s',
        validation: { min: 0, max: 500 },
      },
      select('result', 'Result', passFailNaOptions),
    ],
  },
];

const steps: Step[] = [
  {
    key: 'dwelling',
    label: 'Dwelling',
    title: 'Dwelling',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        title: 'Certificate',
        columns: 2,
        fields: [certRefField(), workDate('commissioningDate', 'Commissioning date')],
      },
      {
        kind: 'section',
        key: 'dwellingDetails',
        title: 'Dwelling',
        columns: 2,
        fields: [
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'plotNumber', type: 'text', label: 'Plot number' },
          {
            key: 'dwellingType',
            type: 'select',
            label: 'Dwelling type',
            options: [
              { value: 'house', label: 'House' },
              { value: 'bungalow', label: 'Bungalow' },
              { value: 'flat', label: 'Flat' },
              { value: 'maisonette', label: 'Maisonette' },
            ],
          },
          { key: 'clientName', type: 'text', label: 'Builder / client' },
          { key: 'buildingControlBody', type: 'text', label: 'Building control body' },
          {
            key: 'floorArea',
            type: 'number',
            label: 'Total floor area',
            suffix: 'm²',
            validation: { min: 0 },
          },
          {
            key: 'bedrooms',
            type: 'number',
            label: 'Bedrooms',
            validation: { min: 0, max: 20 },
          },
          {
            key: 'wetRooms',
            type: 'number',
            label: 'Wet rooms',
            validation: { min: 0, max: 20 },
          },
        ],
      },
    ],
  },
  {
    key: 'strategy',
    label: 'Strategy',
    title: 'Ventilation Strategy (Approved Document F)',
    content: [
      {
        kind: 'section',
        key: 'system',
        columns: 2,
        fields: [
          {
            key: 'ventilationSystem',
            type: 'select',
            label: 'Ventilation system',
            options: [
              {
                value: 'system1',
                label: 'System 1 — background ventilators and intermittent extract',
              },
              { value: 'system2', label: 'System 2 — passive stack ventilation' },
              { value: 'system3', label: 'System 3 — continuous mechanical extract (MEV)' },
              {
                value: 'system4',
                label: 'System 4 — continuous supply and extract with heat recovery (MVHR)',
              },
            ],
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'wholeDwellingRate',
            type: 'number',
            label: 'Design whole-dwelling ventilation rate',
            suffix: 'l/s',
            validation: { min: 0, max: 1000 },
          },
          {
            key: 'backgroundVentArea',
            type: 'number',
            label: 'Total background ventilator equivalent area',
            suffix: 'mm²',
            validation: { min: 0 },
            visibleWhen: { field: 'ventilationSystem', op: 'eq', value: 'system1' },
          },
          select('purgeVentilation', 'Purge ventilation provided to habitable rooms', yesNoOptions),
          {
            key: 'ductworkType',
            type: 'select',
            label: 'Ductwork',
            options: [
              { value: 'rigid', label: 'Rigid' },
              { value: 'semi_rigid', label: 'Semi-rigid' },
              { value: 'flexible', label: 'Flexible' },
              { value: 'none', label: 'No ductwork (through-wall fans)' },
            ],
          },
          select('ductworkInsulated', 'Ductwork in unheated spaces insulated', yesNoNaOptions),
          { key: 'designReference', type: 'text', label: 'Design document reference' },
        ],
      },
    ],
  },
  {
    key: 'rooms',
    label: 'Results',
    title: 'Measured Air Flow Rates',
    content: [
      {
        kind: 'repeating',
        key: 'roomResults',
        itemLabel: 'Room',
        titleTemplate: '{roomName}',
        minItems: 1,
        maxItems: 30,
        defaultItem: blankItem(roomSections),
        sections: roomSections,
      },
    ],
  },
  {
    key: 'equipment',
    label: 'Equipment',
    title: 'Installed Equipment & Test Instrument',
    content: [
      {
        kind: 'section',
        key: 'unit',
        title: 'Fan or Unit',
        columns: 2,
        fields: [
          { key: 'unitManufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'unitModel', type: 'text', label: 'Model' },
          { key: 'unitSerial', type: 'text', label: 'Serial number' },
          { key: 'unitLocation', type: 'text', label: 'Location' },
          {
            key: 'controlsType',
            type: 'select',
            label: 'Boost control',
            options: [
              { value: 'switch', label: 'Manual switch' },
              { value: 'humidistat', label: 'Humidistat' },
              { value: 'pir', label: 'Presence sensor' },
              { value: 'light_switch', label: 'Light switch with overrun timer' },
              { value: 'none', label: 'None (continuous only)' },
            ],
          },
          select('filterFitted', 'Filters fitted', yesNoNaOptions),
          select('summerBypass', 'Summer bypass operating', yesNoNaOptions, { visibleWhen: mvhr }),
          select('systemBalanced', 'Supply and extract flows balanced', yesNoNaOptions, {
            visibleWhen: mvhr,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'instrument',
        title: 'Flow Measurement Instrument',
        columns: 2,
        fields: [
          {
            key: 'measurementMethod',
            type: 'select',
            label: 'Measured with',
            options: [
              { value: 'powered_hood', label: 'Powered flow hood' },
              { value: 'unpowered_hood', label: 'Unpowered flow hood' },
              { value: 'vane_anemometer', label: 'Vane anemometer with cone' },
            ],
          },
          { key: 'instrumentMake', type: 'text', label: 'Make and model' },
          { key: 'instrumentSerial', type: 'text', label: 'Serial number' },
          { key: 'instrumentCalibrationDate', type: 'date', label: 'Calibration date' },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'company',
        columns: 2,
        fields: [
          { key: 'installerCompany', type: 'text', label: 'Company' },
          { key: 'orgMembershipNo', type: 'text', label: 'Competent person scheme number' },
          {
            key: 'handoverInfo',
            type: 'checkbox',
            label: 'Commissioning record and operating information given to the occupier',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'signature',
        fields: [
          declarationNote(
            'I certify that the ventilation system was commissioned and its air flow rates measured in accordance with Approved Document F, and that a copy of this record has been given to building control.',
          ),
          ...signerFields(engineer),
        ],
      },
    ],
  },
];

const title = 'Ventilation Commissioning Certificate';

const schema: FormSchema = {
  typeCode: 'EN-03',
  country: 'GB',
  title,
  version: 2,
  issueDateField: 'commissioningDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'Approved Document F — Commissioning Requirements',
    items: [
      { label: 'Commissioning date recorded', field: 'commissioningDate' },
      { label: 'Dwelling address recorded', field: 'propertyAddress' },
      { label: 'Ventilation system stated', field: 'ventilationSystem' },
      { label: 'Air flow rates measured', field: 'roomResults' },
      { label: 'Instrument calibration date recorded', field: 'instrumentCalibrationDate' },
      { label: 'Information handed to the occupier', field: 'handoverInfo' },
      { label: 'Commissioning engineer named', field: 'installerName' },
      { label: 'Signed by the commissioning engineer', field: 'installerSignature' },
    ],
  },
  warnings: [
    {
      field: 'measuredFlow',
      op: 'lt',
      compareField: 'designFlow',
      repeatKey: 'roomResults',
      message: 'Measured continuous rate below the design rate',
    },
    {
      field: 'measuredBoost',
      op: 'lt',
      compareField: 'designBoost',
      repeatKey: 'roomResults',
      message: 'Measured boost rate below the design rate',
    },
    {
      field: 'measuredBoost',
      op: 'lt',
      compareField: 'measuredFlow',
      repeatKey: 'roomResults',
      message: 'Boost rate lower than the continuous rate: check the fan speed settings',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Building Regulations Approved Document F — Ventilation',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'commissioningDate', label: 'Commissioning Date', format: 'date' },
      { key: 'propertyAddress', label: 'Dwelling' },
      { key: 'ventilationSystem', label: 'System', format: 'enum' },
    ],
    signatures: [signerOnPdf(engineer)],
  }),
};

export default schema;
