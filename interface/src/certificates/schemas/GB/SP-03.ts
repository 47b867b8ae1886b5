import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields } from '../shared/property';
import { installerFields, propertyAddressField } from '../shared/site-parts';

const installer = issuerSigner('Fitter', 'installer', { dateLabel: 'Date' });

const steps: readonly Step[] = [
  {
    key: 'projectClient',
    label: 'Project & Client',
    title: 'Property & Client',
    content: [
      {
        kind: 'section',
        key: 'project',
        columns: 2,
        fields: [
          requiredCertRefField('Guarantee number', 'e.g. FLR-2025-077'),
          workDate('installationDate', 'Installation date'),
          propertyAddressField('Property address', { colSpan: 2 }),
          {
            key: 'roomsCovered',
            type: 'text',
            label: 'Rooms / areas fitted',
            placeholder: 'e.g. Kitchen, hallway, downstairs WC',
            colSpan: 2,
            validation: { required: true },
          },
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
    key: 'installer',
    label: 'Installer',
    title: 'Installer',
    content: [
      {
        kind: 'section',
        key: 'installerDetails',
        columns: 2,
        fields: [
          ...installerFields('Fitter'),
          {
            key: 'tradeAssociationNo',
            type: 'text',
            label: 'Trade association membership number',
            placeholder: 'e.g. CFA, FITA, NICF',
          },
        ],
      },
    ],
  },
  {
    key: 'flooring',
    label: 'Flooring',
    title: 'Floor Covering',
    content: [
      {
        kind: 'section',
        key: 'product',
        columns: 2,
        fields: [
          {
            key: 'flooringType',
            type: 'select',
            label: 'Floor covering',
            options: [
              { value: 'lvt', label: 'Luxury vinyl tile (LVT)' },
              { value: 'sheet_vinyl', label: 'Sheet vinyl' },
              { value: 'safety_flooring', label: 'Slip-resistant safety flooring' },
              { value: 'linoleum', label: 'Linoleum' },
              { value: 'rubber', label: 'Rubber' },
              { value: 'carpet', label: 'Carpet' },
              { value: 'engineered_wood', label: 'Engineered wood' },
              { value: 'solid_wood', label: 'Solid wood' },
              { value: 'laminate', label: 'Laminate' },
            ],
            validation: { required: true },
          },
          { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'productRange', type: 'text', label: 'Product / colour' },
          { key: 'batchNumber', type: 'text', label: 'Batch number' },
          {
            key: 'areaM2',
            type: 'number',
            label: 'Area fitted',
            suffix: 'm²',
            validation: { min: 0 },
          },
          {
            key: 'installationMethod',
            type: 'select',
            label: 'Fixing method',
            options: [
              { value: 'fully_adhered', label: 'Fully adhered' },
              { value: 'floating', label: 'Floating' },
              { value: 'nailed', label: 'Nailed / secret-nailed' },
              { value: 'gripper', label: 'Gripper (tackless)' },
              { value: 'loose_lay', label: 'Loose lay' },
            ],
          },
          { key: 'adhesiveUsed', type: 'text', label: 'Adhesive' },
          { key: 'underlay', type: 'text', label: 'Underlay' },
        ],
      },
    ],
  },
  {
    key: 'subfloor',
    label: 'Subfloor',
    title: 'Subfloor Preparation',
    content: [
      {
        kind: 'section',
        key: 'base',
        columns: 2,
        fields: [
          {
            key: 'subfloorType',
            type: 'select',
            label: 'Subfloor',
            options: [
              { value: 'sand_cement_screed', label: 'Sand and cement screed' },
              { value: 'calcium_sulphate_screed', label: 'Calcium sulphate (anhydrite) screed' },
              { value: 'concrete', label: 'Concrete slab' },
              { value: 'timber_boards', label: 'Timber boards' },
              { value: 'plywood', label: 'Plywood overlay' },
              { value: 'existing_covering', label: 'Existing floor covering' },
            ],
          },
          {
            key: 'moistureTestMethod',
            type: 'select',
            label: 'Moisture test',
            options: [
              { value: 'hygrometer', label: 'Hygrometer (relative humidity)' },
              { value: 'carbide', label: 'Calcium carbide' },
              { value: 'timber_meter', label: 'Timber moisture meter' },
            ],
          },
          {
            key: 'moistureReading',
            type: 'number',
            label: 'Moisture reading',
            suffix: '% RH',
            helpText: 'BS 8203: 75% RH or less for resilient coverings; lower for wood',
            validation: { min: 0, max: 100 },
          },
          yesNo('dpmApplied', 'Surface damp-proof membrane applied'),
          yesNo('levellingCompound', 'Smoothing compound applied'),
          {
            key: 'surfaceRegularity',
            type: 'select',
            label: 'Surface regularity',
            helpText: 'Largest gap under a 2 m straightedge',
            options: [
              { value: 'SR1', label: 'SR1 — 3 mm' },
              { value: 'SR2', label: 'SR2 — 5 mm' },
              { value: 'SR3', label: 'SR3 — 10 mm' },
            ],
          },
          {
            key: 'subfloorTemperature',
            type: 'number',
            label: 'Subfloor temperature',
            suffix: '°C',
            validation: { min: -10, max: 40 },
          },
          {
            key: 'acclimatised',
            type: 'checkbox',
            label: 'Covering acclimatised for the manufacturer’s period',
          },
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Standards & Handover',
    content: [
      {
        kind: 'section',
        key: 'standards',
        columns: 2,
        fields: [
          {
            key: 'standardApplied',
            type: 'select',
            label: 'Installed in accordance with',
            options: [
              { value: 'bs8203', label: 'BS 8203 — resilient floor coverings' },
              { value: 'bs8201', label: 'BS 8201 — wood flooring' },
              { value: 'bs5325', label: 'BS 5325 — textile floor coverings' },
              { value: 'manufacturer', label: 'Manufacturer’s installation guide only' },
            ],
            validation: { required: true },
          },
          {
            key: 'manufacturerGuidance',
            type: 'checkbox',
            label: 'Manufacturer’s installation instructions followed',
          },
          yesNoNa('expansionGaps', 'Perimeter expansion gaps left'),
          yesNo('underfloorHeating', 'Underfloor heating present', {
            helpText: 'Floor surface temperature must not exceed 27 °C',
          }),
          { key: 'slipRating', type: 'text', label: 'Slip resistance (PTV)' },
          {
            key: 'careInstructionsGiven',
            type: 'checkbox',
            label: 'Care and maintenance instructions given',
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Guarantee & Declaration',
    content: [
      {
        kind: 'section',
        key: 'guarantee',
        title: 'Guarantee',
        columns: 2,
        fields: [
          {
            key: 'guaranteeYears',
            type: 'number',
            label: 'Installation guarantee',
            suffix: 'years',
            validation: { required: true, min: 1, max: 30 },
          },
          {
            key: 'guaranteeExclusions',
            type: 'textarea',
            label: 'Exclusions',
            placeholder: 'e.g. Misuse, flooding, indentation from furniture, fading in sunlight',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'signatures',
        title: 'Signatures',
        columns: 2,
        fields: [
          confirmation(
            'installerDeclaration',
            'The floor covering was installed to the standard stated and is guaranteed against faulty workmanship for the period shown',
            { colSpan: 2 },
          ),
          ...signerFields(installer),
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
  typeCode: 'SP-03',
  country: 'GB',
  title: 'Flooring Installation Guarantee',
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'SP-03 Compliance Requirements',
    items: [
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Fitter named', field: 'installerName' },
      { label: 'Floor covering stated', field: 'flooringType' },
      { label: 'Manufacturer recorded', field: 'manufacturer' },
      { label: 'Subfloor moisture tested', field: 'moistureTestMethod' },
      { label: 'Surface regularity assessed', field: 'surfaceRegularity' },
      tickedCheck('Covering acclimatised', 'acclimatised'),
      tickedCheck('Manufacturer’s instructions followed', 'manufacturerGuidance'),
      { label: 'Guarantee period stated', field: 'guaranteeYears' },
      tickedCheck('Installer declaration confirmed', 'installerDeclaration'),
      { label: 'Fitter signed', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Flooring Installation Guarantee',
    subtitle: 'BS 8203 / BS 8201 / BS 5325 installation codes of practice',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Guarantee No.' },
      { key: 'installationDate', label: 'Installed', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Client' },
      { key: 'flooringType', label: 'Floor Covering', format: 'enum' },
      { key: 'guaranteeYears', label: 'Guarantee (years)' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    signatures: [
      signerOnPdf(installer),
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
