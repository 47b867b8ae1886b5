import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { confirmation, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';

const steps: readonly Step[] = [
  {
    key: 'certLocation',
    label: 'Certificate & Location',
    title: 'Certificate & Works Location',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        title: 'Certificate',
        columns: 3,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. SW-2025-001'),
          workDate('completionDate', 'Date of completion'),
          {
            key: 'worksReference',
            type: 'text',
            label: 'Street works reference',
            placeholder: 'Permit or notice number',
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'location',
        title: 'Location',
        columns: 2,
        fields: [
          { key: 'streetName', type: 'text', label: 'Street', validation: { required: true } },
          { key: 'town', type: 'text', label: 'Town' },
          {
            key: 'usrn',
            type: 'text',
            label: 'USRN',
            helpText: 'Unique Street Reference Number from the street gazetteer',
          },
          { key: 'gridReference', type: 'text', label: 'Grid reference / coordinates' },
          {
            key: 'roadCategory',
            type: 'select',
            label: 'Road or footway category',
            helpText: 'The highway reinstatement code (SROH)',
            options: [
              { value: 'type_0', label: 'Type 0 road (over 30 msa)' },
              { value: 'type_1', label: 'Type 1 road (10–30 msa)' },
              { value: 'type_2', label: 'Type 2 road (2.5–10 msa)' },
              { value: 'type_3', label: 'Type 3 road (0.5–2.5 msa)' },
              { value: 'type_4', label: 'Type 4 road (up to 0.5 msa)' },
              { value: 'footway', label: 'Footway / footpath' },
              { value: 'cycle_track', label: 'Cycle track' },
              { value: 'verge', label: 'Verge / unmade' },
            ],
          },
          {
            key: 'locationDescription',
            type: 'textarea',
            label: 'Precise location of the opening',
            placeholder: 'e.g. Carriageway outside No. 12, 2 m from kerb',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'parties',
    label: 'Promoter & Contractor',
    title: 'Undertaker & Contractor',
    content: [
      {
        kind: 'section',
        key: 'promoter',
        title: 'Promoter (undertaker)',
        columns: 2,
        fields: [
          {
            key: 'promoterName',
            type: 'text',
            label: 'Promoter / undertaker',
            validation: { required: true },
          },
          { key: 'promoterContact', type: 'text', label: 'Promoter contact' },
        ],
      },
      {
        kind: 'section',
        key: 'contractor',
        title: 'Contractor',
        columns: 2,
        fields: [
          {
            key: 'contractorCompany',
            type: 'text',
            label: 'Contractor',
            validation: { required: true },
          },
          { key: 'contractorContact', type: 'text', label: 'Contractor phone' },
          { key: 'contractorAddress', type: 'textarea', label: 'Contractor address', colSpan: 2 },
        ],
      },
      {
        kind: 'section',
        key: 'qualifiedStaff',
        title: 'Qualified Supervisor & Operative',
        columns: 2,
        fields: [
          {
            key: 'contractorName',
            type: 'text',
            label: 'Supervisor name',
            validation: { required: true },
          },
          {
            key: 'supervisorCardNo',
            type: 'text',
            label: 'Supervisor SWQR card number',
            helpText: 'Street Works Qualifications Register',
            validation: { required: true },
          },
          { key: 'operativeName', type: 'text', label: 'Operative name' },
          { key: 'operativeCardNo', type: 'text', label: 'Operative SWQR card number' },
        ],
      },
    ],
  },
  {
    key: 'worksDetails',
    label: 'Works Details',
    title: 'Works & Excavation',
    content: [
      {
        kind: 'section',
        key: 'works',
        columns: 3,
        fields: [
          {
            key: 'worksType',
            type: 'select',
            label: 'Works category',
            options: [
              { value: 'minor', label: 'Minor works' },
              { value: 'standard', label: 'Standard works' },
              { value: 'major', label: 'Major works' },
              { value: 'immediate', label: 'Immediate (emergency or urgent)' },
            ],
          },
          { key: 'worksStartDate', type: 'date', label: 'Works start date' },
          {
            key: 'surfaceType',
            type: 'select',
            label: 'Existing surface',
            options: [
              { value: 'flexible', label: 'Flexible (bituminous)' },
              { value: 'rigid', label: 'Rigid (concrete)' },
              { value: 'composite', label: 'Composite' },
              { value: 'modular', label: 'Modular (blocks, slabs, setts)' },
              { value: 'unmade', label: 'Unmade / grass' },
            ],
          },
          {
            key: 'worksDescription',
            type: 'textarea',
            label: 'Description of works',
            colSpan: 3,
            validation: { required: true },
          },
          {
            key: 'excavationLength',
            type: 'number',
            label: 'Excavation length',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'excavationWidth',
            type: 'number',
            label: 'Excavation width',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'excavationDepth',
            type: 'number',
            label: 'Excavation depth',
            suffix: 'm',
            helpText: 'Openings deeper than 1.5 m carry a three-year guarantee',
            validation: { min: 0 },
          },
          {
            key: 'apparatusInstalled',
            type: 'text',
            label: 'Apparatus laid or repaired',
            placeholder: 'e.g. 63 mm PE water service',
            colSpan: 3,
          },
        ],
      },
    ],
  },
  {
    key: 'reinstatement',
    label: 'Reinstatement',
    title: 'Reinstatement',
    content: [
      {
        kind: 'section',
        key: 'reinstatementType',
        columns: 2,
        fields: [
          {
            key: 'reinstatementType',
            type: 'radio-group',
            label: 'Reinstatement',
            options: [
              { value: 'permanent', label: 'Permanent' },
              { value: 'interim', label: 'Interim' },
            ],
            validation: { required: true },
          },
          {
            key: 'permanentReinstatementDue',
            type: 'date',
            label: 'Permanent reinstatement due by',
            helpText: 'An interim reinstatement must be made permanent within six months',
            visibleWhen: { field: 'reinstatementType', op: 'eq', value: 'interim' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'layers',
        title: 'Backfill & Surfacing',
        columns: 2,
        fields: [
          {
            key: 'backfillMaterial',
            type: 'select',
            label: 'Backfill material',
            options: [
              { value: 'class_a', label: 'Class A — graded granular' },
              { value: 'class_b', label: 'Class B — granular' },
              { value: 'class_c', label: 'Class C — cohesive / granular' },
              { value: 'foamed_concrete', label: 'Foamed concrete' },
              { value: 'other', label: 'Other approved material' },
            ],
          },
          {
            key: 'compactionMethod',
            type: 'text',
            label: 'Compaction plant and passes',
            placeholder: 'e.g. Vibrotamper, 100 mm layers',
          },
          yesNoNa('compactionTestsDone', 'Compaction tests carried out'),
          {
            key: 'surfaceMaterial',
            type: 'text',
            label: 'Surface course material',
            placeholder: 'e.g. AC 14 close surf 100/150',
          },
          {
            key: 'layerThicknesses',
            type: 'text',
            label: 'Layer thicknesses',
            placeholder: 'e.g. Base 150 mm, binder 60 mm, surface 40 mm',
          },
        ],
      },
      {
        kind: 'section',
        key: 'finish',
        title: 'Finish',
        columns: 2,
        fields: [
          yesNoNa('edgeSealing', 'Edges and joints sealed'),
          yesNo('surfaceRegularityOk', 'Surface profile within the SROH tolerances'),
          yesNoNa('roadMarkingsReinstated', 'Road markings and studs reinstated'),
          yesNoNa('ironworkSet', 'Ironwork set to the surrounding level'),
        ],
      },
    ],
  },
  {
    key: 'qualityGuarantee',
    label: 'Quality & Guarantee',
    title: 'Quality & Guarantee Period',
    content: [
      {
        kind: 'section',
        key: 'guarantee',
        columns: 2,
        fields: [
          {
            key: 'guaranteePeriodMonths',
            type: 'select',
            label: 'Guarantee period',
            options: [
              { value: '24', label: '2 years' },
              { value: '36', label: '3 years (deep opening over 1.5 m)' },
            ],
            defaultValue: '24',
          },
          { key: 'guaranteeEndDate', type: 'date', label: 'Guarantee ends' },
          yesNo('coreSamplesTaken', 'Core samples taken'),
          {
            key: 'photosTaken',
            type: 'checkbox',
            label: 'Photographs taken before, during and after',
          },
          {
            key: 'qualityIssues',
            type: 'textarea',
            label: 'Defects or remarks',
            colSpan: 2,
          },
          {
            key: 'streetManagerNotified',
            type: 'checkbox',
            label: 'Reinstatement registered with the street authority',
            colSpan: 2,
          },
          {
            key: 'siteCleared',
            type: 'checkbox',
            label: 'Signs, lighting and guarding removed; site left clean and safe',
            colSpan: 2,
          },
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
        key: 'supervisorDeclaration',
        columns: 2,
        fields: [
          confirmation(
            'srohDeclaration',
            'The reinstatement was carried out in accordance with the highway reinstatement code (SROH)',
            { colSpan: 2 },
          ),
          ...signatureWithDate({
            signatureKey: 'supervisorSignature',
            signatureLabel: 'Supervisor signature',
            dateKey: 'supervisorSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
          { key: 'promoterRepName', type: 'text', label: 'Accepted for the promoter by' },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'CV-01',
  country: 'GB',
  title: 'NRSWA Street Works Completion Certificate',
  version: 1,
  issueDateField: 'completionDate',
  // The period the reinstatement is guaranteed for a deep opening.
  defaultValidityMonths: 36,
  steps,
  complianceChecklist: {
    title: 'CV-01 Compliance Requirements',
    items: [
      { label: 'Certificate reference recorded', field: 'certRef' },
      { label: 'Street works reference recorded', field: 'worksReference' },
      { label: 'Promoter named', field: 'promoterName' },
      { label: 'Contractor named', field: 'contractorCompany' },
      { label: 'Qualified supervisor card number recorded', field: 'supervisorCardNo' },
      { label: 'Works described', field: 'worksDescription' },
      { label: 'Reinstatement type stated', field: 'reinstatementType' },
      tickedCheck('Reinstatement registered with the street authority', 'streetManagerNotified'),
      tickedCheck('Site cleared and left safe', 'siteCleared'),
      tickedCheck('Reinstatement to SROH confirmed', 'srohDeclaration'),
      { label: 'Supervisor signed', field: 'supervisorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Street Works Completion Certificate',
    subtitle: 'New Roads and Street Works Act 1991 — Reinstatement of Openings in Highways',
    certRefField: 'certRef',
    expiryDateField: 'guaranteeEndDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'completionDate', label: 'Completed', format: 'date' },
      { key: 'worksReference', label: 'Works Ref' },
      { key: 'streetName', label: 'Street' },
      { key: 'town', label: 'Town' },
      { key: 'promoterName', label: 'Promoter' },
      { key: 'contractorCompany', label: 'Contractor' },
      { key: 'reinstatementType', label: 'Reinstatement', format: 'enum' },
    ],
    signatures: [
      {
        label: 'Qualified Supervisor',
        signatureKey: 'supervisorSignature',
        nameKey: 'contractorName',
        dateKey: 'supervisorSignatureDate',
        additionalInfo: [{ key: 'supervisorCardNo', label: 'SWQR card' }],
      },
    ],
  }),
};

export default schema;
