import type { FormSchema, Section, Step } from '../../schema/types';
import { yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, satisfactoryOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  licenseFields,
  usAddressFields,
} from '../shared/world-parts';

const technician = issuerSigner('Technician', 'technician', {
  additionalInfo: [
    { key: 'licenseNumber', label: 'License no.' },
    { key: 'orgName', label: 'Company' },
  ],
});

const applianceSections: readonly Section[] = [
  {
    key: 'appliance',
    columns: 3,
    fields: [
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Utility closet',
        validation: { required: true },
      },
      {
        key: 'applianceType',
        type: 'select',
        label: 'Appliance',
        options: [
          { value: 'furnace', label: 'Furnace' },
          { value: 'boiler', label: 'Boiler' },
          { value: 'water_heater', label: 'Water heater' },
          { value: 'range', label: 'Range / oven' },
          { value: 'dryer', label: 'Clothes dryer' },
          { value: 'fireplace', label: 'Fireplace / space heater' },
          { value: 'other', label: 'Other' },
        ],
        validation: { required: true },
      },
      { key: 'make', type: 'text', label: 'Manufacturer' },
      { key: 'model', type: 'text', label: 'Model' },
      {
        key: 'ventType',
        type: 'select',
        label: 'Vent',
        options: [
          { value: 'natural_draft', label: 'Natural draft' },
          { value: 'power_vent', label: 'Power vent' },
          { value: 'direct_vent', label: 'Direct vent' },
          { value: 'unvented', label: 'Unvented' },
        ],
      },
      {
        key: 'approxAge',
        type: 'number',
        label: 'Approximate age',
        suffix: 'years',
        validation: { min: 0, max: 100 },
      },
    ],
  },
];

const resultSections: readonly Section[] = [
  {
    key: 'checks',
    columns: 3,
    fields: [
      {
        key: 'applianceLocation',
        type: 'text',
        label: 'Appliance (location)',
        validation: { required: true },
      },
      select('gasLeakCheck', 'Gas leak check', passFailNaOptions),
      select('ventingCondition', 'Vent connector and chimney', passFailNaOptions),
      select('draftTest', 'Draft / spillage', passFailNaOptions),
      {
        key: 'coAmbient',
        type: 'number',
        label: 'Ambient CO near appliance',
        suffix: 'ppm',
        helpText: 'Investigate any reading above 9 ppm',
        validation: { min: 0 },
      },
      {
        key: 'coFlue',
        type: 'number',
        label: 'Flue CO (air-free)',
        suffix: 'ppm',
        validation: { min: 0 },
      },
      select('burnerFlame', 'Burner and flame', satisfactoryOptions),
      {
        key: 'status',
        type: 'select',
        label: 'Status',
        options: [
          { value: 'safe', label: 'Safe' },
          { value: 'repair_needed', label: 'Repair recommended' },
          { value: 'red_tagged', label: 'Unsafe — red-tagged and shut off' },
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
    title: 'Property & Occupant',
    content: [
      siteSection([
        ...usAddressFields,
        { key: 'clientName', type: 'text', label: 'Occupant / customer' },
        { key: 'landlordName', type: 'text', label: 'Owner / landlord' },
      ]),
    ],
  },
  {
    key: 'appliances',
    label: 'Appliances',
    title: 'Gas Appliances',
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
    key: 'inspectionResults',
    label: 'Inspection',
    title: 'Safety Inspection Results',
    content: [
      {
        kind: 'repeating',
        key: 'inspectionResults',
        itemLabel: 'Result',
        titleTemplate: '{applianceLocation}',
        minItems: 1,
        maxItems: 10,
        defaultItem: blankItem(resultSections),
        sections: resultSections,
      },
    ],
  },
  {
    key: 'recommendations',
    label: 'Recommendations',
    title: 'Overall Condition & Recommendations',
    content: [
      {
        kind: 'section',
        key: 'overall',
        columns: 2,
        fields: [
          {
            key: 'overallCondition',
            type: 'select',
            label: 'Overall condition',
            options: [
              { value: 'safe', label: 'All appliances safe' },
              { value: 'repairs_recommended', label: 'Safe — repairs recommended' },
              { value: 'unsafe', label: 'Unsafe condition found' },
            ],
            validation: { required: true },
          },
          select('coAlarmsPresent', 'Working CO alarms present', yesNoOptions, required),
          select('redTagIssued', 'Red tag issued and gas shut off', yesNoOptions, {
            defaultValue: 'no',
          }),
          select('clientNotified', 'Customer told of findings', yesNoOptions),
          { key: 'recommendations', type: 'textarea', label: 'Recommendations', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Technician Declaration & Customer Signature',
    content: [
      {
        kind: 'section',
        key: 'technician',
        title: 'Technician',
        columns: 2,
        fields: [
          workDate('inspectionDate', 'Inspection date'),
          ...licenseFields(technician, 'Technician name', 'License number'),
          { key: 'orgName', type: 'text', label: 'Company' },
          ...signerFields(technician),
        ],
      },
      customerAcceptanceSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'GS-04',
  country: 'US',
  title: 'Annual Gas Appliance Safety Inspection',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'Annual Gas Safety Inspection Requirements',
    items: [
      { label: 'Appliances recorded', field: 'appliances' },
      { label: 'Inspection results recorded for each appliance', field: 'inspectionResults' },
      { label: 'Overall condition assessed', field: 'overallCondition' },
      { label: 'CO alarm status recorded', field: 'coAlarmsPresent' },
      yesCheck('Customer told of findings', 'clientNotified'),
      { label: 'License number recorded', field: 'licenseNumber' },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Annual Gas Appliance Safety Inspection',
    subtitle: 'NFPA 54 / IFGC appliance, venting and combustion safety',
    coverFields: [
      { key: 'addressLine1', label: 'Address' },
      { key: 'city', label: 'City' },
      { key: 'landlordName', label: 'Owner / landlord' },
      { key: 'overallCondition', label: 'Overall condition', format: 'enum' },
      { key: 'inspectionDate', label: 'Inspection date', format: 'date' },
    ],
    disclaimer:
      'A red-tagged appliance must not be used until it has been repaired and checked by a qualified technician.',
    signatures: [signerOnPdf(technician), customerAcceptanceSignature],
  }),
};

export default schema;
