import type { FormSchema, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { yesCheck } from '../shared/checks';
import {
  customerSigner,
  declarationNote,
  issuerSigner,
  signerFields,
  signerOnPdf,
} from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';

const installer = issuerSigner('Installer', 'installer', {
  additionalInfo: [{ key: 'pas2030CertNumber', label: 'PAS 2030 / TrustMark no.' }],
});

const client = customerSigner('Client', true);

const cavityWall = { field: 'measureType', op: 'eq', value: 'cavity_wall' } as const;

const steps: Step[] = [
  {
    key: 'projectClient',
    label: 'Project & Client',
    title: 'Project & Client',
    content: [
      {
        kind: 'section',
        key: 'project',
        columns: 2,
        fields: [
          certRefField(),
          workDate('installationDate', 'Installation date'),
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Property address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'clientPhone', type: 'text', label: 'Client phone' },
          { key: 'clientEmail', type: 'text', label: 'Client email' },
          {
            key: 'tenure',
            type: 'select',
            label: 'Tenure',
            options: [
              { value: 'owner_occupied', label: 'Owner-occupied' },
              { value: 'private_rented', label: 'Private rented' },
              { value: 'social_housing', label: 'Social housing' },
            ],
          },
          {
            key: 'fundingScheme',
            type: 'select',
            label: 'Funding',
            options: [
              { value: 'none', label: 'Privately funded' },
              { value: 'eco', label: 'Energy Company Obligation' },
              { value: 'gbis', label: 'Great British Insulation Scheme' },
              { value: 'local_authority', label: 'Local authority scheme' },
              { value: 'other', label: 'Other grant' },
            ],
          },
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
          {
            key: 'installerName',
            type: 'text',
            label: 'Installer name',
            validation: { required: true },
          },
          { key: 'installerCompany', type: 'text', label: 'Company' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          { key: 'pas2030CertBody', type: 'text', label: 'PAS 2030 certification body' },
          {
            key: 'pas2030CertNumber',
            type: 'text',
            label: 'PAS 2030 certificate or TrustMark licence number',
            validation: { required: true },
          },
          { key: 'retrofitCoordinator', type: 'text', label: 'Retrofit coordinator (PAS 2035)' },
        ],
      },
    ],
  },
  {
    key: 'insulation',
    label: 'Insulation',
    title: 'Insulation Installed',
    content: [
      {
        kind: 'section',
        key: 'measure',
        columns: 2,
        fields: [
          {
            key: 'measureType',
            type: 'select',
            label: 'Measure',
            options: [
              { value: 'loft', label: 'Loft insulation' },
              { value: 'cavity_wall', label: 'Cavity wall insulation' },
              { value: 'internal_wall', label: 'Internal wall insulation' },
              { value: 'external_wall', label: 'External wall insulation' },
              { value: 'underfloor', label: 'Underfloor insulation' },
              { value: 'room_in_roof', label: 'Room-in-roof insulation' },
              { value: 'flat_roof', label: 'Flat roof insulation' },
            ],
            validation: { required: true },
          },
          {
            key: 'materialType',
            type: 'select',
            label: 'Material',
            options: [
              { value: 'mineral_wool', label: 'Mineral wool' },
              { value: 'eps_bead', label: 'EPS bead' },
              { value: 'pir_board', label: 'PIR board' },
              { value: 'phenolic', label: 'Phenolic board' },
              { value: 'wood_fibre', label: 'Wood fibre' },
              { value: 'cellulose', label: 'Cellulose' },
            ],
          },
          { key: 'productName', type: 'text', label: 'Product' },
          {
            key: 'productCertificate',
            type: 'text',
            label: 'Agrément certificate number',
            placeholder: 'e.g. BBA 12/4567',
          },
          {
            key: 'thickness',
            type: 'number',
            label: 'Thickness',
            suffix: 'mm',
            validation: { min: 0, max: 600 },
          },
          {
            key: 'area',
            type: 'number',
            label: 'Area insulated',
            suffix: 'm²',
            validation: { min: 0 },
          },
          {
            key: 'lambda',
            type: 'number',
            label: 'Thermal conductivity (λ)',
            suffix: 'W/mK',
            validation: { min: 0, max: 1 },
          },
          {
            key: 'uValueBefore',
            type: 'number',
            label: 'U-value before',
            suffix: 'W/m²K',
            validation: { min: 0, max: 5 },
          },
          {
            key: 'uValueAfter',
            type: 'number',
            label: 'U-value after',
            suffix: 'W/m²K',
            validation: { min: 0, max: 5 },
          },
        ],
      },
    ],
  },
  {
    key: 'preInstallation',
    label: 'Pre-Install',
    title: 'Pre-Installation Checks',
    content: [
      {
        kind: 'section',
        key: 'survey',
        columns: 2,
        fields: [
          select(
            'preInstallSurvey',
            'Pre-installation building inspection carried out',
            yesNoOptions,
          ),
          select('dampFree', 'No damp or defects needing repair first', yesNoOptions),
          select('ventilationAssessed', 'Ventilation assessed as adequate', yesNoOptions),
          select('moistureRiskAssessed', 'Condensation risk assessed (BS 5250)', yesNoNaOptions),
          select(
            'electricalCablesChecked',
            'Electrical cables kept clear of insulation or derated',
            yesNoNaOptions,
          ),
          select('cavitySuitable', 'Cavity inspected by borescope and suitable', yesNoNaOptions, {
            visibleWhen: cavityWall,
          }),
          {
            key: 'exposureZone',
            type: 'select',
            label: 'Exposure zone',
            options: [
              { value: '1', label: 'Zone 1 — sheltered' },
              { value: '2', label: 'Zone 2 — moderate' },
              { value: '3', label: 'Zone 3 — severe' },
              { value: '4', label: 'Zone 4 — very severe' },
            ],
            visibleWhen: cavityWall,
          },
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Installation Compliance',
    content: [
      {
        kind: 'section',
        key: 'installation',
        columns: 2,
        fields: [
          select(
            'installedToSpec',
            'Installed to the manufacturer’s instructions and agrément certificate',
            yesNoOptions,
          ),
          select(
            'ventilationMaintained',
            'Ventilation paths kept open (eaves, air bricks)',
            yesNoNaOptions,
          ),
          select('tanksPipesInsulated', 'Tanks and pipes in cold spaces insulated', yesNoNaOptions),
          select('loftHatchInsulated', 'Loft hatch insulated and draught-stripped', yesNoNaOptions),
          select(
            'buildingRegsNotified',
            'Building control notified where required',
            yesNoNaOptions,
          ),
          select('trustmarkLodged', 'Lodged with TrustMark', yesNoOptions),
          { key: 'guaranteeProvider', type: 'text', label: 'Guarantee provider' },
          {
            key: 'guaranteeYears',
            type: 'number',
            label: 'Guarantee period',
            suffix: 'years',
            validation: { min: 0, max: 25 },
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Handover & Declaration',
    content: [
      {
        kind: 'section',
        key: 'signatures',
        fields: [
          {
            key: 'handoverPack',
            type: 'checkbox',
            label: 'Handover pack with guarantee and care instructions given to the client',
          },
          declarationNote(
            'I certify that the insulation described was installed in accordance with PAS 2030, the product’s agrément certificate and the Building Regulations.',
          ),
          ...signerFields(installer),
          ...signerFields(client),
        ],
      },
    ],
  },
];

const title = 'Insulation Installation Certificate';

const schema: FormSchema = {
  typeCode: 'IL-02',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'PAS 2030 Installation Requirements',
    items: [
      { label: 'Installation date recorded', field: 'installationDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Installer named', field: 'installerName' },
      { label: 'PAS 2030 / TrustMark number recorded', field: 'pas2030CertNumber' },
      { label: 'Measure stated', field: 'measureType' },
      { label: 'Product agrément certificate recorded', field: 'productCertificate' },
      { label: 'Insulation thickness recorded', field: 'thickness' },
      yesCheck('Pre-installation inspection carried out', 'preInstallSurvey'),
      yesCheck('Ventilation assessed', 'ventilationAssessed'),
      yesCheck('Installed as designed', 'installedToSpec'),
      yesCheck('Lodged with TrustMark', 'trustmarkLodged'),
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'PAS 2030 / PAS 2035 — Energy efficiency measures in existing dwellings',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installation Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Client' },
      { key: 'measureType', label: 'Measure', format: 'enum' },
    ],
    signatures: [signerOnPdf(installer), signerOnPdf(client)],
  }),
};

export default schema;
