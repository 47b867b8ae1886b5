import type { FieldOption, FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate, yesNo, yesNoNa } from '../shared/fields';
import {
  clientRepSigner,
  fireDisclaimer,
  fireInstallerFields,
  premisesFields,
} from '../shared/fire-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { clientContactFields } from '../shared/property';

const fireStoppingSchemeOptions: readonly FieldOption[] = [
  { value: 'FIRAS', label: 'FIRAS (Warringtonfire)' },
  { value: 'LPCB LPS 1531', label: 'LPCB LPS 1531' },
  { value: 'BM TRADA Q-Mark', label: 'BM TRADA Q-Mark' },
  { value: 'IFC', label: 'IFC Certification' },
  { value: 'ASFP member', label: 'ASFP member (no certification)' },
  { value: 'NICEIC', label: 'NICEIC' },
  { value: 'NAPIT', label: 'NAPIT' },
  { value: 'ELECSA', label: 'ELECSA' },
  { value: 'OFTEC', label: 'OFTEC' },
  { value: 'Other', label: 'Other' },
  { value: 'None', label: 'None' },
];

const fireResistanceOptions: readonly FieldOption[] = [
  { value: '30', label: '30 min' },
  { value: '60', label: '60 min' },
  { value: '90', label: '90 min' },
  { value: '120', label: '120 min' },
  { value: '240', label: '240 min' },
];

const installer = issuerSigner('Installer', 'installer', {
  additionalInfo: [
    { key: 'installerQualifications', label: 'Qualifications' },
    { key: 'installerCompany', label: 'Company' },
  ],
  dateLabel: 'Date',
});
const client = clientRepSigner;

