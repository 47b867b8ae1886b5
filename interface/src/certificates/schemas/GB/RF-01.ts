import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields } from '../shared/property';
import { installerFields, propertyAddressField } from '../shared/site-parts';

const installer = issuerSigner('Roofing Contractor', 'installer', {
  additionalInfo: [{ key: 'installerCompany', label: 'Company' }],
  signatureLabel: 'Signature',
  dateLabel: 'Date',
});

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property & Roof',
    title: 'Property & Roof',
    content: [
      {
        kind: 'section',
        key: 'propertyDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. ROOF-2025-021'),
          workDate('dateOfCompletion', 'Date of completion'),
          propertyAddressField('Property address', { colSpan: 2 }),
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 3,
        fields: clientContactFields(),
      },
      {
        kind: 'section',
        key: 'roof',
        title: 'Roof',
        columns: 2,
        fields: [
          {
            key: 'roofType',
            type: 'select',
            label: 'Roof type',
            options: [
              { value: 'pitched', label: 'Pitched' },
              { value: 'flat', label: 'Flat' },
              { value: 'mansard', label: 'Mansard' },
              { value: 'green', label: 'Green roof' },
              { value: 'other', label: 'Other' },
            ],
            validation: { required: true },
          },
          {
            key: 'workType',
            type: 'select',
            label: 'Work carried out',
            options: [
              { value: 're_roof', label: 'Full re-roof' },
              { value: 'partial_re_roof', label: 'Partial re-roof' },
              { value: 'new_roof', label: 'New roof' },
              { value: 'roof_window', label: 'Roof window installation' },
              { value: 'repair', label: 'Repair' },
            ],
            validation: { required: true },
          },
          {
            key: 'roofArea',
            type: 'number',
            label: 'Area of roof covered',
            suffix: 'm²',
            validation: { min: 0 },
          },
          yesNo('listedOrConservation', 'Listed building or conservation area'),
        ],
      },
    ],
  },
  {
    key: 'materials',
    label: 'Materials',
    title: 'Materials & Thermal Performance',
    content: [
      {
        kind: 'section',
        key: 'covering',
        title: 'Covering',
        columns: 2,
        fields: [
          {
            key: 'coveringMaterial',
            type: 'select',
            label: 'Roof covering',
            options: [
              { value: 'clay_tile', label: 'Clay tiles' },
              { value: 'concrete_tile', label: 'Concrete tiles' },
              { value: 'natural_slate', label: 'Natural slate' },
              { value: 'fibre_cement_slate', label: 'Fibre cement slate' },
              { value: 'metal', label: 'Metal sheet' },
              { value: 'epdm', label: 'EPDM membrane' },
              { value: 'single_ply', label: 'Single-ply membrane (PVC/TPO)' },
              { value: 'grp', label: 'GRP (fibreglass)' },
              { value: 'built_up_felt', label: 'Reinforced bitumen membrane (built-up felt)' },
              { value: 'liquid', label: 'Liquid-applied membrane' },
            ],
            validation: { required: true },
          },
          { key: 'coveringManufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'coveringProduct', type: 'text', label: 'Product' },
          {
            key: 'underlayType',
            type: 'select',
            label: 'Underlay',
            options: [
              { value: 'lr_breathable', label: 'Low-resistance breathable membrane' },
              { value: 'hr', label: 'High-resistance underlay' },
              { value: 'none', label: 'None (flat roof system)' },
            ],
          },
          {
            key: 'battenGrade',
            type: 'text',
            label: 'Battens',
            placeholder: 'e.g. 25 × 50 mm graded to BS 5534',
          },
          {
            key: 'fixingSchedule',
            type: 'text',
            label: 'Fixing schedule',
            helpText: 'Wind uplift fixing schedule to BS 5534',
          },
        ],
      },
      {
        kind: 'section',
        key: 'thermal',
        title: 'Insulation & Ventilation',
        columns: 2,
        fields: [
          { key: 'insulationType', type: 'text', label: 'Insulation' },
          {
            key: 'insulationThickness',
            type: 'number',
            label: 'Insulation thickness',
            suffix: 'mm',
            validation: { min: 0 },
          },
          {
            key: 'achievedUValue',
            type: 'number',
            label: 'U-value achieved',
            suffix: 'W/m²K',
            helpText: 'Renovated roofs should reach 0.16 (0.18 for flat roofs) where practical',
            validation: { min: 0, max: 5 },
          },
          {
            key: 'ventilationMethod',
            type: 'select',
            label: 'Roof void ventilation',
            options: [
              { value: 'eaves_ridge', label: 'Eaves and ridge ventilation' },
              { value: 'lr_membrane', label: 'Breathable membrane (no vents needed)' },
              { value: 'warm_roof', label: 'Warm roof, no void' },
              { value: 'other', label: 'Other' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Building Regulations Compliance',
    content: [
      {
        kind: 'section',
        key: 'regulations',
        columns: 2,
        fields: [
          yesNoNa('bs5534Compliance', 'Slating and tiling to BS 5534'),
          yesNoNa('flatRoofStandard', 'Flat roof to BS 6229 and the system manufacturer'),
          yesNoNa('partLCompliance', 'Thermal upgrade to Part L (over 50% of the roof renewed)'),
          yesNo('condensationRisk', 'Condensation risk assessed (BS 5250)'),
          yesNoNa('fireSafety', 'Fire separation at party walls maintained (Part B)'),
          yesNo('structuralAlterations', 'Structural alterations made (Part A)'),
          {
            key: 'structuralEngineerRef',
            type: 'text',
            label: 'Structural calculations reference',
            visibleWhen: { field: 'structuralAlterations', op: 'eq', value: 'yes' },
          },
          yesNoNa('batsChecked', 'Checked for bats and nesting birds'),
          yesNoNa('asbestosChecked', 'Asbestos checked before the work'),
        ],
      },
      {
        kind: 'section',
        key: 'completion',
        title: 'Completion',
        columns: 2,
        fields: [
          {
            key: 'wasteDisposed',
            type: 'checkbox',
            label: 'Waste removed and disposed of lawfully',
          },
          {
            key: 'photographicRecord',
            type: 'checkbox',
            label: 'Photographs kept of each stage',
          },
          {
            key: 'buildingControlNotified',
            type: 'checkbox',
            label: 'Work notified to building control through the competent person scheme',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'warranty',
    label: 'Warranty',
    title: 'Warranty & Aftercare',
    content: [
      {
        kind: 'section',
        key: 'guarantees',
        columns: 2,
        fields: [
          {
            key: 'workmanshipWarrantyYears',
            type: 'number',
            label: 'Workmanship guarantee',
            suffix: 'years',
            validation: { min: 0, max: 50 },
          },
          {
            key: 'manufacturerWarrantyYears',
            type: 'number',
            label: 'Manufacturer’s warranty',
            suffix: 'years',
            validation: { min: 0, max: 60 },
          },
          yesNo('insuranceBackedGuarantee', 'Insurance-backed guarantee'),
          {
            key: 'guaranteeProvider',
            type: 'text',
            label: 'Guarantee provider',
            visibleWhen: { field: 'insuranceBackedGuarantee', op: 'eq', value: 'yes' },
          },
          {
            key: 'guaranteeRef',
            type: 'text',
            label: 'Guarantee policy number',
            visibleWhen: { field: 'insuranceBackedGuarantee', op: 'eq', value: 'yes' },
          },
          {
            key: 'warrantyConditions',
            type: 'textarea',
            label: 'Warranty conditions',
            colSpan: 2,
          },
          {
            key: 'maintenanceAdvice',
            type: 'textarea',
            label: 'Maintenance advice',
            placeholder: 'e.g. Clear gutters and outlets twice a year',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Competent Person Declaration',
    content: [
      {
        kind: 'section',
        key: 'installer',
        title: 'Roofing Contractor',
        columns: 2,
        fields: [
          ...installerFields('Roofer'),
          {
            key: 'orgScheme',
            type: 'text',
            label: 'Competent person scheme',
            placeholder: 'e.g. NFRC CompetentRoofer',
          },
          {
            key: 'orgMembershipNo',
            type: 'text',
            label: 'Scheme membership number',
            validation: { required: true },
          },
          {
            key: 'cpsNotificationRef',
            type: 'text',
            label: 'Building regulations notification number',
          },
        ],
      },
      {
        kind: 'section',
        key: 'signOff',
        columns: 2,
        fields: [
          confirmation(
            'complianceDeclaration',
            'The roofing work described complies with the relevant requirements of the Building Regulations',
            { colSpan: 2 },
          ),
          ...signerFields(installer),
          { key: 'remarks', type: 'textarea', label: 'Remarks', colSpan: 2 },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'RF-01',
  country: 'GB',
  title: 'Roofing Compliance Certificate (CPS)',
  version: 2,
  issueDateField: 'dateOfCompletion',
  // The roof's compliance is kept on record, and the owner reminded, for ten years.
  defaultValidityMonths: 120,
  steps,
  complianceChecklist: {
    title: 'RF-01 Compliance Requirements',
    items: [
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Work described', field: 'workType' },
      { label: 'Roof covering stated', field: 'coveringMaterial' },
      yesOrNaCheck('Part L met where required', 'partLCompliance'),
      tickedCheck('Waste disposed of lawfully', 'wasteDisposed'),
      tickedCheck('Work notified to building control', 'buildingControlNotified'),
      { label: 'Roofer named', field: 'installerName' },
      { label: 'Scheme membership number recorded', field: 'orgMembershipNo' },
      tickedCheck('Compliance declaration confirmed', 'complianceDeclaration'),
      { label: 'Certificate signed', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Roofing Compliance Certificate',
    subtitle: 'Building Regulations — Competent Person Scheme',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'dateOfCompletion', label: 'Completed', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Client' },
      { key: 'workType', label: 'Work', format: 'enum' },
      { key: 'coveringMaterial', label: 'Covering', format: 'enum' },
      { key: 'orgScheme', label: 'Scheme' },
      { key: 'orgMembershipNo', label: 'Membership No.' },
    ],
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
