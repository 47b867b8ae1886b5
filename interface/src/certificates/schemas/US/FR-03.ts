import type { FormSchema, Section, Step } from '../../schema/types';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import {
  ownerAcknowledgmentSection,
  ownerAcknowledgmentSignature,
  usAddressFields,
} from '../shared/world-parts';

const technician = issuerSigner('Certified technician', 'technician', {
  additionalInfo: [
    { key: 'certificationNumber', label: 'Certification no.' },
    { key: 'orgName', label: 'Company' },
    { key: 'orgAddress', label: 'Address' },
    { key: 'orgContact', label: 'Phone' },
  ],
  signatureLabel: 'Technician signature',
});

const extinguisherSections: readonly Section[] = [
  {
    key: 'identity',
    title: 'Extinguisher',
    columns: 3,
    fields: [
      {
        key: 'tagNumber',
        type: 'text',
        label: 'Tag / serial no.',
        validation: { required: true },
      },
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Kitchen exit',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'extinguisherType',
        type: 'select',
        label: 'Type',
        options: [
          { value: 'abc_dry_chemical', label: 'ABC dry chemical' },
          { value: 'bc_dry_chemical', label: 'BC dry chemical' },
          { value: 'co2', label: 'Carbon dioxide' },
          { value: 'water', label: 'Pressurized water' },
          { value: 'class_k', label: 'Class K wet chemical' },
          { value: 'clean_agent', label: 'Clean agent' },
          { value: 'foam', label: 'AFFF / foam' },
        ],
        validation: { required: true },
      },
      { key: 'size', type: 'number', label: 'Size', suffix: 'lb', validation: { min: 0 } },
      { key: 'manufactureYear', type: 'text', label: 'Year manufactured', placeholder: 'YYYY' },
    ],
  },
  {
    key: 'maintenance',
    title: 'Maintenance History',
    columns: 3,
    fields: [
      {
        key: 'serviceType',
        type: 'select',
        label: 'Service performed',
        options: [
          { value: 'annual', label: 'Annual maintenance' },
          { value: 'six_year', label: 'Six-year maintenance' },
          { value: 'hydrostatic', label: 'Hydrostatic test' },
          { value: 'recharge', label: 'Recharge' },
          { value: 'new', label: 'New unit installed' },
        ],
      },
      {
        key: 'lastHydroTest',
        type: 'text',
        label: 'Last hydrostatic test (year)',
        helpText: 'Every 5 years for CO2, water and wet chemical; 12 years for dry chemical',
      },
      {
        key: 'lastSixYear',
        type: 'text',
        label: 'Last six-year maintenance (year)',
        helpText: 'Stored-pressure dry chemical only',
      },
    ],
  },
  {
    key: 'condition',
    title: 'Condition',
    columns: 2,
    fields: [
      select('pressureGauge', 'Gauge in operable range', passFailNaOptions),
      select('sealPin', 'Pin and tamper seal intact', passFailNaOptions),
      select('mountedAccessible', 'Mounted, visible and unobstructed', passFailNaOptions),
      {
        key: 'result',
        type: 'select',
        label: 'Result',
        options: [
          { value: 'pass', label: 'Pass — tagged' },
          { value: 'serviced', label: 'Serviced and tagged' },
          { value: 'replaced', label: 'Replaced' },
          { value: 'removed', label: 'Removed from service' },
        ],
        validation: { required: true },
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Premises',
    content: [
      {
        kind: 'section',
        key: 'premises',
        columns: 2,
        fields: [
          {
            key: 'propertyName',
            type: 'text',
            label: 'Business / building name',
            colSpan: 2,
            validation: { required: true },
          },
          ...usAddressFields,
          { key: 'clientName', type: 'text', label: 'Owner or representative' },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
        ],
      },
    ],
  },
  {
    key: 'extinguishers',
    label: 'Extinguishers',
    title: 'Portable Fire Extinguishers',
    content: [
      {
        kind: 'repeating',
        key: 'extinguishers',
        itemLabel: 'Extinguisher',
        titleTemplate: '{tagNumber} {location}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(extinguisherSections, {
          extinguisherType: 'abc_dry_chemical',
          serviceType: 'annual',
        }),
        sections: extinguisherSections,
      },
    ],
  },
  {
    key: 'summary',
    label: 'Summary',
    title: 'Summary & Site Assessment',
    content: [
      {
        kind: 'section',
        key: 'totals',
        title: 'Totals',
        columns: 3,
        fields: [
          {
            key: 'totalInspected',
            type: 'number',
            label: 'Extinguishers inspected',
            validation: { required: true, min: 0 },
          },
          { key: 'totalPassed', type: 'number', label: 'Passed', validation: { min: 0 } },
          { key: 'totalRecharged', type: 'number', label: 'Recharged', validation: { min: 0 } },
          {
            key: 'totalRemoved',
            type: 'number',
            label: 'Removed from service',
            validation: { min: 0 },
          },
          {
            key: 'replacementsSupplied',
            type: 'number',
            label: 'Replacements supplied',
            validation: { min: 0 },
          },
        ],
      },
      siteSection(
        [
          {
            key: 'coverageAdequate',
            type: 'select',
            label: 'Distribution meets NFPA 10 travel distances',
            helpText: 'Class A: 75 ft maximum travel distance',
            options: yesNoOptions,
            validation: { required: true },
          },
          select(
            'classKPresent',
            'Class K extinguisher within 30 ft of cooking appliances',
            yesNoNaOptions,
          ),
          select(
            'signageProvided',
            'Location signs where extinguishers are not visible',
            yesNoNaOptions,
          ),
          { key: 'nextServiceDate', type: 'date', label: 'Next annual maintenance due' },
          { key: 'notes', type: 'textarea', label: 'Notes', colSpan: 2 },
        ],
        'Site Assessment',
      ),
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Certified Technician & Owner Acknowledgment',
    content: [
      {
        kind: 'section',
        key: 'technician',
        title: 'Certified Technician',
        columns: 2,
        fields: [
          workDate('inspectionDate', 'Month and year of service'),
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          {
            key: 'certificationNumber',
            type: 'text',
            label: 'Certification / state license number',
            validation: { required: true },
          },
          {
            key: 'orgName',
            type: 'text',
            label: 'Service company',
            validation: { required: true },
          },
          { key: 'orgAddress', type: 'text', label: 'Company address' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          ...signerFields(technician),
        ],
      },
      ownerAcknowledgmentSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-03',
  country: 'US',
  title: 'Fire Extinguisher Inspection Tag',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'NFPA 10 Maintenance Record Requirements',
    items: [
      { label: 'Every extinguisher recorded', field: 'extinguishers' },
      { label: 'Extinguisher distribution assessed', field: 'coverageAdequate' },
      { label: 'Technician certification number recorded', field: 'certificationNumber' },
      { label: 'Service company named', field: 'orgName' },
      { label: 'Signed by the certified technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Extinguisher Inspection & Maintenance Record',
    subtitle: 'NFPA 10 Standard for Portable Fire Extinguishers',
    coverFields: [
      { key: 'propertyName', label: 'Premises' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'totalInspected', label: 'Extinguishers inspected' },
      { key: 'inspectionDate', label: 'Service date', format: 'date' },
    ],
    expiryDateField: 'nextServiceDate',
    signatures: [signerOnPdf(technician), ownerAcknowledgmentSignature],
  }),
};

export default schema;
