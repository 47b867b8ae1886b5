import type { FormSchema, Section, Step } from '../../schema/types';
import { passedOrNaCheck, yesCheck } from '../shared/checks';
import { signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  licensedElectrician,
  licenseFields,
  usAddressFields,
} from '../shared/world-parts';

const contractor = licensedElectrician('contractor');

const circuitSections: readonly Section[] = [
  {
    key: 'circuit',
    columns: 3,
    fields: [
      { key: 'circuitNumber', type: 'text', label: 'Circuit no.', placeholder: '1, 3' },
      {
        key: 'description',
        type: 'text',
        label: 'Load served',
        placeholder: 'e.g. Kitchen countertop receptacles',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'breakerRating',
        type: 'number',
        label: 'Breaker rating',
        suffix: 'A',
        validation: { min: 0 },
      },
      {
        key: 'breakerType',
        type: 'select',
        label: 'Breaker type',
        options: [
          { value: 'standard', label: 'Standard' },
          { value: 'afci', label: 'AFCI' },
          { value: 'gfci', label: 'GFCI' },
          { value: 'dual_function', label: 'Dual function AFCI/GFCI' },
        ],
      },
      { key: 'wireSize', type: 'text', label: 'Conductor size', placeholder: 'e.g. 12 AWG' },
      {
        key: 'wireMaterial',
        type: 'select',
        label: 'Conductor material',
        options: [
          { value: 'copper', label: 'Copper' },
          { value: 'aluminum', label: 'Aluminum' },
        ],
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property, Customer & Permit',
    content: [
      siteSection(usAddressFields, 'Job Site'),
      {
        kind: 'section',
        key: 'customer',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Customer name',
            validation: { required: true },
          },
          {
            key: 'permitNumber',
            type: 'text',
            label: 'Electrical permit number',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'panel',
    label: 'Panel Details',
    title: 'Panelboard Replaced',
    content: [
      {
        kind: 'section',
        key: 'removed',
        title: 'Panel Removed',
        columns: 2,
        fields: [
          {
            key: 'oldPanelMake',
            type: 'text',
            label: 'Make of panel removed',
            placeholder: 'e.g. Federal Pacific Stab-Lok',
          },
          {
            key: 'replacementReason',
            type: 'select',
            label: 'Reason for replacement',
            options: [
              { value: 'recalled_hazard', label: 'Known hazardous or obsolete equipment' },
              { value: 'capacity', label: 'Insufficient capacity or spaces' },
              { value: 'damage', label: 'Damage, corrosion or overheating' },
              { value: 'insurance', label: 'Insurer or inspector requirement' },
              { value: 'renovation', label: 'Renovation' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'installed',
        title: 'New Panel',
        columns: 2,
        fields: [
          { key: 'newPanelMake', type: 'text', label: 'Make', validation: { required: true } },
          { key: 'newPanelModel', type: 'text', label: 'Model / catalog number' },
          {
            key: 'busRating',
            type: 'number',
            label: 'Bus rating',
            suffix: 'A',
            validation: { required: true, min: 0 },
          },
          {
            key: 'mainBreakerRating',
            type: 'number',
            label: 'Main breaker rating',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'spaces',
            type: 'number',
            label: 'Circuit spaces',
            validation: { min: 0, max: 84 },
          },
          {
            key: 'aicRating',
            type: 'number',
            label: 'Short-circuit current rating',
            suffix: 'kA',
            helpText: 'Not less than the available fault current (110.9, 110.10)',
            validation: { min: 0 },
          },
          { key: 'panelLocation', type: 'text', label: 'Location', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'circuits',
    label: 'Circuit Schedule',
    title: 'Circuit Schedule',
    content: [
      {
        kind: 'repeating',
        key: 'circuits',
        itemLabel: 'Circuit',
        titleTemplate: 'Circuit {circuitNumber}: {description}',
        minItems: 1,
        maxItems: 84,
        defaultItem: blankItem(circuitSections, {
          breakerType: 'standard',
          wireMaterial: 'copper',
        }),
        sections: circuitSections,
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Verification & Testing',
    content: [
      {
        kind: 'section',
        key: 'checks',
        columns: 2,
        fields: [
          {
            key: 'workingClearance',
            type: 'select',
            label: 'Working space maintained (110.26)',
            helpText: '30 in wide, 36 in deep, 6.5 ft headroom',
            options: yesNoOptions,
            validation: { required: true },
          },
          select('circuitDirectory', 'Circuit directory completed (408.4)', yesNoOptions, required),
          select(
            'torqueVerified',
            'Terminations torqued to listing (110.14(D))',
            yesNoOptions,
            required,
          ),
          select(
            'groundingBondingVerified',
            'Grounding and bonding verified',
            yesNoOptions,
            required,
          ),
          {
            key: 'neutralGroundSeparation',
            type: 'select',
            label: 'Neutrals isolated from ground (feeder panel)',
            helpText: 'Only at a panel fed from another service disconnect (250.24(A)(5))',
            options: yesNoNaOptions,
          },
          select('afciGfciTested', 'AFCI and GFCI devices tested', passFailNaOptions),
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Contractor Declaration & Customer Acceptance',
    content: [
      {
        kind: 'section',
        key: 'contractor',
        title: 'Licensed Electrician',
        columns: 2,
        fields: [
          workDate('completionDate', 'Completion date'),
          ...licenseFields(contractor, 'Electrician name', 'Electrical license number'),
          ...signerFields(contractor),
        ],
      },
      customerAcceptanceSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-03',
  country: 'US',
  title: 'Electrical Panel Replacement Certificate',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'NEC Panelboard Requirements',
    items: [
      { label: 'Electrical permit number recorded', field: 'permitNumber' },
      { label: 'Circuit schedule recorded', field: 'circuits' },
      yesCheck('Working space maintained', 'workingClearance'),
      yesCheck('Circuit directory completed', 'circuitDirectory'),
      yesCheck('Terminations torqued to listing', 'torqueVerified'),
      yesCheck('Grounding and bonding verified', 'groundingBondingVerified'),
      passedOrNaCheck('AFCI and GFCI devices tested', 'afciGfciTested'),
      { label: 'Signed by the licensed electrician', field: 'contractorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Electrical Panel Replacement Certificate',
    subtitle: 'NFPA 70 (NEC) Article 408 Panelboards',
    coverFields: [
      { key: 'addressLine1', label: 'Job site' },
      { key: 'city', label: 'City' },
      { key: 'clientName', label: 'Customer' },
      { key: 'permitNumber', label: 'Permit number' },
      { key: 'completionDate', label: 'Completion date', format: 'date' },
    ],
    signatures: [signerOnPdf(contractor), customerAcceptanceSignature],
  }),
};

export default schema;
