import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { confirmation, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { propertyAddressField } from '../shared/site-parts';

const steps: readonly Step[] = [
  {
    key: 'project',
    label: 'Project',
    title: 'Project',
    content: [
      {
        kind: 'section',
        key: 'projectDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. TW-2025-014'),
          workDate('certDate', 'Certificate date'),
          { key: 'projectName', type: 'text', label: 'Project', validation: { required: true } },
          {
            key: 'registerRef',
            type: 'text',
            label: 'Temporary works register item',
            placeholder: 'e.g. TW-07',
          },
          propertyAddressField('Site address', { colSpan: 2 }),
          {
            key: 'contractorCompany',
            type: 'text',
            label: 'Principal contractor',
            validation: { required: true },
          },
          { key: 'clientName', type: 'text', label: 'Client' },
        ],
      },
    ],
  },
  {
    key: 'twc',
    label: 'TWC',
    title: 'Temporary Works Coordinator & Supervisor',
    content: [
      {
        kind: 'section',
        key: 'coordinator',
        columns: 2,
        fields: [
          {
            key: 'engineerName',
            type: 'text',
            label: 'Temporary works coordinator (TWC)',
            validation: { required: true },
          },
          { key: 'orgContact', type: 'text', label: 'TWC contact number' },
          {
            key: 'twcQualification',
            type: 'text',
            label: 'TWC training',
            placeholder: 'e.g. CITB Temporary Works Coordinator, 2024',
          },
          {
            key: 'designatedIndividual',
            type: 'text',
            label: 'Designated individual',
            helpText: 'The senior person accountable for temporary works procedures',
          },
          {
            key: 'twcAppointedBy',
            type: 'text',
            label: 'TWC appointed in writing by',
            validation: { required: true },
          },
          {
            key: 'twsName',
            type: 'text',
            label: 'Temporary works supervisor (TWS)',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'description',
    label: 'Description',
    title: 'Temporary Works Item',
    content: [
      {
        kind: 'section',
        key: 'item',
        columns: 2,
        fields: [
          {
            key: 'twCategory',
            type: 'select',
            label: 'Type of temporary works',
            options: [
              { value: 'excavation_support', label: 'Excavation support' },
              { value: 'propping_needling', label: 'Propping / needling' },
              { value: 'falsework', label: 'Falsework' },
              { value: 'formwork', label: 'Formwork' },
              { value: 'facade_retention', label: 'Façade retention' },
              { value: 'hoarding', label: 'Hoarding / fencing' },
              { value: 'working_platform', label: 'Crane or piling platform' },
              { value: 'designed_scaffold', label: 'Designed scaffold' },
              { value: 'other', label: 'Other' },
            ],
            validation: { required: true },
          },
          { key: 'locationOnSite', type: 'text', label: 'Location on site' },
          {
            key: 'twItemDescription',
            type: 'textarea',
            label: 'Description of the temporary works',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'plannedRemovalDate', type: 'date', label: 'Planned removal date' },
        ],
      },
    ],
  },
  {
    key: 'design',
    label: 'Design',
    title: 'Design & Design Check',
    content: [
      {
        kind: 'section',
        key: 'designDetails',
        columns: 2,
        fields: [
          {
            key: 'designCategory',
            type: 'select',
            label: 'Design check category',
            helpText: 'BS 5975 categories 0 to 3 set how independent the checker must be',
            options: [
              { value: 'cat_0', label: 'Category 0 — standard solution, site check' },
              { value: 'cat_1', label: 'Category 1 — checked within the design team' },
              { value: 'cat_2', label: 'Category 2 — checked by another team' },
              { value: 'cat_3', label: 'Category 3 — independent organisation' },
            ],
            validation: { required: true },
          },
          yesNo('designBriefIssued', 'Design brief issued to the designer'),
          { key: 'designerName', type: 'text', label: 'Designer', validation: { required: true } },
          { key: 'designerCompany', type: 'text', label: 'Designer organisation' },
          {
            key: 'designReference',
            type: 'text',
            label: 'Drawing and calculation references',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'designCheckerName', type: 'text', label: 'Design checker' },
          { key: 'designCheckCertificateRef', type: 'text', label: 'Design check certificate' },
        ],
      },
    ],
  },
  {
    key: 'materials',
    label: 'Materials',
    title: 'Materials & Equipment',
    content: [
      {
        kind: 'section',
        key: 'materialDetails',
        columns: 2,
        fields: [
          {
            key: 'materialsSpecified',
            type: 'radio-group',
            label: 'Materials used',
            options: [
              { value: 'as_design', label: 'As specified in the design' },
              { value: 'substitutions', label: 'Substitutions approved by the designer' },
            ],
          },
          {
            key: 'proprietaryEquipment',
            type: 'text',
            label: 'Proprietary equipment',
            placeholder: 'e.g. Hydraulic trench props, adjustable steel props',
          },
          {
            key: 'substitutionsNote',
            type: 'textarea',
            label: 'Approved substitutions',
            colSpan: 2,
            visibleWhen: { field: 'materialsSpecified', op: 'eq', value: 'substitutions' },
          },
          {
            key: 'materialsInspected',
            type: 'checkbox',
            label: 'Materials inspected on delivery: as specified and undamaged',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'erection',
    label: 'Erection',
    title: 'Erection',
    content: [
      {
        kind: 'section',
        key: 'erectionDetails',
        columns: 2,
        fields: [
          { key: 'erectedBy', type: 'text', label: 'Erected by' },
          { key: 'erectionCompletedDate', type: 'date', label: 'Erection completed' },
          yesNo('builtToDesign', 'Erected in accordance with the design'),
          yesNo('foundationsChecked', 'Bearing and ground conditions as assumed in the design'),
          {
            key: 'deviationsFromDesign',
            type: 'textarea',
            label: 'Deviations from the design and designer approval',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'loading',
    label: 'Loading',
    title: 'Permitted Loading',
    content: [
      {
        kind: 'section',
        key: 'loadingDetails',
        columns: 2,
        fields: [
          {
            key: 'designLoad',
            type: 'number',
            label: 'Permitted imposed load',
            suffix: 'kN/m²',
            validation: { min: 0 },
          },
          yesNo('loadingSignageDisplayed', 'Load limits displayed on the works'),
          {
            key: 'loadingRestrictions',
            type: 'textarea',
            label: 'Loading restrictions',
            placeholder: 'e.g. No plant within 2 m of the excavation edge',
          },
          {
            key: 'loadingSequence',
            type: 'textarea',
            label: 'Loading or pour sequence',
          },
        ],
      },
    ],
  },
  {
    key: 'inspection',
    label: 'Inspection',
    title: 'Inspection Before Loading',
    content: [
      {
        kind: 'section',
        key: 'inspectionDetails',
        columns: 2,
        fields: [
          { key: 'inspectionDate', type: 'date', label: 'Inspection date' },
          { key: 'inspectedBy', type: 'text', label: 'Inspected by' },
          {
            key: 'inspectionFrequency',
            type: 'select',
            label: 'Ongoing inspection frequency',
            options: [
              { value: 'daily', label: 'Daily / each shift' },
              { value: 'weekly', label: 'Weekly' },
              { value: 'before_use', label: 'Before each use' },
              { value: 'after_event', label: 'After adverse weather or alteration' },
            ],
          },
          yesNoNa('defectsRectified', 'Defects found have been put right'),
          {
            key: 'inspectionFindings',
            type: 'textarea',
            label: 'Inspection findings',
            colSpan: 2,
          },
          { key: 'nextInspectionDate', type: 'date', label: 'Next inspection due' },
        ],
      },
    ],
  },
  {
    key: 'permits',
    label: 'Permits',
    title: 'Permits to Load & Dismantle',
    content: [
      {
        kind: 'section',
        key: 'permitDetails',
        columns: 2,
        fields: [
          yesNo('permitToLoad', 'Permit to load issued'),
          {
            key: 'permitToLoadRef',
            type: 'text',
            label: 'Permit to load number',
            visibleWhen: { field: 'permitToLoad', op: 'eq', value: 'yes' },
          },
          {
            key: 'permitToDismantle',
            type: 'radio-group',
            label: 'Permit to dismantle',
            options: [
              { value: 'issued', label: 'Issued' },
              { value: 'not_yet', label: 'Not yet required' },
            ],
          },
          {
            key: 'dismantleConditions',
            type: 'textarea',
            label: 'Conditions for striking or removal',
            placeholder: 'e.g. Concrete cube strength of 25 N/mm² reached',
          },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Declarations',
    content: [
      {
        kind: 'section',
        key: 'twcDeclarationSection',
        title: 'Temporary Works Coordinator',
        columns: 2,
        fields: [
          confirmation(
            'designCheckConfirmed',
            'A design check certificate for the category has been received',
            { colSpan: 2 },
          ),
          confirmation(
            'twcDeclaration',
            'I have checked the temporary works against the design and they are fit to be loaded',
            { colSpan: 2 },
          ),
          ...signatureWithDate({
            signatureKey: 'twcSignature',
            signatureLabel: 'TWC signature',
            dateKey: 'twcSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'twsDeclarationSection',
        title: 'Temporary Works Supervisor',
        columns: 2,
        fields: signatureWithDate({
          signatureKey: 'twsSignature',
          signatureLabel: 'TWS signature',
          dateKey: 'twsSignatureDate',
        }),
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'CV-02',
  country: 'GB',
  title: 'Temporary Works Certificate',
  version: 1,
  issueDateField: 'certDate',
  steps,
  complianceChecklist: {
    title: 'CV-02 Compliance Requirements',
    items: [
      { label: 'Certificate reference recorded', field: 'certRef' },
      { label: 'Project named', field: 'projectName' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Principal contractor named', field: 'contractorCompany' },
      { label: 'Temporary works coordinator named', field: 'engineerName' },
      { label: 'TWC appointment recorded', field: 'twcAppointedBy' },
      { label: 'Temporary works supervisor named', field: 'twsName' },
      { label: 'Temporary works described', field: 'twItemDescription' },
      { label: 'Type of temporary works stated', field: 'twCategory' },
      { label: 'Design check category set', field: 'designCategory' },
      { label: 'Designer named', field: 'designerName' },
      { label: 'Design drawings and calculations referenced', field: 'designReference' },
      { label: 'Design checker named', field: 'designCheckerName' },
      { label: 'Design check certificate referenced', field: 'designCheckCertificateRef' },
      yesCheck('Design brief issued', 'designBriefIssued'),
      tickedCheck('Materials inspected', 'materialsInspected'),
      { label: 'Erector recorded', field: 'erectedBy' },
      yesCheck('Erected in accordance with the design', 'builtToDesign'),
      yesCheck('Ground and bearing conditions checked', 'foundationsChecked'),
      { label: 'Permitted load stated', field: 'designLoad' },
      yesCheck('Load limits displayed', 'loadingSignageDisplayed'),
      { label: 'Inspector recorded', field: 'inspectedBy' },
      { label: 'Inspection findings recorded', field: 'inspectionFindings' },
      yesOrNaCheck('Defects put right', 'defectsRectified'),
      yesCheck('Permit to load issued', 'permitToLoad'),
      tickedCheck('Design check certificate received', 'designCheckConfirmed'),
      tickedCheck('TWC declaration confirmed', 'twcDeclaration'),
      { label: 'TWC signed', field: 'twcSignature' },
      { label: 'TWS signed', field: 'twsSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Temporary Works Certificate',
    subtitle: 'BS 5975 Code of practice for temporary works procedures — CDM 2015',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'certDate', label: 'Date', format: 'date' },
      { key: 'projectName', label: 'Project' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'registerRef', label: 'Register Item' },
      { key: 'twCategory', label: 'Temporary Works', format: 'enum' },
      { key: 'designCategory', label: 'Design Check Category', format: 'enum' },
      { key: 'contractorCompany', label: 'Principal Contractor' },
    ],
    signatures: [
      {
        label: 'Temporary Works Coordinator',
        signatureKey: 'twcSignature',
        nameKey: 'engineerName',
        dateKey: 'twcSignatureDate',
        additionalInfo: [{ key: 'twcQualification', label: 'Training' }],
      },
      {
        label: 'Temporary Works Supervisor',
        signatureKey: 'twsSignature',
        nameKey: 'twsName',
        dateKey: 'twsSignatureDate',
      },
    ],
  }),
};

export default schema;
