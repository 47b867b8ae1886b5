import type { FormSchema, Section, Step } from '../../schema/types';
import { signerOnPdf } from '../shared/declaration';
import { workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import {
  auAddressFields,
  licensedDeclarationStep,
  licensedSigner,
  type LicensedWorker,
} from '../shared/world-parts';

const tmvSections: readonly Section[] = [
  {
    key: 'valve',
    title: 'Valve',
    columns: 2,
    fields: [
      {
        key: 'location',
        type: 'text',
        label: 'Location / outlets served',
        placeholder: 'e.g. Ward 2 ensuite — basin and shower',
        colSpan: 2,
        validation: { required: true },
      },
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      { key: 'serialNumber', type: 'text', label: 'Serial number' },
    ],
  },
  {
    key: 'temperatures',
    title: 'Commissioning Temperatures',
    columns: 2,
    fields: [
      {
        key: 'hotSupplyTemp',
        type: 'number',
        label: 'Hot supply temperature',
        suffix: '°C',
        helpText: 'At least 60 °C to control Legionella',
        validation: { min: 0, max: 100 },
      },
      {
        key: 'coldSupplyTemp',
        type: 'number',
        label: 'Cold supply temperature',
        suffix: '°C',
        validation: { min: 0, max: 100 },
      },
      {
        key: 'mixedTemp',
        type: 'number',
        label: 'Mixed water temperature set',
        suffix: '°C',
        helpText: 'Not above 45 °C in health, aged care, childcare and schools; 50 °C elsewhere',
        validation: { required: true, min: 0, max: 100 },
      },
      {
        key: 'coldShutOffTest',
        type: 'select',
        label: 'Cold water failure shut-off test',
        helpText: 'Isolate the cold supply: the outlet flow must stop or fall to a safe trickle',
        options: passFailOptions,
        validation: { required: true },
      },
    ],
  },
];

const plumber: LicensedWorker = {
  trade: 'Plumber',
  prefix: 'plumber',
  licenceLabel: 'Plumbing licence number',
};

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Facility Details',
    content: [
      siteSection(auAddressFields, 'Address'),
      {
        kind: 'section',
        key: 'facility',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Owner / facility operator' },
          {
            key: 'facilityType',
            type: 'select',
            label: 'Type of facility',
            options: [
              { value: 'healthcare', label: 'Health care' },
              { value: 'aged_care', label: 'Aged care' },
              { value: 'childcare', label: 'Early childhood / childcare' },
              { value: 'school', label: 'School' },
              { value: 'residential', label: 'Residential' },
              { value: 'commercial', label: 'Other commercial' },
            ],
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'tmvDetails',
    label: 'TMV Details',
    title: 'Thermostatic Mixing Valves Commissioned',
    content: [
      {
        kind: 'repeating',
        key: 'tmvs',
        itemLabel: 'TMV',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 50,
        defaultItem: blankItem(tmvSections),
        sections: tmvSections,
      },
    ],
  },
  licensedDeclarationStep(
    plumber,
    [
      workDate('commissioningDate', 'Date commissioned'),
      {
        key: 'nextServiceDue',
        type: 'date',
        label: 'Next service due',
        helpText: 'TMVs are serviced at least every 12 months (AS 4032.3)',
      },
    ],
    { title: 'Commissioning Declaration' },
  ),
];

const schema: FormSchema = {
  typeCode: 'PL-04',
  country: 'AU',
  title: 'TMV Commissioning Certificate',
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'AS 4032 Commissioning Requirements',
    items: [
      { label: 'Type of facility recorded', field: 'facilityType' },
      { label: 'Every valve commissioned recorded', field: 'tmvs' },
      { label: 'Plumbing licence number recorded', field: 'licenceNumber' },
      { label: 'Signed by the licensed plumber', field: 'plumberSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'TMV Commissioning Certificate',
    subtitle: 'Thermostatic mixing valves — AS 4032.1, AS 4032.3 and AS/NZS 3500.4',
    coverFields: [
      { key: 'addressLine1', label: 'Address' },
      { key: 'clientName', label: 'Owner / operator' },
      { key: 'facilityType', label: 'Facility', format: 'enum' },
      { key: 'commissioningDate', label: 'Date commissioned', format: 'date' },
    ],
    expiryDateField: 'nextServiceDue',
    signatures: [signerOnPdf(licensedSigner(plumber))],
  }),
};

export default schema;