const sealSections: readonly Section[] = [
  {
    key: 'where',
    title: 'Location & Element',
    columns: 2,
    fields: [
      {
        key: 'sealRef',
        type: 'text',
        label: 'Seal ID / label no.',
        placeholder: 'e.g. FS-2-041',
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Level 2 riser wall' },
      {
        key: 'elementType',
        type: 'select',
        label: 'Separating element',
        options: [
          { value: 'wall', label: 'Compartment wall' },
          { value: 'floor', label: 'Compartment floor' },
          { value: 'protected_shaft', label: 'Protected shaft' },
          { value: 'cavity_barrier', label: 'Cavity barrier' },
          { value: 'ceiling', label: 'Fire-resisting ceiling' },
        ],
      },
      select('elementRating', 'Required fire resistance', fireResistanceOptions),
    ],
  },
  {
    key: 'what',
    title: 'Service & Seal',
    columns: 2,
    fields: [
      {
        key: 'serviceType',
        type: 'select',
        label: 'Penetrating service',
        options: [
          { value: 'plastic_pipe', label: 'Plastic pipe' },
          { value: 'metal_pipe', label: 'Metal pipe' },
          { value: 'insulated_pipe', label: 'Insulated pipe' },
          { value: 'cables', label: 'Cables / cable bundle' },
          { value: 'cable_tray', label: 'Cable tray / basket' },
          { value: 'duct', label: 'Ductwork' },
          { value: 'mixed', label: 'Mixed services' },
          { value: 'linear_gap', label: 'Linear gap / joint' },
        ],
      },
      { key: 'serviceSize', type: 'text', label: 'Service size', placeholder: 'e.g. 110 mm PVC' },
      {
        key: 'product',
        type: 'text',
        label: 'Sealing system',
        placeholder: 'e.g. Intumescent pipe collar and ablative batt',
      },
      {
        key: 'testEvidence',
        type: 'text',
        label: 'Test evidence',
        placeholder: 'e.g. BS EN 1366-3, ETA no.',
      },
      select('achievedRating', 'Fire resistance of the seal', fireResistanceOptions),
      select('result', 'Inspection', passFailNaOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Client & Scope',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        title: 'Certificate',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. PFP-2025-022'),
          workDate('installationDate', 'Works completed'),
          ...clientContactFields(),
          ...premisesFields,
          { key: 'mainContractor', type: 'text', label: 'Main contractor' },
          yesNo('higherRiskBuilding', 'Higher-risk building (Building Safety Act 2022)'),
        ],
      },
      {
        kind: 'section',
        key: 'scope',
        title: 'Scope of Works',
        columns: 1,
        fields: [
          {
            key: 'areasCovered',
            type: 'textarea',
            label: 'Floors and areas covered',
            validation: { required: true },
          },
          { key: 'scopeOfWorks', type: 'textarea', label: 'Description of the works' },
        ],
      },
    ],
  },
  {
    key: 'installer',
    label: 'Installer',
    title: 'Installer',
    content: [
      {
        kind: 'section',
        key: 'installerDetails',
        columns: 2,
        fields: [
          ...fireInstallerFields(
            fireStoppingSchemeOptions,
            'e.g. NVQ Level 2 Passive Fire Protection',
          ),
        ],
      },
    ],
  },
  {
    key: 'seals',
    label: 'Fire Stops',
    title: 'Penetration Seals & Fire Stops',
    content: [
      {
        kind: 'section',
        key: 'drawings',
        fields: [
          {
            key: 'compartmentationDrawingsRef',
            type: 'text',
            label: 'Compartmentation drawings marked up',
            placeholder: 'Drawing numbers and revisions',
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'penetrationSeals',
        itemLabel: 'Seal',
        titleTemplate: '{sealRef} {location}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(sealSections),
        sections: sealSections,
      },
    ],
  },
  {
    key: 'inspection',
    label: 'Inspection',
    title: 'Inspection & Records',
    content: [
      {
        kind: 'section',
        key: 'inspectionChecks',
        title: 'Inspection',
        columns: 2,
        fields: [
          yesNo('sealsMatchTestEvidence', 'Every seal matches its tested detail'),
          yesNo(
            'manufacturerInstructionsFollowed',
            'Products installed to the manufacturers’ instructions',
          ),
          yesNo('sealsLabelled', 'Seals labelled with their ID'),
          yesNo('photographicRecord', 'Photographs taken before and after sealing'),
          yesNoNa('cavityBarriersIntact', 'Cavity barriers complete and fixed'),
          yesNoNa('dampersNotObstructed', 'Fire dampers unobstructed and accessible'),
          yesNoNa('linearJointsSealed', 'Head-of-wall and linear joints sealed'),
          yesNo('noUnsealedPenetrations', 'No unsealed openings left in the areas covered'),
          yesNoNa('compartmentWallsContinuous', 'Compartment walls continuous to the soffit'),
          yesNoNa('thirdPartyInspection', 'Inspected by a third-party certification body'),
          { key: 'inspectedBy', type: 'text', label: 'Inspected by' },
        ],
      },
      {
        kind: 'section',
        key: 'records',
        title: 'Defects & Records',
        columns: 2,
        fields: [
          { key: 'defectsNoted', type: 'textarea', label: 'Defects noted', colSpan: 2 },
          {
            key: 'outstandingWorks',
            type: 'textarea',
            label: 'Outstanding works',
            helpText: 'Openings left for following trades, with who is to seal them',
            colSpan: 2,
          },
          yesNo('sealRegisterProvided', 'Fire-stopping register handed over'),
          yesNoNa('goldenThreadUpdated', 'Golden thread information updated', {
            helpText: 'For higher-risk buildings; N/A otherwise',
          }),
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
        key: 'installerDeclaration',
        title: 'Installer',
        columns: 2,
        fields: [
          {
            key: 'compliesWithTestEvidence',
            type: 'checkbox',
            label:
              'The fire stopping recorded here has been installed to tested or assessed details and restores the fire resistance of each element',
            colSpan: 2,
          },
          ...signerFields(installer),
        ],
      },
      {
        kind: 'section',
        key: 'clientDeclaration',
        title: 'Accepted on behalf of the client',
        columns: 2,
        fields: [{ key: 'clientRepName', type: 'text', label: 'Name' }, ...signerFields(client)],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-06',
  country: 'GB',
  title: 'Fire Stopping & Compartmentation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'FR-06 Fire Stopping Requirements',
    items: [
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Areas covered recorded', field: 'areasCovered' },
      { label: 'Installer named', field: 'installerName' },
      { label: 'Seal locations marked on drawings', field: 'compartmentationDrawingsRef' },
      yesCheck('Seals match their tested details', 'sealsMatchTestEvidence'),
      yesCheck('Manufacturers’ instructions followed', 'manufacturerInstructionsFollowed'),
      yesCheck('Seals labelled', 'sealsLabelled'),
      yesCheck('Photographic record kept', 'photographicRecord'),
      yesOrNaCheck('Cavity barriers complete', 'cavityBarriersIntact'),
      yesOrNaCheck('Fire dampers unobstructed', 'dampersNotObstructed'),
      yesOrNaCheck('Linear joints sealed', 'linearJointsSealed'),
      yesCheck('No unsealed openings left', 'noUnsealedPenetrations'),
      yesOrNaCheck('Compartment walls continuous', 'compartmentWallsContinuous'),
      yesCheck('Fire-stopping register handed over', 'sealRegisterProvided'),
      yesOrNaCheck('Golden thread updated', 'goldenThreadUpdated'),
      { label: 'Installer’s declaration of compliance', field: 'compliesWithTestEvidence' },
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Stopping & Compartmentation Certificate',
    subtitle: 'Approved Document B — Passive fire protection (ASFP guidance)',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate ref' },
      { key: 'installationDate', label: 'Completed', format: 'date' },
      { key: 'premisesName', label: 'Premises' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'installerCompany', label: 'Installer' },
      { key: 'orgScheme', label: 'Scheme' },
    ],
    disclaimer: fireDisclaimer,
    signatures: [signerOnPdf(installer), signerOnPdf(client)],
    signaturesTitle: 'Declarations',
  }),
};

export default schema;
