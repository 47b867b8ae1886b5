import type { FormSchema, Step } from '../../schema/types';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { siteSection } from '../shared/property';
import { usAddressFields } from '../shared/world-parts';

const assessor = issuerSigner('Prepared by', 'assessor', { signatureLabel: 'Signature' });

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Project',
    content: [
      siteSection([
        ...usAddressFields,
        { key: 'clientName', type: 'text', label: 'Owner / builder' },
        { key: 'permitNumber', type: 'text', label: 'Permit number' },
      ]),
    ],
  },
  {
    key: 'buildingData',
    label: 'Building',
    title: 'Building Data',
    content: [
      {
        kind: 'section',
        key: 'geometry',
        title: 'House',
        columns: 2,
        fields: [
          {
            key: 'conditionedArea',
            type: 'number',
            label: 'Conditioned floor area',
            suffix: 'ft²',
            validation: { required: true, min: 0 },
          },
          {
            key: 'stories',
            type: 'number',
            label: 'Stories above grade',
            validation: { min: 1, max: 10 },
          },
          {
            key: 'occupants',
            type: 'number',
            label: 'Design occupants',
            helpText: 'Bedrooms plus one, unless known otherwise',
            validation: { min: 1 },
          },
          {
            key: 'frontOrientation',
            type: 'select',
            label: 'Front door faces',
            options: [
              { value: 'n', label: 'North' },
              { value: 'ne', label: 'Northeast' },
              { value: 'e', label: 'East' },
              { value: 'se', label: 'Southeast' },
              { value: 's', label: 'South' },
              { value: 'sw', label: 'Southwest' },
              { value: 'w', label: 'West' },
              { value: 'nw', label: 'Northwest' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'envelope',
        title: 'Envelope',
        columns: 2,
        fields: [
          {
            key: 'wallInsulationR',
            type: 'text',
            label: 'Wall insulation',
            placeholder: 'e.g. R-13 + R-5 ci',
          },
          {
            key: 'ceilingInsulationR',
            type: 'text',
            label: 'Ceiling insulation',
            placeholder: 'e.g. R-49',
          },
          {
            key: 'windowUFactor',
            type: 'number',
            label: 'Window U-factor',
            suffix: 'Btu/h·ft²·°F',
            validation: { min: 0, max: 2 },
          },
          {
            key: 'windowShgc',
            type: 'number',
            label: 'Window SHGC',
            validation: { min: 0, max: 1 },
          },
          {
            key: 'infiltrationAch50',
            type: 'number',
            label: 'Envelope leakage',
            suffix: 'ACH50',
            helpText: 'Blower door result, or the estimate used',
            validation: { min: 0 },
          },
          {
            key: 'ductLocation',
            type: 'select',
            label: 'Duct location',
            options: [
              { value: 'conditioned', label: 'Conditioned space' },
              { value: 'attic', label: 'Vented attic' },
              { value: 'crawlspace', label: 'Crawlspace' },
              { value: 'basement', label: 'Unconditioned basement' },
              { value: 'ductless', label: 'No ducts' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'designConditions',
    label: 'Design',
    title: 'Design Conditions (Manual J Table 1A / 1B)',
    content: [
      {
        kind: 'section',
        key: 'outdoor',
        title: 'Outdoor',
        columns: 2,
        fields: [
          {
            key: 'weatherStation',
            type: 'text',
            label: 'Design weather location',
            placeholder: 'e.g. Raleigh-Durham Intl AP, NC',
            colSpan: 2,
          },
          {
            key: 'outdoorCooling',
            type: 'number',
            label: 'Outdoor cooling design (1% dry bulb)',
            suffix: '°F',
            validation: { required: true, min: 50, max: 130 },
          },
          {
            key: 'outdoorHeating',
            type: 'number',
            label: 'Outdoor heating design (99% dry bulb)',
            suffix: '°F',
            validation: { required: true, min: -60, max: 70 },
          },
          {
            key: 'dailyRange',
            type: 'select',
            label: 'Daily temperature range',
            options: [
              { value: 'low', label: 'Low' },
              { value: 'medium', label: 'Medium' },
              { value: 'high', label: 'High' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'indoor',
        title: 'Indoor',
        columns: 2,
        fields: [
          {
            key: 'indoorCooling',
            type: 'number',
            label: 'Indoor cooling design',
            suffix: '°F',
            defaultValue: 75,
            validation: { min: 60, max: 85 },
          },
          {
            key: 'indoorHeating',
            type: 'number',
            label: 'Indoor heating design',
            suffix: '°F',
            defaultValue: 70,
            validation: { min: 55, max: 80 },
          },
        ],
      },
    ],
  },
  {
    key: 'loadResults',
    label: 'Results',
    title: 'Load Calculation Results',
    content: [
      {
        kind: 'section',
        key: 'loads',
        columns: 2,
        fields: [
          {
            key: 'heatingLoad',
            type: 'number',
            label: 'Design heating load',
            suffix: 'Btu/h',
            validation: { required: true, min: 0 },
          },
          {
            key: 'sensibleCoolingLoad',
            type: 'number',
            label: 'Sensible cooling load',
            suffix: 'Btu/h',
            validation: { min: 0 },
          },
          {
            key: 'latentCoolingLoad',
            type: 'number',
            label: 'Latent cooling load',
            suffix: 'Btu/h',
            validation: { min: 0 },
          },
          {
            key: 'totalCoolingLoad',
            type: 'number',
            label: 'Total cooling load',
            suffix: 'Btu/h',
            validation: { required: true, min: 0 },
          },
          {
            key: 'designAirflow',
            type: 'number',
            label: 'Design airflow',
            suffix: 'CFM',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'equipmentSelection',
    label: 'Equipment',
    title: 'Equipment Selection (Manual S)',
    content: [
      {
        kind: 'section',
        key: 'selection',
        columns: 2,
        fields: [
          {
            key: 'equipmentType',
            type: 'select',
            label: 'Equipment',
            options: [
              { value: 'ac_furnace', label: 'Air conditioner with furnace' },
              { value: 'heat_pump', label: 'Heat pump' },
              { value: 'ductless', label: 'Ductless mini-split' },
              { value: 'packaged', label: 'Packaged unit' },
            ],
          },
          { key: 'ahriNumber', type: 'text', label: 'AHRI reference number' },
          {
            key: 'selectedCoolingCapacity',
            type: 'number',
            label: 'Total cooling capacity at design conditions',
            suffix: 'Btu/h',
            validation: { min: 0 },
          },
          {
            key: 'selectedHeatingCapacity',
            type: 'number',
            label: 'Heating capacity at design conditions',
            suffix: 'Btu/h',
            validation: { min: 0 },
          },
          {
            key: 'coolingSizingPercent',
            type: 'number',
            label: 'Cooling capacity as a share of total cooling load',
            suffix: '%',
            helpText: 'Manual S: 95–115% for air conditioners, up to 125% for heat pumps',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'software',
    label: 'Software',
    title: 'Calculation Method',
    content: [
      {
        kind: 'section',
        key: 'method',
        columns: 3,
        fields: [
          {
            key: 'softwareName',
            type: 'text',
            label: 'ACCA-approved software',
            placeholder: 'e.g. Wrightsoft Right-J',
            validation: { required: true },
          },
          { key: 'softwareVersion', type: 'text', label: 'Version' },
          {
            key: 'manualJEdition',
            type: 'select',
            label: 'Calculation procedure',
            defaultValue: '8th',
            options: [
              { value: '8th', label: 'ANSI/ACCA 2 Manual J, 8th edition' },
              { value: 'other', label: 'Other procedure approved by the AHJ' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Designer Declaration',
    content: [
      {
        kind: 'section',
        key: 'designer',
        columns: 2,
        fields: [
          workDate('calculationDate', 'Calculation date'),
          {
            key: 'assessorName',
            type: 'text',
            label: 'Prepared by',
            validation: { required: true },
          },
          ...signerFields(assessor),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'HV-03',
  country: 'US',
  title: 'Manual J Load Calculation Report',
  version: 1,
  issueDateField: 'calculationDate',
  steps,
  complianceChecklist: {
    title: 'ACCA Manual J / Manual S Requirements (IRC M1401.3)',
    items: [
      { label: 'Conditioned floor area recorded', field: 'conditionedArea' },
      { label: 'Outdoor cooling design temperature recorded', field: 'outdoorCooling' },
      { label: 'Outdoor heating design temperature recorded', field: 'outdoorHeating' },
      { label: 'Design heating load calculated', field: 'heatingLoad' },
      { label: 'Total cooling load calculated', field: 'totalCoolingLoad' },
      {
        label: 'Cooling capacity within the Manual S oversizing limit',
        field: 'coolingSizingPercent',
        expect: { op: 'lte', value: 125 },
      },
      { label: 'Calculation software named', field: 'softwareName' },
      { label: 'Signed by the designer', field: 'assessorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Manual J Load Calculation Report',
    subtitle: 'ANSI/ACCA 2 Manual J Residential Load Calculation, 8th edition',
    coverFields: [
      { key: 'addressLine1', label: 'Project address' },
      { key: 'city', label: 'City' },
      { key: 'heatingLoad', label: 'Heating load (Btu/h)' },
      { key: 'totalCoolingLoad', label: 'Cooling load (Btu/h)' },
      { key: 'calculationDate', label: 'Calculation date', format: 'date' },
    ],
    signatures: [signerOnPdf(assessor)],
  }),
};

export default schema;
