import type { FormSchema, Step } from '../../schema/types';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { usAddressFields } from '../shared/world-parts';

const technician = issuerSigner('Certified technician', 'technician', {
  additionalInfo: [
    { key: 'certificationNumber', label: 'EPA 608 no.' },
    { key: 'orgName', label: 'Company' },
  ],
  signatureLabel: 'Technician signature',
});

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Site & Owner',
    content: [
      siteSection([
        ...usAddressFields,
        { key: 'clientName', type: 'text', label: 'Equipment owner', colSpan: 2 },
      ]),
    ],
  },
  {
    key: 'equipment',
    label: 'Equipment',
    title: 'Appliance Serviced',
    content: [
      {
        kind: 'section',
        key: 'appliance',
        columns: 2,
        fields: [
          {
            key: 'equipmentType',
            type: 'select',
            label: 'Appliance category',
            options: [
              { value: 'small_appliance', label: 'Small appliance (5 lb or less)' },
              { value: 'comfort_cooling', label: 'Comfort cooling' },
              { value: 'commercial_refrigeration', label: 'Commercial refrigeration' },
              { value: 'industrial_process', label: 'Industrial process refrigeration' },
            ],
            validation: { required: true },
          },
          { key: 'make', type: 'text', label: 'Manufacturer' },
          { key: 'model', type: 'text', label: 'Model' },
          { key: 'serialNumber', type: 'text', label: 'Serial number' },
          {
            key: 'refrigerantType',
            type: 'select',
            label: 'Refrigerant',
            options: [
              { value: 'r22', label: 'R-22 (HCFC)' },
              { value: 'r410a', label: 'R-410A' },
              { value: 'r134a', label: 'R-134a' },
              { value: 'r404a', label: 'R-404A' },
              { value: 'r407c', label: 'R-407C' },
              { value: 'r454b', label: 'R-454B' },
              { value: 'r32', label: 'R-32' },
              { value: 'r123', label: 'R-123' },
              { value: 'other', label: 'Other' },
            ],
            validation: { required: true },
          },
          {
            key: 'fullCharge',
            type: 'number',
            label: 'Full charge',
            suffix: 'lb',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'recovery',
    label: 'Recovery',
    title: 'Refrigerant Recovery (40 CFR 82.156)',
    content: [
      {
        kind: 'section',
        key: 'recoveryDetails',
        columns: 2,
        fields: [
          workDate('serviceDate', 'Date of recovery'),
          {
            key: 'reason',
            type: 'select',
            label: 'Reason for recovery',
            options: [
              { value: 'service', label: 'Service or repair' },
              { value: 'leak_repair', label: 'Leak repair' },
              { value: 'retrofit', label: 'Retrofit / conversion' },
              { value: 'disposal', label: 'Appliance disposal' },
            ],
            validation: { required: true },
          },
          {
            key: 'recoveryEquipment',
            type: 'text',
            label: 'Certified recovery equipment (make, model)',
            validation: { required: true },
          },
          { key: 'cylinderId', type: 'text', label: 'Recovery cylinder ID' },
          {
            key: 'requiredEvacuation',
            type: 'number',
            label: 'Required evacuation level',
            suffix: 'in. Hg vacuum',
            helpText: 'From 40 CFR 82.156 Table 1 for the appliance and recovery equipment',
            validation: { min: 0, max: 30 },
          },
          {
            key: 'achievedEvacuation',
            type: 'number',
            label: 'Evacuation level achieved',
            suffix: 'in. Hg vacuum',
            validation: { required: true, min: 0, max: 30 },
          },
          {
            key: 'amountRecovered',
            type: 'number',
            label: 'Refrigerant recovered',
            suffix: 'lb',
            validation: { required: true, min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'disposal',
    label: 'Disposal',
    title: 'Disposition of Refrigerant & Appliance',
    content: [
      {
        kind: 'section',
        key: 'disposition',
        columns: 2,
        fields: [
          {
            key: 'disposition',
            type: 'select',
            label: 'Recovered refrigerant',
            options: [
              { value: 'returned', label: 'Returned to the same appliance' },
              { value: 'owner_reuse', label: 'Reused in equipment of the same owner' },
              { value: 'reclaimer', label: 'Sent to an EPA-certified reclaimer' },
              { value: 'destruction', label: 'Sent for destruction' },
            ],
            validation: { required: true },
          },
          {
            key: 'reclaimerName',
            type: 'text',
            label: 'Reclaimer name',
            visibleWhen: { field: 'disposition', op: 'in', value: ['reclaimer', 'destruction'] },
          },
          select('applianceDisposed', 'Appliance being disposed of', yesNoOptions),
          {
            key: 'disposalVerification',
            type: 'select',
            label: 'Disposal verification (40 CFR 82.155)',
            options: [
              {
                value: 'recovered_on_site',
                label: 'Refrigerant recovered on site by this technician',
              },
              { value: 'signed_statement', label: 'Signed statement of prior recovery obtained' },
              { value: 'na', label: 'N/A — appliance not disposed' },
            ],
            visibleWhen: { field: 'applianceDisposed', op: 'eq', value: 'yes' },
          },
        ],
      },
    ],
  },
  {
    key: 'leakRepair',
    label: 'Leak Repair',
    title: 'Leak Rate & Repair (40 CFR 82.157)',
    content: [
      {
        kind: 'section',
        key: 'leak',
        columns: 2,
        fields: [
          {
            key: '_leakScope',
            type: 'info',
            label:
              'Leak repair records apply to appliances holding 50 lb or more of ozone-depleting refrigerant. Leave blank where they do not apply.',
          },
          {
            key: 'leakRate',
            type: 'number',
            label: 'Calculated leak rate',
            suffix: '%/yr',
            validation: { min: 0 },
          },
          {
            key: 'leakRateThreshold',
            type: 'select',
            label: 'Applicable leak rate threshold',
            options: [
              { value: '10', label: '10% — comfort cooling' },
              { value: '20', label: '20% — commercial refrigeration' },
              { value: '30', label: '30% — industrial process refrigeration' },
            ],
          },
          { key: 'leakLocation', type: 'text', label: 'Leak location and repair made', colSpan: 2 },
          { key: 'repairDate', type: 'date', label: 'Date repaired' },
          select('initialVerification', 'Initial verification test', passFailNaOptions),
          select('followUpVerification', 'Follow-up verification test', passFailNaOptions),
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Certified Technician',
    content: [
      {
        kind: 'section',
        key: 'technician',
        columns: 2,
        fields: [
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          {
            key: 'certificationNumber',
            type: 'text',
            label: 'EPA Section 608 certification number',
            validation: { required: true },
          },
          {
            key: 'certificationType',
            type: 'select',
            label: 'Certification type',
            options: [
              { value: 'type_i', label: 'Type I' },
              { value: 'type_ii', label: 'Type II' },
              { value: 'type_iii', label: 'Type III' },
              { value: 'universal', label: 'Universal' },
            ],
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Company' },
          ...signerFields(technician),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'HV-02',
  country: 'US',
  title: 'EPA 608 Refrigerant Recovery/Disposal Log',
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'Clean Air Act Section 608 Record Requirements',
    items: [
      { label: 'Refrigerant type recorded', field: 'refrigerantType' },
      { label: 'Certified recovery equipment recorded', field: 'recoveryEquipment' },
      { label: 'Evacuation level achieved recorded', field: 'achievedEvacuation' },
      { label: 'Quantity recovered recorded', field: 'amountRecovered' },
      { label: 'Disposition of refrigerant recorded', field: 'disposition' },
      { label: 'Technician certification number recorded', field: 'certificationNumber' },
      { label: 'Certification type recorded', field: 'certificationType' },
      { label: 'Signed by the certified technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Refrigerant Recovery & Disposal Log',
    subtitle: 'Clean Air Act Section 608 — 40 CFR Part 82 Subpart F',
    coverFields: [
      { key: 'addressLine1', label: 'Site' },
      { key: 'city', label: 'City' },
      { key: 'refrigerantType', label: 'Refrigerant', format: 'enum' },
      { key: 'amountRecovered', label: 'Recovered (lb)' },
      { key: 'serviceDate', label: 'Date of recovery', format: 'date' },
    ],
    disclaimer: 'Keep this record for at least three years (40 CFR 82.155–82.157).',
    signatures: [signerOnPdf(technician)],
  }),
};

export default schema;
