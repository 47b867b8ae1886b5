import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { propertyAddressField } from '../shared/site-parts';
import { scaffoldCheckPoints } from '../shared/site-scaffold';

const scaffolder = issuerSigner('Scaffolder', 'scaffolder', {
  additionalInfo: [{ key: 'scaffolderCardNo', label: 'CISRS card' }],
  dateLabel: 'Date',
});

const steps: readonly Step[] = [
  {
    key: 'site',
    label: 'Site',
    title: 'Site & Client',
    content: [
      {
        kind: 'section',
        key: 'handover',
        title: 'Handover',
        columns: 3,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. SHC-2025-031'),
          workDate('dateOfHandover', 'Date of handover'),
          {
            key: 'timeOfHandover',
            type: 'text',
            label: 'Time of handover',
            placeholder: 'HH:MM',
          },
        ],
      },
      {
        kind: 'section',
        key: 'siteDetails',
        title: 'Site',
        columns: 2,
        fields: [
          propertyAddressField('Site address', { colSpan: 2 }),
          {
            key: 'clientName',
            type: 'text',
            label: 'Client / hirer',
            validation: { required: true },
          },
          { key: 'clientPhone', type: 'text', label: 'Client phone' },
          { key: 'contractorCompany', type: 'text', label: 'Scaffolding contractor' },
          { key: 'contractorContact', type: 'text', label: 'Contractor phone' },
          { key: 'jobReference', type: 'text', label: 'Job / contract reference' },
        ],
      },
    ],
  },
  {
    key: 'scaffold',
    label: 'Scaffold',
    title: 'Scaffold Description & Duty',
    content: [
      {
        kind: 'section',
        key: 'description',
        title: 'Description',
        columns: 2,
        fields: [
          {
            key: 'scaffoldDescription',
            type: 'textarea',
            label: 'Extent and location of the scaffold handed over',
            placeholder: 'e.g. Independent tied scaffold to front and side elevations',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'scaffoldType',
            type: 'select',
            label: 'Scaffold type',
            options: [
              { value: 'independent_tied', label: 'Independent tied' },
              { value: 'putlog', label: 'Putlog' },
              { value: 'birdcage', label: 'Birdcage' },
              { value: 'tower', label: 'Static tower (tube and fitting)' },
              { value: 'mobile_tower', label: 'Mobile access tower' },
              { value: 'cantilever', label: 'Cantilever / truss-out' },
              { value: 'loading_bay', label: 'Loading bay' },
              { value: 'temporary_roof', label: 'Temporary roof' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'designBasis',
            type: 'select',
            label: 'Basis of design',
            options: [
              { value: 'tg20', label: 'TG20 compliance sheet' },
              { value: 'bespoke', label: 'Bespoke design' },
              { value: 'system', label: 'System scaffold manufacturer’s guide' },
            ],
            validation: { required: true },
          },
          {
            key: 'tg20ComplianceSheetRef',
            type: 'text',
            label: 'TG20 compliance sheet reference',
            visibleWhen: { field: 'designBasis', op: 'eq', value: 'tg20' },
          },
          {
            key: 'designReference',
            type: 'text',
            label: 'Design drawing reference',
            visibleWhen: { field: 'designBasis', op: 'eq', value: 'bespoke' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'duty',
        title: 'Duty & Configuration',
        columns: 3,
        fields: [
          {
            key: 'dutyClass',
            type: 'select',
            label: 'Load class',
            options: [
              { value: 'class_1', label: 'Inspection / very light — 0.75 kN/m²' },
              { value: 'class_2', label: 'Light duty — 1.5 kN/m²' },
              { value: 'class_3', label: 'General purpose — 2.0 kN/m²' },
              { value: 'class_4', label: 'Heavy duty — 3.0 kN/m²' },
              { value: 'class_5', label: 'Masonry — 4.5 kN/m²' },
              { value: 'class_6', label: 'Special — 6.0 kN/m²' },
            ],
            validation: { required: true },
          },
          {
            key: 'numberOfLoadedLifts',
            type: 'number',
            label: 'Lifts that may be loaded at once',
            validation: { min: 0 },
          },
          {
            key: 'numberOfLifts',
            type: 'number',
            label: 'Number of lifts',
            validation: { min: 1 },
          },
          {
            key: 'maxHeight',
            type: 'number',
            label: 'Maximum height',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'boardedLifts',
            type: 'text',
            label: 'Boarded lifts',
            placeholder: 'e.g. Lifts 2, 4 and 6',
          },
          {
            key: 'sheetingNetting',
            type: 'select',
            label: 'Sheeting / netting',
            helpText: 'Sheeted or netted scaffolds need more ties for wind load',
            options: [
              { value: 'none', label: 'None' },
              { value: 'sheeted', label: 'Sheeted' },
              { value: 'netted', label: 'Debris netting' },
              { value: 'both', label: 'Sheeted and netted' },
            ],
          },
          yesNo('loadingBay', 'Loading bay included'),
          {
            key: 'restrictions',
            type: 'textarea',
            label: 'Restrictions on use / incomplete sections',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'checks',
    label: 'Checks',
    title: 'Handover Checks',
    content: [
      {
        kind: 'section',
        key: 'handoverChecks',
        columns: 2,
        fields: [
          ...scaffoldCheckPoints.map((point) => yesNoNa(point.key, point.description)),
          yesNoNa('loadingBayGates', 'Loading bay gates fitted and closing', {
            visibleWhen: { field: 'loadingBay', op: 'eq', value: 'yes' },
          }),
          { key: 'checksNotes', type: 'textarea', label: 'Notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Handover Declarations',
    content: [
      {
        kind: 'section',
        key: 'scaffolderDeclarationSection',
        title: 'Scaffolder',
        columns: 2,
        fields: [
          {
            key: 'scaffolderName',
            type: 'text',
            label: 'Scaffolder name',
            validation: { required: true },
          },
          {
            key: 'scaffolderCardNo',
            type: 'text',
            label: 'CISRS card number',
            validation: { required: true },
          },
          {
            key: 'scaffolderCardType',
            type: 'select',
            label: 'CISRS card grade',
            options: [
              { value: 'scaffolder', label: 'Scaffolder' },
              { value: 'advanced_scaffolder', label: 'Advanced scaffolder' },
              { value: 'supervisor', label: 'Scaffold supervisor' },
              { value: 'basic_inspection', label: 'Basic scaffold inspection' },
              { value: 'advanced_inspection', label: 'Advanced scaffold inspection' },
            ],
          },
          confirmation(
            'scaffolderDeclaration',
            'The scaffold described has been erected to its design and the Work at Height Regulations 2005, and is safe for the load class stated',
            { colSpan: 2 },
          ),
          ...signerFields(scaffolder),
        ],
      },
      {
        kind: 'section',
        key: 'recipient',
        title: 'Accepted by',
        columns: 2,
        fields: [
          {
            key: 'recipientName',
            type: 'text',
            label: 'Name',
            validation: { required: true },
          },
          { key: 'recipientPosition', type: 'text', label: 'Position' },
          {
            key: 'recipientAcceptance',
            type: 'checkbox',
            label:
              'I accept the scaffold and will have it inspected every 7 days and after any alteration or adverse weather',
            colSpan: 2,
          },
          ...signatureWithDate({
            signatureKey: 'recipientSignature',
            signatureLabel: 'Signature',
            dateKey: 'recipientSignatureDate',
          }),
          { key: 'firstInspectionDue', type: 'date', label: 'First 7-day inspection due' },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'SC-01',
  country: 'GB',
  title: 'Scaffold Handover Certificate',
  version: 2,
  issueDateField: 'dateOfHandover',
  steps,
  complianceChecklist: {
    title: 'SC-01 Compliance Requirements',
    items: [
      { label: 'Certificate reference recorded', field: 'certRef' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Scaffold described', field: 'scaffoldDescription' },
      { label: 'Load class stated', field: 'dutyClass' },
      yesCheck('Foundations sound', 'foundations'),
      yesOrNaCheck('Ties to pattern or not needed', 'ties'),
      yesCheck('Platforms fully boarded', 'boarding'),
      yesCheck('Guard rails fitted', 'guardRails'),
      yesCheck('Toe boards fitted', 'toeBoards'),
      yesCheck('Access secured', 'access'),
      yesCheck('Scaffold tag displayed', 'signage'),
      { label: 'Scaffolder CISRS card recorded', field: 'scaffolderCardNo' },
      tickedCheck('Scaffolder declaration confirmed', 'scaffolderDeclaration'),
      { label: 'Scaffolder signed', field: 'scaffolderSignature' },
      { label: 'Handover accepted and signed', field: 'recipientSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Scaffold Handover Certificate',
    subtitle: 'Work at Height Regulations 2005 — NASC TG20',
    certRefField: 'certRef',
    expiryDateField: 'firstInspectionDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'dateOfHandover', label: 'Handover Date', format: 'date' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'clientName', label: 'Client' },
      { key: 'scaffoldType', label: 'Scaffold Type', format: 'enum' },
      { key: 'dutyClass', label: 'Load Class', format: 'enum' },
      { key: 'contractorCompany', label: 'Scaffolding Contractor' },
    ],
    disclaimer:
      'The scaffold must not be altered except by a competent scaffolder, and must be inspected by a competent person at least every 7 days and after any event likely to have affected its stability.',
    signatures: [
      signerOnPdf(scaffolder),
      {
        label: 'Accepted by',
        signatureKey: 'recipientSignature',
        nameKey: 'recipientName',
        dateKey: 'recipientSignatureDate',
        additionalInfo: [{ key: 'recipientPosition', label: 'Position' }],
      },
    ],
  }),
};

export default schema;
