import type { FieldOption, FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { workDate, yesNo, yesNoNa } from '../shared/fields';
import {
  clientRepSigner,
  fireCompanyFields,
  fireDisclaimer,
  premisesFields,
} from '../shared/fire-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields } from '../shared/property';

const extinguisherSchemeOptions: readonly FieldOption[] = [
  { value: 'BAFE SP101', label: 'BAFE SP101' },
  { value: 'FIA member', label: 'FIA member (no certification)' },
  { value: 'NICEIC', label: 'NICEIC' },
  { value: 'NAPIT', label: 'NAPIT' },
  { value: 'ELECSA', label: 'ELECSA' },
  { value: 'OFTEC', label: 'OFTEC' },
  { value: 'Other', label: 'Other' },
  { value: 'None', label: 'None' },
];

const technician = issuerSigner('Service technician', 'technician', {
  additionalInfo: [
    { key: 'technicianQualifications', label: 'Competence' },
    { key: 'orgName', label: 'Company' },
  ],
  signatureLabel: 'Technician signature',
  dateLabel: 'Date',
});
const client = clientRepSigner;

const extinguisherSections: readonly Section[] = [
  {
    key: 'unit',
    title: 'Extinguisher',
    columns: 2,
    fields: [
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Kitchen exit',
        validation: { required: true },
      },
      {
        key: 'extinguisherType',
        type: 'select',
        label: 'Type',
        validation: { required: true },
        options: [
          { value: 'water', label: 'Water' },
          { value: 'water_additive', label: 'Water with additive' },
          { value: 'water_mist', label: 'Water mist' },
          { value: 'foam', label: 'Foam (AFFF)' },
          { value: 'powder_abc', label: 'ABC powder' },
          { value: 'powder_d', label: 'Class D powder' },
          { value: 'co2', label: 'CO₂' },
          { value: 'wet_chemical', label: 'Wet chemical (Class F)' },
        ],
      },
      { key: 'capacity', type: 'text', label: 'Capacity', placeholder: 'e.g. 6 L, 2 kg' },
      { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
      {
        key: 'yearOfManufacture',
        type: 'number',
        label: 'Year of manufacture',
        helpText: 'Decides when the extended service or overhaul falls due',
        validation: { min: 1970, max: 2100 },
      },
    ],
  },
  {
    key: 'work',
    title: 'Service',
    columns: 2,
    fields: [
      {
        key: 'serviceCarriedOut',
        type: 'select',
        label: 'Service carried out',
        options: [
          { value: 'basic', label: 'Basic service' },
          { value: 'extended', label: 'Extended service (discharge test)' },
          { value: 'overhaul', label: 'Overhaul (CO₂ pressure test)' },
          { value: 'recharge', label: 'Recharge after use' },
          { value: 'commissioned', label: 'Commissioned (new unit)' },
          { value: 'replaced', label: 'Replaced' },
        ],
      },
      {
        key: 'result',
        type: 'select',
        label: 'Result',
        options: [
          { value: 'pass', label: 'Serviceable' },
          { value: 'fail', label: 'Failed — action required' },
          { value: 'condemned', label: 'Condemned' },
        ],
      },
      { key: 'notes', type: 'text', label: 'Notes', colSpan: 2 },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'premises',
    label: 'Premises',
    title: 'Premises & Client',
    content: [
      {
        kind: 'section',
        key: 'premisesDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. EXT-2025-118'),
          workDate('serviceDate', 'Service date'),
          ...clientContactFields(),
          ...premisesFields,
          { key: 'siteContact', type: 'text', label: 'Site contact' },
          {
            key: 'serviceType',
            type: 'select',
            label: 'Visit',
            validation: { required: true },
            options: [
              { value: 'annual', label: 'Annual service' },
              { value: 'commissioning', label: 'Commissioning of new extinguishers' },
              { value: 'post_discharge', label: 'Service after discharge' },
              { value: 'call_out', label: 'Call-out' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'technician',
    label: 'Technician',
    title: 'Service Technician',
    content: [
      {
        kind: 'section',
        key: 'technicianDetails',
        columns: 2,
        fields: [
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          {
            key: 'technicianQualifications',
            type: 'text',
            label: 'Competence',
            placeholder: 'e.g. FETA / BAFE service technician card no.',
          },
          ...fireCompanyFields('orgName', extinguisherSchemeOptions),
        ],
      },
    ],
  },
  {
    key: 'extinguishers',
    label: 'Extinguishers',
    title: 'Extinguishers Serviced',
    content: [
      {
        kind: 'repeating',
        key: 'extinguishers',
        itemLabel: 'Extinguisher',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(extinguisherSections, {
          serviceCarriedOut: 'basic',
        }),
        sections: extinguisherSections,
      },
    ],
  },
  {
    key: 'siteAssessment',
    label: 'Site',
    title: 'Site Assessment (BS 5306-8)',
    content: [
      {
        kind: 'section',
        key: 'provision',
        title: 'Provision & Siting',
        columns: 2,
        fields: [
          yesNo('coverageAdequate', 'Extinguishers suit the fire risks present'),
          yesNo('travelDistanceOk', 'No one more than 30 m from an extinguisher'),
          yesNo('mountedCorrectly', 'Mounted on brackets or stands at the right height'),
          yesNo('signageInPlace', 'Identification signs in place'),
          yesNo('accessUnobstructed', 'Extinguishers visible and unobstructed'),
          yesNoNa('fireBlanketsChecked', 'Fire blankets checked'),
          yesNoNa('co2NearElectrical', 'CO₂ provided at electrical risks'),
          yesNoNa('wetChemicalForKitchen', 'Wet chemical provided at deep-fat fryers'),
          yesNo('serviceLabelsAttached', 'Service label attached to every unit'),
          yesNoNa('condemnedRemoved', 'Condemned units removed or marked'),
        ],
      },
      {
        kind: 'section',
        key: 'advice',
        title: 'Recommendations',
        columns: 1,
        fields: [
          {
            key: 'dischargeTestsDue',
            type: 'textarea',
            label: 'Extended services or overhauls due next year',
          },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations' },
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
        key: 'technicianDeclaration',
        title: 'Technician',
        columns: 2,
        fields: [
          {
            key: 'compliesWithBs5306',
            type: 'checkbox',
            label:
              'The extinguishers listed have been serviced in accordance with BS 5306-3 and, unless marked otherwise, are serviceable',
            colSpan: 2,
          },
          {
            key: 'totalServiced',
            type: 'number',
            label: 'Extinguishers serviced',
            validation: { min: 0 },
          },
          {
            key: 'nextServiceDate',
            type: 'date',
            label: 'Next service due',
            validation: { required: true },
          },
          ...signerFields(technician),
        ],
      },
      {
        kind: 'section',
        key: 'clientDeclaration',
        title: 'Client',
        columns: 2,
        fields: [{ key: 'clientRepName', type: 'text', label: 'Name' }, ...signerFields(client)],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-07',
  country: 'GB',
  title: 'Fire Extinguisher Service Certificate',
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'FR-07 Extinguisher Service Requirements (BS 5306-3)',
    items: [
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Service date recorded', field: 'serviceDate' },
      { label: 'Type of visit recorded', field: 'serviceType' },
      { label: 'Technician named', field: 'technicianName' },
      { label: 'Technician competence recorded', field: 'technicianQualifications' },
      { label: 'Suitability for the fire risks assessed', field: 'coverageAdequate' },
      { label: 'Travel distance assessed', field: 'travelDistanceOk' },
      { label: 'Mounting checked', field: 'mountedCorrectly' },
      { label: 'Identification signs checked', field: 'signageInPlace' },
      { label: 'Access to extinguishers checked', field: 'accessUnobstructed' },
      yesOrNaCheck('Fire blankets checked', 'fireBlanketsChecked'),
      { label: 'Cover of electrical risks assessed', field: 'co2NearElectrical' },
      { label: 'Cover of deep-fat fryers assessed', field: 'wetChemicalForKitchen' },
      yesCheck('Service labels attached', 'serviceLabelsAttached'),
      yesOrNaCheck('Condemned units removed', 'condemnedRemoved'),
      { label: 'Serviced in accordance with BS 5306-3', field: 'compliesWithBs5306' },
      { label: 'Next service date set', field: 'nextServiceDate' },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Extinguisher Service Certificate',
    subtitle: 'BS 5306-3 — Commissioning and maintenance of portable fire extinguishers',
    certRefField: 'certRef',
    expiryDateField: 'nextServiceDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate ref' },
      { key: 'serviceDate', label: 'Serviced', format: 'date' },
      { key: 'premisesName', label: 'Premises' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'totalServiced', label: 'Extinguishers serviced' },
      { key: 'nextServiceDate', label: 'Next service', format: 'date' },
    ],
    disclaimer: fireDisclaimer,
    signatures: [signerOnPdf(technician), signerOnPdf(client)],
  }),
};

export default schema;
