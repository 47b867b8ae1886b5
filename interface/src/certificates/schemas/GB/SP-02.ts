import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { confirmation, workDate, yesNo, yesNoNa } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields } from '../shared/property';
import { propertyAddressField } from '../shared/site-parts';

const treeSections: readonly Section[] = [
  {
    key: 'treeIdentity',
    title: 'Tree',
    columns: 3,
    fields: [
      { key: 'treeRef', type: 'text', label: 'Tree no.', placeholder: 'e.g. T1' },
      {
        key: 'species',
        type: 'text',
        label: 'Species',
        placeholder: 'e.g. English oak',
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Rear garden' },
      {
        key: 'heightM',
        type: 'number',
        label: 'Height',
        suffix: 'm',
        validation: { min: 0, max: 80 },
      },
      {
        key: 'treeCondition',
        type: 'select',
        label: 'Condition',
        options: [
          { value: 'good', label: 'Good' },
          { value: 'fair', label: 'Fair' },
          { value: 'poor', label: 'Poor' },
          { value: 'dead', label: 'Dead / dangerous' },
        ],
      },
      yesNo('tpoProtected', 'Protected (TPO or conservation area)'),
    ],
  },
  {
    key: 'treeWork',
    title: 'Work Done',
    columns: 2,
    fields: [
      {
        key: 'workType',
        type: 'select',
        label: 'Operation',
        options: [
          { value: 'crown_reduction', label: 'Crown reduction' },
          { value: 'crown_lift', label: 'Crown lift' },
          { value: 'crown_thin', label: 'Crown thin' },
          { value: 'deadwooding', label: 'Deadwood removal' },
          { value: 'pollarding', label: 'Pollarding' },
          { value: 'formative_pruning', label: 'Formative pruning' },
          { value: 'felling', label: 'Felling' },
          { value: 'stump_grinding', label: 'Stump grinding' },
          { value: 'other', label: 'Other' },
        ],
        validation: { required: true },
      },
      {
        key: 'workDetail',
        type: 'text',
        label: 'Work to be done',
        placeholder: 'e.g. Reduce crown by 2 m to natural growth points',
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'projectClient',
    label: 'Project & Client',
    title: 'Site & Client',
    content: [
      {
        kind: 'section',
        key: 'project',
        columns: 3,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. ARB-2025-063'),
          { key: 'workStartDate', type: 'date', label: 'Work started' },
          workDate('completionDate', 'Work completed'),
          propertyAddressField('Site address', { colSpan: 3 }),
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 3,
        fields: clientContactFields(),
      },
    ],
  },
  {
    key: 'arborist',
    label: 'Arborist',
    title: 'Arborist',
    content: [
      {
        kind: 'section',
        key: 'arboristDetails',
        columns: 2,
        fields: [
          {
            key: 'contractorName',
            type: 'text',
            label: 'Arborist / team leader',
            validation: { required: true },
          },
          { key: 'contractorCompany', type: 'text', label: 'Company' },
          { key: 'contractorContact', type: 'text', label: 'Company phone' },
          {
            key: 'arbApproved',
            type: 'select',
            label: 'Accreditation',
            options: [
              { value: 'aa_approved', label: 'Arboricultural Association Approved Contractor' },
              { value: 'trustmark', label: 'TrustMark registered' },
              { value: 'other', label: 'Other scheme' },
              { value: 'none', label: 'None' },
            ],
          },
          {
            key: 'qualifications',
            type: 'text',
            label: 'Operator certificates',
            placeholder: 'e.g. NPTC/Lantra chainsaw and aerial tree work (CS30, CS31, CS38, CS39)',
            colSpan: 2,
          },
          {
            key: 'publicLiabilityInsurance',
            type: 'text',
            label: 'Public liability insurance',
            placeholder: 'e.g. £5m, insurer and policy number',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'treeDetails',
    label: 'Trees',
    title: 'Trees Worked On',
    content: [
      {
        kind: 'repeating',
        key: 'trees',
        itemLabel: 'Tree',
        titleTemplate: '{treeRef} {species}',
        minItems: 1,
        maxItems: 50,
        defaultItem: blankItem(treeSections),
        sections: treeSections,
      },
    ],
  },
  {
    key: 'worksCompleted',
    label: 'Works',
    title: 'Works Completed',
    content: [
      {
        kind: 'section',
        key: 'works',
        columns: 2,
        fields: [
          {
            key: 'worksDescription',
            type: 'textarea',
            label: 'Summary of works',
            colSpan: 2,
            validation: { required: true },
          },
          yesNoNa('bs3998Compliance', 'Pruning cuts made to BS 3998:2010'),
          {
            key: 'stumpTreatment',
            type: 'select',
            label: 'Stumps',
            options: [
              { value: 'ground_out', label: 'Ground out' },
              { value: 'flush', label: 'Cut flush to ground level' },
              { value: 'monolith', label: 'Left as monolith' },
              { value: 'treated', label: 'Treated to prevent regrowth' },
              { value: 'na', label: 'N/A' },
            ],
          },
          {
            key: 'arisingsDisposal',
            type: 'select',
            label: 'Arisings',
            options: [
              { value: 'removed', label: 'Removed from site' },
              { value: 'chipped_on_site', label: 'Chipped and left on site' },
              { value: 'logs_left', label: 'Logs left for the client' },
              { value: 'mixed', label: 'Mixed' },
            ],
          },
          {
            key: 'wasteCarrierReg',
            type: 'text',
            label: 'Waste carrier registration',
            placeholder: 'e.g. CBDU123456',
          },
          { key: 'siteCleared', type: 'checkbox', label: 'Site cleared and left tidy' },
          {
            key: 'damageReport',
            type: 'textarea',
            label: 'Damage or issues during the work',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'complianceSafety',
    label: 'Compliance',
    title: 'Consents, Wildlife & Safety',
    content: [
      {
        kind: 'section',
        key: 'consents',
        title: 'Consents',
        columns: 2,
        fields: [
          yesNo(
            'tpoConsentRequired',
            'Council consent or notice needed (TPO / conservation area)',
            {
              validation: { required: true },
            },
          ),
          {
            key: 'tpoConsentRef',
            type: 'text',
            label: 'Consent or notice reference',
            visibleWhen: { field: 'tpoConsentRequired', op: 'eq', value: 'yes' },
          },
          yesNo('conservationArea', 'Site in a conservation area'),
          {
            key: 'fellingLicence',
            type: 'select',
            label: 'Felling licence (Forestry Act 1967)',
            options: [
              { value: 'not_required', label: 'Not required' },
              { value: 'obtained', label: 'Obtained' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'safety',
        title: 'Wildlife & Safety',
        columns: 2,
        fields: [
          yesNo('wildlifeSurveyDone', 'Checked for nesting birds and bat roosts before work'),
          yesNoNa('trafficManagement', 'Traffic or pedestrian management in place'),
          {
            key: 'riskAssessmentDone',
            type: 'checkbox',
            label: 'Site-specific risk assessment completed',
          },
          {
            key: 'aerialRescuePlan',
            type: 'checkbox',
            label: 'Aerial rescue plan in place with a trained climber on the ground',
          },
          {
            key: 'ppeUsed',
            type: 'checkbox',
            label: 'Chainsaw protective clothing and helmets worn',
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
        key: 'arboristSignOff',
        title: 'Arborist',
        columns: 2,
        fields: [
          {
            key: 'aftercareAdvice',
            type: 'textarea',
            label: 'Aftercare advice',
            colSpan: 2,
          },
          confirmation(
            'arboristDeclaration',
            'The work was completed to BS 3998:2010 and current arboricultural good practice',
            { colSpan: 2 },
          ),
          ...signatureWithDate({
            signatureKey: 'arboristSignature',
            signatureLabel: 'Arborist signature',
            dateKey: 'arboristSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'clientSignOff',
        title: 'Client',
        columns: 2,
        fields: [
          yesNo('clientSatisfied', 'Client satisfied with the work', { colSpan: 2 }),
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Client signature',
            dateKey: 'clientSignatureDate',
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'SP-02',
  country: 'GB',
  title: 'Tree Surgery Work Completion Certificate',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'SP-02 Compliance Requirements',
    items: [
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Arborist named', field: 'contractorName' },
      { label: 'Operator certificates recorded', field: 'qualifications' },
      { label: 'Public liability insurance recorded', field: 'publicLiabilityInsurance' },
      { label: 'Trees recorded', field: 'trees' },
      { label: 'Works summarised', field: 'worksDescription' },
      yesOrNaCheck('Pruning to BS 3998 or no pruning done', 'bs3998Compliance'),
      tickedCheck('Site cleared', 'siteCleared'),
      { label: 'Need for council consent stated', field: 'tpoConsentRequired' },
      yesCheck('Wildlife checks made', 'wildlifeSurveyDone'),
      tickedCheck('Risk assessment completed', 'riskAssessmentDone'),
      tickedCheck('Aerial rescue plan in place', 'aerialRescuePlan'),
      tickedCheck('Protective equipment worn', 'ppeUsed'),
      tickedCheck('Arborist declaration confirmed', 'arboristDeclaration'),
      { label: 'Arborist signed', field: 'arboristSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Tree Work Completion Certificate',
    subtitle: 'BS 3998:2010 Tree work — Recommendations',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'completionDate', label: 'Completed', format: 'date' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'clientName', label: 'Client' },
      { key: 'contractorCompany', label: 'Contractor' },
      { key: 'tpoConsentRef', label: 'Consent Ref' },
    ],
    signatures: [
      {
        label: 'Arborist',
        signatureKey: 'arboristSignature',
        nameKey: 'contractorName',
        dateKey: 'arboristSignatureDate',
      },
      {
        label: 'Client',
        signatureKey: 'clientSignature',
        nameKey: 'clientName',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
