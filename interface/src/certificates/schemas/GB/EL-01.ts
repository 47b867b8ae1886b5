import type { FieldOption, FormSchema, ItemDefaults, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import {
  correctIncorrectOptions,
  earthingArrangementOptions,
  editionField,
  electricalContractorFields,
  electricalDisclaimer,
  insulationTestVoltageOptions,
  protectiveDeviceTypeOptions,
  rcdTripTimeWarnings,
  rcdTypeOptions,
  testInstrumentFields,
} from '../shared/electrical-parts';
import { radioGroup, required, select, workDate, yesNoNa } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { addressFields } from '../shared/property';

const construction = issuerSigner('Construction', 'constructor', {
  signatureLabel: 'Constructor signature',
  dateLabel: 'Date',
});
const inspector = issuerSigner('Inspection & Testing', 'inspector', {
  additionalInfo: [{ key: 'inspectorQualifications', label: 'Qualifications' }],
  signatureLabel: 'Inspector signature',
  dateLabel: 'Date',
});

const limitationSections: readonly Section[] = [
  {
    key: 'limitationFields',
    columns: 2,
    fields: [
      {
        key: 'limitation',
        type: 'text',
        label: 'Limitation of the inspection and testing',
        validation: { required: true },
      },
      { key: 'agreedWith', type: 'text', label: 'Agreed with' },
    ],
  },
];

const departureSections: readonly Section[] = [
  {
    key: 'departureFields',
    columns: 2,
    fields: [
      {
        key: 'regulation',
        type: 'text',
        label: 'Regulation departed from',
        placeholder: 'e.g. 522.6.202',
      },
      {
        key: 'departure',
        type: 'textarea',
        label: 'Departure and the safety it still gives (120.3, 133.1.3, 133.5)',
        validation: { required: true },
      },
    ],
  },
];

const bondingSections: readonly Section[] = [
  {
    key: 'bondingFields',
    columns: 3,
    fields: [
      {
        key: 'service',
        type: 'select',
        label: 'Extraneous-conductive-part',
        options: [
          { value: 'water', label: 'Water installation pipes' },
          { value: 'gas', label: 'Gas installation pipes' },
          { value: 'oil', label: 'Oil installation pipes' },
          { value: 'structural_steel', label: 'Structural steel' },
          { value: 'lightning_protection', label: 'Lightning protection' },
          { value: 'other', label: 'Other' },
        ],
        validation: { required: true },
      },
      {
        key: 'location',
        type: 'text',
        label: 'Point of connection',
        placeholder: 'e.g. Within 600 mm of meter',
      },
      yesNoNa('verified', 'Connection verified'),
    ],
  },
];

const inspectionStatusOptions: readonly FieldOption[] = [
  { value: 'acceptable', label: 'Acceptable' },
  { value: 'na', label: 'N/A' },
  { value: 'lim', label: 'Limitation' },
];

const inspectionItemSections: readonly Section[] = [
  {
    key: 'inspectionFields',
    columns: 3,
    fields: [
      { key: 'code', type: 'text', label: 'Item' },
      { key: 'description', type: 'text', label: 'Inspection', colSpan: 2 },
      radioGroup('status', 'Outcome', inspectionStatusOptions, required),
      { key: 'notes', type: 'text', label: 'Comment', colSpan: 2 },
    ],
  },
];

// The schedule of inspections for new work, in the order of the BS 7671 model form; a new
// installation cannot be certified with a failed item, so the outcomes are only acceptable,
// not applicable or limited.
const inspectionSchedule: readonly (readonly [code: string, description: string])[] = [
  ['1.1', 'Service cable, service head, meter tails and metering equipment (visual only)'],
  ['1.2', 'Means of isolation of the supply provided and accessible (462.1.201)'],
  ['2.1', 'Arrangements for alternative or parallel sources of supply (551.6, 551.7)'],
  ['3.1', 'Presence and adequacy of the earthing conductor (542.1.2.1, 542.3)'],
  ['3.2', 'Presence and adequacy of main protective bonding conductors (411.3.1.2, 544.1)'],
  ['3.3', 'Earthing and bonding connections accessible (543.3.2)'],
  ['3.4', 'Earthing and bonding labels at all appropriate locations (514.13)'],
  ['4.1', 'Basic protection: insulation of live parts, barriers and enclosures (416.1, 416.2)'],
  ['5.1', 'Additional protection by 30 mA RCD for socket-outlets up to 32 A (411.3.3)'],
  [
    '5.2',
    'Additional protection by 30 mA RCD for cables concealed in walls (522.6.202, 522.6.203)',
  ],
  ['5.3', 'Supplementary bonding where required (415.2, 701.415.2)'],
  ['6.1', 'SELV, PELV, double insulation or electrical separation where used (412, 413, 414)'],
  ['7.1', 'Working space and access to switchgear adequate (132.12, 513.1)'],
  ['7.2', 'Security of fixing and condition of enclosures, IP rating maintained (416.2, 512.2)'],
  ['7.3', 'Presence and operation of the main switch (462.1.201, 537.1.4)'],
  ['7.4', 'Manual operation of circuit-breakers and RCDs proves disconnection (643.10)'],
  ['7.5', 'Circuit charts, diagrams and schedules provided (514.9)'],
  ['7.6', 'RCD test notice and other warning notices fitted (514.10 to 514.15)'],
  ['7.7', 'Protective devices of the correct type and rating and compatible (411.3.2, 432, 433)'],
  ['7.8', 'Single-pole devices in line conductors only (132.14.1, 530.3.3)'],
  ['7.9', 'Conductors correctly located in terminals, tight and secure (526.1)'],
  ['7.10', 'Surge protective devices provided where required (443.4, 534)'],
  ['8.1', 'Identification of conductors (514.3.1)'],
  ['8.2', 'Cables supported, routed in prescribed zones and protected (522.6, 522.8)'],
  ['8.3', 'Fire barriers, seals and protection against thermal effects (527.2, Chapter 42)'],
  ['8.4', 'Segregation of Band I, Band II and non-electrical services (528.1, 528.3)'],
  ['9.1', 'Isolation, switching for mechanical maintenance and emergency switching (537)'],
  ['10.1', 'Current-using equipment and special installations or locations (Part 7)'],
];

const initialInspectionItems: readonly ItemDefaults[] = inspectionSchedule.map(
  ([code, description]) => ({ code, description }),
);

const wiringTypeOptions: readonly FieldOption[] = [
  { value: 'A', label: 'A — Thermoplastic insulated and sheathed' },
  { value: 'B', label: 'B — Thermoplastic cables in metallic conduit' },
  { value: 'C', label: 'C — Thermoplastic cables in non-metallic conduit' },
  { value: 'D', label: 'D — Thermoplastic cables in metallic trunking' },
  { value: 'E', label: 'E — Thermoplastic cables in non-metallic trunking' },
  { value: 'F', label: 'F — Thermoplastic SWA' },
  { value: 'G', label: 'G — Thermosetting SWA' },
  { value: 'H', label: 'H — Mineral-insulated' },
  { value: 'O', label: 'O — Other' },
];

const ohms = { suffix: 'Ω', validation: { min: 0 } } as const;
const megohms = {
  suffix: 'MΩ',
  validation: { min: 0 },
  helpText: 'Enter 999 for readings above the instrument range',
} as const;

const circuitSections: readonly Section[] = [
  {
    key: 'circuitDetails',
    title: 'Circuit Details',
    columns: 3,
    fields: [
      { key: 'circuitNumber', type: 'text', label: 'Circuit number', placeholder: '1' },
      {
        key: 'designation',
        type: 'text',
        label: 'Circuit description',
        placeholder: 'e.g. Kitchen sockets',
        validation: { required: true },
      },
      select('wiringType', 'Type of wiring', wiringTypeOptions),
      {
        key: 'referenceMethod',
        type: 'text',
        label: 'Reference method',
        placeholder: 'e.g. 100, C',
      },
      {
        key: 'numberOfPoints',
        type: 'number',
        label: 'Number of points served',
        validation: { min: 0 },
      },
      {
        key: 'liveCsa',
        type: 'number',
        label: 'Live conductor csa',
        suffix: 'mm²',
        validation: { min: 0 },
      },
      {
        key: 'cpcCsa',
        type: 'number',
        label: 'CPC csa',
        suffix: 'mm²',
        validation: { min: 0 },
      },
      {
        key: 'maxDisconnectTime',
        type: 'select',
        label: 'Max. disconnection time (411.3.2)',
        options: [
          { value: '0.2', label: '0.2 s' },
          { value: '0.4', label: '0.4 s' },
          { value: '1', label: '1 s' },
          { value: '5', label: '5 s' },
        ],
      },
    ],
  },
  {
    key: 'circuitProtection',
    title: 'Protective Devices',
    columns: 3,
    fields: [
      { key: 'ocpdBsEn', type: 'text', label: 'Device BS (EN)', placeholder: 'e.g. 61009' },
      select('ocpdType', 'Device type', protectiveDeviceTypeOptions),
      {
        key: 'ocpdRating',
        type: 'number',
        label: 'Rating',
        suffix: 'A',
        validation: { min: 0 },
      },
      {
        key: 'breakingCapacity',
        type: 'number',
        label: 'Breaking capacity',
        suffix: 'kA',
        validation: { min: 0 },
      },
      select('rcdType', 'RCD type', rcdTypeOptions),
      {
        key: 'rcdIdn',
        type: 'number',
        label: 'RCD IΔn',
        suffix: 'mA',
        validation: { min: 0 },
      },
      {
        key: 'maxZs',
        type: 'number',
        label: 'Max. permitted Zs',
        helpText: 'From the BS 7671 tables for the device, corrected to 80% for test temperature',
        ...ohms,
      },
    ],
  },
  {
    key: 'ringContinuity',
    title: 'Ring Final Circuit Continuity (ring circuits only)',
    columns: 3,
    fields: [
      { key: 'ringR1', type: 'number', label: 'r1 (line)', ...ohms },
      { key: 'ringRn', type: 'number', label: 'rn (neutral)', ...ohms },
      { key: 'ringR2', type: 'number', label: 'r2 (cpc)', ...ohms },
    ],
  },
  {
    key: 'circuitTests',
    title: 'Test Results',
    columns: 3,
    fields: [
      { key: 'r1r2', type: 'number', label: 'R1 + R2', ...ohms },
      { key: 'r2', type: 'number', label: 'R2', ...ohms },
      select('irTestVoltage', 'Insulation test voltage', insulationTestVoltageOptions),
      { key: 'irLiveLive', type: 'number', label: 'Insulation resistance L-L', ...megohms },
      { key: 'irLiveEarth', type: 'number', label: 'Insulation resistance L-E', ...megohms },
      radioGroup('polarity', 'Polarity', correctIncorrectOptions),
      { key: 'zs', type: 'number', label: 'Max. measured Zs', ...ohms },
    ],
  },
  {
    key: 'circuitRcdTests',
    title: 'RCD and AFDD',
    columns: 3,
    fields: [
      {
        key: 'rcdX1ms',
        type: 'number',
        label: 'RCD time at IΔn',
        suffix: 'ms',
        validation: { min: 0 },
      },
      {
        key: 'rcdX5ms',
        type: 'number',
        label: 'RCD time at 5 × IΔn',
        suffix: 'ms',
        validation: { min: 0 },
      },
      select('rcdTestButton', 'RCD test button', passFailNaOptions),
      select('afddTestButton', 'AFDD test button', passFailNaOptions),
      { key: 'remarks', type: 'text', label: 'Remarks', colSpan: 2 },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate Details',
    content: [
      {
        kind: 'section',
        key: 'certificateDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. EIC-2025-001'),
          workDate('issueDate', 'Date of issue'),
          editionField,
          {
            key: 'natureOfWork',
            type: 'radio-group',
            label: 'The installation is',
            options: [
              { value: 'new_installation', label: 'New installation' },
              { value: 'addition', label: 'Addition to an existing installation' },
              { value: 'alteration', label: 'Alteration to an existing installation' },
            ],
            validation: { required: true },
          },
          {
            key: 'installationDescription',
            type: 'textarea',
            label: 'Description of the installation',
            colSpan: 2,
          },
          {
            key: 'extentOfWork',
            type: 'textarea',
            label: 'Extent of the installation covered by this certificate',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Client, Installation Address, Limitations & Departures',
    content: [
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'clientAddress', type: 'textarea', label: 'Client address' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
        ],
      },
      {
        kind: 'section',
        key: 'installationAddress',
        title: 'Installation Address',
        columns: 2,
        fields: addressFields,
      },
      {
        kind: 'section',
        key: 'premises',
        title: 'Premises',
        columns: 2,
        fields: [
          {
            key: 'premisesType',
            type: 'select',
            label: 'Type of premises',
            options: [
              { value: 'domestic', label: 'Domestic' },
              { value: 'commercial', label: 'Commercial' },
              { value: 'industrial', label: 'Industrial' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'commentsOnExisting',
            type: 'textarea',
            label: 'Comments on the existing installation (644.1.2)',
            helpText: 'Defects found in the existing installation that the new work relies on',
            visibleWhen: { field: 'natureOfWork', op: 'in', value: ['addition', 'alteration'] },
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'limitations',
        itemLabel: 'Limitation',
        titleTemplate: 'Limitation {index}',
        minItems: 0,
        maxItems: 10,
        defaultItem: blankItem(limitationSections),
        sections: limitationSections,
      },
      {
        kind: 'repeating',
        key: 'departures',
        itemLabel: 'Departure',
        titleTemplate: 'Departure from {regulation}',
        minItems: 0,
        maxItems: 10,
        defaultItem: blankItem(departureSections),
        sections: departureSections,
      },
      {
        kind: 'section',
        key: 'permittedExceptions',
        title: 'Permitted Exceptions',
        fields: [
          {
            key: 'riskAssessmentAttached',
            type: 'checkbox',
            label:
              'A risk assessment is attached for every socket-outlet left without RCD protection (411.3.3)',
          },
        ],
      },
    ],
  },
  {
    key: 'supply',
    label: 'Supply',
    title: 'Supply Characteristics',
    content: [
      {
        kind: 'section',
        key: 'supplyCharacteristics',
        columns: 2,
        fields: [
          select(
            'earthingArrangement',
            'System type (earthing arrangement)',
            earthingArrangementOptions,
            required,
          ),
          {
            key: 'liveConductors',
            type: 'select',
            label: 'Number and type of live conductors',
            options: [
              { value: 'ac_1ph_2w', label: 'AC single-phase, 2-wire' },
              { value: 'ac_2ph_3w', label: 'AC two-phase, 3-wire' },
              { value: 'ac_3ph_3w', label: 'AC three-phase, 3-wire' },
              { value: 'ac_3ph_4w', label: 'AC three-phase, 4-wire' },
              { value: 'dc', label: 'DC' },
            ],
          },
          {
            key: 'nominalVoltage',
            type: 'number',
            label: 'Nominal voltage U0',
            suffix: 'V',
            defaultValue: '230',
            validation: { min: 0 },
          },
          {
            key: 'nominalFrequency',
            type: 'number',
            label: 'Nominal frequency',
            suffix: 'Hz',
            defaultValue: '50',
            validation: { min: 0 },
          },
          {
            key: 'pfc',
            type: 'number',
            label: 'Prospective fault current Ipf',
            suffix: 'kA',
            helpText: 'The greater of the prospective short-circuit and earth fault currents',
            validation: { required: true, min: 0 },
          },
          {
            key: 'ze',
            type: 'number',
            label: 'External earth fault loop impedance Ze',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          {
            key: 'supplyDeviceBsEn',
            type: 'text',
            label: 'Supply protective device BS (EN)',
            placeholder: 'e.g. BS 88-3',
          },
          { key: 'supplyDeviceType', type: 'text', label: 'Supply protective device type' },
          {
            key: 'supplyDeviceRating',
            type: 'number',
            label: 'Supply protective device rating',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'additionalSources',
            type: 'text',
            label: 'Other sources of supply',
            placeholder: 'e.g. Solar PV, battery storage, generator',
          },
          {
            key: 'supplyPolarityConfirmed',
            type: 'checkbox',
            label: 'Polarity of the supply confirmed',
          },
        ],
      },
    ],
  },
  {
    key: 'earthing',
    label: 'Earthing',
    title: 'Earthing & Protective Bonding',
    content: [
      {
        kind: 'section',
        key: 'meansOfEarthingSection',
        title: 'Means of Earthing',
        columns: 2,
        fields: [
          {
            key: 'meansOfEarthing',
            type: 'radio-group',
            label: 'Means of earthing',
            options: [
              { value: 'distributor', label: "Distributor's facility" },
              { value: 'electrode', label: 'Installation earth electrode' },
            ],
            validation: { required: true },
          },
          {
            key: 'maxDemand',
            type: 'number',
            label: 'Maximum demand (load)',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'electrodeType',
            type: 'text',
            label: 'Electrode type',
            placeholder: 'e.g. Rod, tape, plate',
            visibleWhen: { field: 'meansOfEarthing', op: 'eq', value: 'electrode' },
          },
          {
            key: 'electrodeLocation',
            type: 'text',
            label: 'Electrode location',
            visibleWhen: { field: 'meansOfEarthing', op: 'eq', value: 'electrode' },
          },
          {
            key: 'electrodeResistance',
            type: 'number',
            label: 'Electrode resistance to earth RA',
            suffix: 'Ω',
            helpText: 'Above 200 Ω may not be stable (GN3)',
            validation: { min: 0 },
            visibleWhen: { field: 'meansOfEarthing', op: 'eq', value: 'electrode' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'conductors',
        title: 'Earthing and Main Protective Bonding Conductors',
        columns: 2,
        fields: [
          {
            key: 'earthingConductorMaterial',
            type: 'select',
            label: 'Earthing conductor material',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'aluminium', label: 'Aluminium' },
              { value: 'steel', label: 'Steel' },
            ],
          },
          {
            key: 'earthingConductorCsa',
            type: 'number',
            label: 'Earthing conductor csa',
            suffix: 'mm²',
            validation: { min: 0 },
          },
          {
            key: 'earthingConductorVerified',
            type: 'checkbox',
            label: 'Earthing conductor connection and continuity verified',
          },
          {
            key: 'bondingConductorMaterial',
            type: 'select',
            label: 'Main bonding conductor material',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'aluminium', label: 'Aluminium' },
            ],
          },
          {
            key: 'bondingConductorCsa',
            type: 'number',
            label: 'Main bonding conductor csa',
            suffix: 'mm²',
            helpText: 'At least 10 mm² copper on a PME supply (544.1.1)',
            validation: { min: 0 },
          },
          {
            key: 'bondingVerified',
            type: 'checkbox',
            label: 'Main bonding connections and continuity verified',
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'mainBonding',
        itemLabel: 'Bonding connection',
        titleTemplate: 'Bonding to {service}',
        minItems: 0,
        maxItems: 10,
        defaultItem: blankItem(bondingSections),
        sections: bondingSections,
      },
    ],
  },
  {
    key: 'distribution',
    label: 'Distribution',
    title: 'Main Switch & Distribution Board',
    content: [
      {
        kind: 'section',
        key: 'mainSwitch',
        title: 'Main Switch / Switch-Fuse / Circuit-Breaker / RCD',
        columns: 3,
        fields: [
          { key: 'mainSwitchLocation', type: 'text', label: 'Location' },
          { key: 'mainSwitchBsEn', type: 'text', label: 'BS (EN)', placeholder: 'e.g. 60947-3' },
          {
            key: 'mainSwitchPoles',
            type: 'select',
            label: 'Number of poles',
            options: [
              { value: '1', label: '1' },
              { value: '2', label: '2' },
              { value: '3', label: '3' },
              { value: '4', label: '4' },
            ],
          },
          {
            key: 'mainSwitchCurrentRating',
            type: 'number',
            label: 'Current rating',
            suffix: 'A',
            validation: { required: true, min: 0 },
          },
          {
            key: 'mainSwitchDeviceRating',
            type: 'number',
            label: 'Fuse / device rating or setting',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'mainSwitchVoltageRating',
            type: 'number',
            label: 'Voltage rating',
            suffix: 'V',
            validation: { min: 0 },
          },
          {
            key: 'mainSwitchRcdIdn',
            type: 'number',
            label: 'RCD operating current IΔn (if RCD)',
            suffix: 'mA',
            validation: { min: 0 },
          },
          {
            key: 'mainSwitchRcdDelay',
            type: 'number',
            label: 'RCD rated time delay',
            suffix: 'ms',
            validation: { min: 0 },
          },
          {
            key: 'mainSwitchRcdTime',
            type: 'number',
            label: 'RCD measured operating time',
            suffix: 'ms',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'distributionBoard',
        title: 'Distribution Board',
        columns: 3,
        fields: [
          {
            key: 'dbDesignation',
            type: 'text',
            label: 'Board designation',
            placeholder: 'e.g. DB1',
          },
          { key: 'dbLocation', type: 'text', label: 'Board location' },
          { key: 'dbSuppliedFrom', type: 'text', label: 'Supplied from', placeholder: 'Origin' },
          {
            key: 'spdType',
            type: 'select',
            label: 'SPD type',
            options: [
              { value: 'type1', label: 'Type 1' },
              { value: 'type1_2', label: 'Type 1+2' },
              { value: 'type2', label: 'Type 2' },
              { value: 'type3', label: 'Type 3' },
              { value: 'none', label: 'None fitted' },
            ],
          },
          {
            key: 'zdb',
            type: 'number',
            label: 'Zs at the board',
            suffix: 'Ω',
            validation: { min: 0 },
          },
          {
            key: 'ipfDb',
            type: 'number',
            label: 'Ipf at the board',
            suffix: 'kA',
            validation: { min: 0 },
          },
          {
            key: 'dbPolarityConfirmed',
            type: 'checkbox',
            label: 'Polarity at the board confirmed',
          },
          {
            key: 'phaseSequenceConfirmed',
            type: 'checkbox',
            label: 'Phase sequence confirmed',
            visibleWhen: { field: 'liveConductors', op: 'in', value: ['ac_3ph_3w', 'ac_3ph_4w'] },
          },
        ],
      },
    ],
  },
  {
    key: 'inspections',
    label: 'Inspections',
    title: 'Schedule of Inspections',
    content: [
      {
        kind: 'repeating',
        key: 'inspectionItems',
        itemLabel: 'Inspection item',
        titleTemplate: '{code} {description}',
        minItems: 1,
        maxItems: 50,
        defaultItem: blankItem(inspectionItemSections),
        initialItems: initialInspectionItems,
        sections: inspectionItemSections,
      },
    ],
  },
  {
    key: 'circuits',
    label: 'Circuits',
    title: 'Schedule of Circuit Details & Test Results',
    content: [
      {
        kind: 'section',
        key: 'testInstruments',
        title: 'Test Instruments',
        columns: 2,
        fields: [
          ...testInstrumentFields({
            label: 'Multifunction instrument (make / model)',
            placeholder: 'e.g. Megger MFT1741',
            required: true,
          }),
          {
            key: 'electrodeTesterSerial',
            type: 'text',
            label: 'Earth electrode tester serial number',
            visibleWhen: { field: 'meansOfEarthing', op: 'eq', value: 'electrode' },
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'circuits',
        itemLabel: 'Circuit',
        titleTemplate: 'Circuit {circuitNumber}: {designation}',
        minItems: 1,
        maxItems: 64,
        defaultItem: blankItem(circuitSections, { irTestVoltage: '500' }),
        sections: circuitSections,
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Declarations & Signatures',
    content: [
      {
        kind: 'section',
        key: 'designDeclaration',
        title: 'Design',
        columns: 2,
        fields: [
          {
            key: 'designInfo',
            type: 'info',
            label:
              'I being the person responsible for the design of the electrical installation, particulars of which are described above, having exercised reasonable skill and care when carrying out the design, hereby CERTIFY that the design work for which I have been responsible is to the best of my knowledge and belief in accordance with BS 7671, amended to the date stated, except for the departures, if any, detailed above.',
          },
          { key: 'designerName', type: 'text', label: 'Designer name' },
          ...signatureWithDate({
            signatureKey: 'designerSignature',
            signatureLabel: 'Designer signature',
            dateKey: 'designerSignatureDate',
            required: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'constructionDeclaration',
        title: 'Construction',
        columns: 2,
        fields: [
          { key: 'constructorName', type: 'text', label: 'Constructor name' },
          ...signerFields(construction),
        ],
      },
      {
        kind: 'section',
        key: 'inspectionDeclaration',
        title: 'Inspection & Testing',
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Inspector name',
            validation: { required: true },
          },
          { key: 'inspectorQualifications', type: 'text', label: 'Qualifications' },
          ...signerFields(inspector),
        ],
      },
      {
        kind: 'section',
        key: 'contractor',
        title: 'Contractor',
        columns: 2,
        fields: electricalContractorFields,
      },
      {
        kind: 'section',
        key: 'nextInspection',
        title: 'Next Inspection',
        columns: 2,
        fields: [
          {
            key: 'nextInspectionYears',
            type: 'number',
            label: 'Recommended interval to the first periodic inspection',
            suffix: 'years',
            helpText: 'Typically 10 years for an owner-occupied home, 5 for rented or commercial',
            validation: { min: 0, max: 10 },
          },
          {
            key: 'compliesBS7671',
            type: 'checkbox',
            label: 'The installation complies with BS 7671 except for the departures listed',
          },
        ],
      },
    ],
  },
];

const title = 'Electrical Installation Certificate';

const schema: FormSchema = {
  typeCode: 'EL-01',
  country: 'GB',
  title: 'Electrical Installation Certificate (EIC)',
  version: 2,
  issueDateField: 'issueDate',
  steps,
  complianceChecklist: {
    title: 'EIC Compliance Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Nature of the work stated', field: 'natureOfWork' },
      { label: 'Extent of the installation covered described', field: 'extentOfWork' },
      { label: 'Client named', field: 'clientName' },
      { label: 'System type (earthing arrangement) recorded', field: 'earthingArrangement' },
      { label: 'External earth fault loop impedance Ze recorded', field: 'ze' },
      { label: 'Prospective fault current recorded', field: 'pfc' },
      tickedCheck('Supply polarity confirmed', 'supplyPolarityConfirmed'),
      { label: 'Means of earthing stated', field: 'meansOfEarthing' },
      tickedCheck('Earthing conductor verified', 'earthingConductorVerified'),
      tickedCheck('Main protective bonding verified', 'bondingVerified'),
      { label: 'Main switch rating recorded', field: 'mainSwitchCurrentRating' },
      { label: 'Schedule of inspections completed', field: 'inspectionItems' },
      { label: 'Schedule of test results completed', field: 'circuits' },
      { label: 'Test instrument recorded', field: 'testInstrument' },
      { label: 'Design signed', field: 'designerSignature' },
      { label: 'Construction signed', field: 'constructorSignature' },
      { label: 'Inspection and testing signed', field: 'inspectorSignature' },
      tickedCheck('Compliance with BS 7671 declared', 'compliesBS7671'),
    ],
  },
  warnings: [
    {
      field: 'zs',
      op: 'gt',
      compareField: 'maxZs',
      repeatKey: 'circuits',
      message: 'Measured Zs exceeds the maximum permitted Zs',
    },
    ...rcdTripTimeWarnings('circuits'),
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'BS 7671:2018+A2:2022 — Requirements for Electrical Installations',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'issueDate', label: 'Date of Issue', format: 'date' },
      { key: 'natureOfWork', label: 'Nature of Work', format: 'enum' },
      { key: 'addressLine1', label: 'Installation Address' },
      { key: 'postcode', label: 'Postcode' },
      { key: 'clientName', label: 'Client' },
      { key: 'orgName', label: 'Contractor' },
      { key: 'orgScheme', label: 'Scheme', format: 'enum' },
    ],
    disclaimer: electricalDisclaimer,
    signatures: [
      {
        label: 'Design',
        signatureKey: 'designerSignature',
        nameKey: 'designerName',
        dateKey: 'designerSignatureDate',
      },
      signerOnPdf(construction),
      signerOnPdf(inspector),
    ],
    signaturesTitle: 'Declarations & Signatures',
  }),
};

export default schema;
