import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { confirmation, workDate, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { cdmProjectFields, principalDesignerField } from '../shared/site-cdm';

const steps: readonly Step[] = [
  {
    key: 'projectDetails',
    label: 'Project Details',
    title: 'Project & File',
    content: [
      {
        kind: 'section',
        key: 'file',
        title: 'File',
        columns: 2,
        fields: [
          requiredCertRefField('File reference', 'e.g. HSF-2025-002'),
          workDate('fileDate', 'File date'),
          {
            key: 'fileFormat',
            type: 'select',
            label: 'File format',
            options: [
              { value: 'digital', label: 'Digital' },
              { value: 'paper', label: 'Paper' },
              { value: 'both', label: 'Digital and paper' },
            ],
          },
          {
            key: 'fileLocation',
            type: 'text',
            label: 'Where the file is kept',
            placeholder: 'e.g. Facilities office, document management system',
          },
        ],
      },
      {
        kind: 'section',
        key: 'project',
        title: 'Project',
        columns: 2,
        fields: [
          ...cdmProjectFields('Brief description of the work carried out'),
          {
            key: 'constructionCompletionDate',
            type: 'date',
            label: 'Construction phase completed',
          },
        ],
      },
    ],
  },
  {
    key: 'dutyHolders',
    label: 'Duty Holders',
    title: 'Duty Holders',
    content: [
      {
        kind: 'section',
        key: 'duties',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client', validation: { required: true } },
          { key: 'clientEmail', type: 'text', label: 'Client email' },
          principalDesignerField,
          { key: 'principalDesignerCompany', type: 'text', label: 'Principal designer company' },
          { key: 'contractorCompany', type: 'text', label: 'Principal contractor' },
          { key: 'contractorName', type: 'text', label: 'File compiled by' },
          {
            key: 'designersList',
            type: 'textarea',
            label: 'Other designers and specialist contractors',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'buildingInformation',
    label: 'Building Info',
    title: 'Building Information',
    content: [
      {
        kind: 'section',
        key: 'building',
        columns: 2,
        fields: [
          {
            key: 'structuralPrinciples',
            type: 'textarea',
            label: 'Key structural principles and safe working loads',
            placeholder: 'e.g. Bracing, stressed elements, floor and roof loading limits',
            colSpan: 2,
          },
          {
            key: 'residualHazards',
            type: 'textarea',
            label: 'Residual hazards and how they have been dealt with',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'hazardousMaterials',
            type: 'textarea',
            label: 'Hazardous materials used or remaining',
            placeholder: 'e.g. Lead paint, treated timber, asbestos left in place',
            colSpan: 2,
          },
          yesNoNa('asbestosRegisterIncluded', 'Asbestos register included'),
          {
            key: 'servicesLocations',
            type: 'textarea',
            label: 'Significant services, isolation points and fire-fighting systems',
            colSpan: 2,
          },
          {
            key: 'asBuiltDrawingsIncluded',
            type: 'checkbox',
            label: 'As-built drawings included',
          },
          { key: 'drawingRegisterRef', type: 'text', label: 'Drawing register reference' },
        ],
      },
    ],
  },
  {
    key: 'maintenanceFutureWork',
    label: 'Maintenance',
    title: 'Maintenance, Cleaning & Future Work',
    content: [
      {
        kind: 'section',
        key: 'maintenance',
        columns: 2,
        fields: [
          {
            key: 'cleaningMaintenanceArrangements',
            type: 'textarea',
            label: 'Safe access for cleaning and maintenance',
            placeholder: 'e.g. Roof anchor points, window cleaning access, plant room access',
            colSpan: 2,
          },
          {
            key: 'plantEquipmentInfo',
            type: 'textarea',
            label: 'Plant and equipment, including removal or dismantling',
            colSpan: 2,
          },
          {
            key: 'demolitionInformation',
            type: 'textarea',
            label: 'Information for future alteration or demolition',
            colSpan: 2,
          },
          {
            key: 'omManualsIncluded',
            type: 'checkbox',
            label: 'Operation and maintenance manuals included',
          },
          {
            key: 'testCertificatesIncluded',
            type: 'checkbox',
            label: 'Test and commissioning certificates included',
          },
          { key: 'fileReviewDate', type: 'date', label: 'File to be reviewed by' },
        ],
      },
    ],
  },
  {
    key: 'handoverSignatures',
    label: 'Handover',
    title: 'Handover to the Client',
    content: [
      {
        kind: 'section',
        key: 'principalDesignerHandover',
        title: 'Principal Designer',
        columns: 2,
        fields: [
          {
            key: 'pcInfoProvided',
            type: 'checkbox',
            label: 'The principal contractor has provided all relevant information it holds',
            colSpan: 2,
          },
          confirmation(
            'handoverDeclaration',
            'The file has been reviewed, brought up to date and handed to the client at the end of the project (CDM 2015 regulation 12)',
            { colSpan: 2 },
          ),
          ...signatureWithDate({
            signatureKey: 'pdSignature',
            signatureLabel: 'Principal designer signature',
            dateKey: 'pdSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'clientReceipt',
        title: 'Received by the Client',
        columns: 2,
        fields: [
          { key: 'clientReceivedBy', type: 'text', label: 'Received by', colSpan: 2 },
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Client signature',
            dateKey: 'clientSignatureDate',
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'HS-03',
  country: 'GB',
  title: 'Health & Safety File',
  version: 1,
  issueDateField: 'fileDate',
  steps,
  complianceChecklist: {
    title: 'HS-03 Compliance Requirements',
    items: [
      { label: 'Work described', field: 'projectDescription' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Principal designer named', field: 'principalDesignerName' },
      { label: 'Residual hazards recorded', field: 'residualHazards' },
      { label: 'Services and isolation points recorded', field: 'servicesLocations' },
      tickedCheck('As-built drawings included', 'asBuiltDrawingsIncluded'),
      tickedCheck('Operation and maintenance manuals included', 'omManualsIncluded'),
      tickedCheck('Principal contractor’s information received', 'pcInfoProvided'),
      tickedCheck('File handed to the client', 'handoverDeclaration'),
      { label: 'Principal designer signed', field: 'pdSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Health & Safety File',
    subtitle: 'Construction (Design and Management) Regulations 2015',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'File Ref' },
      { key: 'fileDate', label: 'File Date', format: 'date' },
      { key: 'projectTitle', label: 'Project' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'clientName', label: 'Client' },
      { key: 'principalDesignerName', label: 'Principal Designer' },
      { key: 'fileLocation', label: 'File Kept At' },
    ],
    disclaimer:
      'The client must keep this file available to anyone who needs it for future construction work on the building, and pass it on if the building is sold.',
    signatures: [
      {
        label: 'Principal Designer',
        signatureKey: 'pdSignature',
        nameKey: 'principalDesignerName',
        dateKey: 'pdSignatureDate',
      },
      {
        label: 'Client',
        signatureKey: 'clientSignature',
        nameKey: 'clientReceivedBy',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
