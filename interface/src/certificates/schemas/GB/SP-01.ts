import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields, siteSection } from '../shared/property';
import { propertyAddressField } from '../shared/site-parts';

const riskOptions = [
  { value: 'very_low', label: 'Very low' },
  { value: 'low', label: 'Low' },
  { value: 'medium', label: 'Medium' },
  { value: 'high', label: 'High' },
  { value: 'very_high', label: 'Very high' },
] as const;

const inspector = issuerSigner('Inspector', 'inspector', {
  additionalInfo: [{ key: 'rpiiRegistration', label: 'RPII No.' }],
  dateLabel: 'Date',
});

const equipmentSections: readonly Section[] = [
  {
    key: 'equipmentIdentity',
    title: 'Equipment',
    columns: 3,
    fields: [
      {
        key: 'itemName',
        type: 'text',
        label: 'Equipment',
        placeholder: 'e.g. Two-bay cradle swing',
        validation: { required: true },
      },
      { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
      {
        key: 'standardPart',
        type: 'select',
        label: 'BS EN 1176 part',
        options: [
          { value: 'part_1', label: 'Part 1 — general' },
          { value: 'part_2', label: 'Part 2 — swings' },
          { value: 'part_3', label: 'Part 3 — slides' },
          { value: 'part_4', label: 'Part 4 — cableways' },
          { value: 'part_5', label: 'Part 5 — carousels' },
          { value: 'part_6', label: 'Part 6 — rocking equipment' },
          { value: 'part_10', label: 'Part 10 — enclosed play equipment' },
          { value: 'part_11', label: 'Part 11 — spatial networks' },
        ],
      },
    ],
  },
  {
    key: 'equipmentSurfacing',
    title: 'Impact Area & Risk',
    columns: 3,
    fields: [
      {
        key: 'freeHeightOfFall',
        type: 'number',
        label: 'Free height of fall',
        suffix: 'm',
        helpText: 'Impact-absorbing surfacing is needed above 0.6 m',
        validation: { min: 0, max: 3 },
      },
      {
        key: 'surfacingType',
        type: 'select',
        label: 'Surfacing',
        options: [
          { value: 'grass', label: 'Grass / topsoil' },
          { value: 'rubber_mat', label: 'Rubber grass mats' },
          { value: 'wet_pour', label: 'Wet-pour rubber' },
          { value: 'rubber_tiles', label: 'Rubber tiles' },
          { value: 'bark', label: 'Bark / wood chip' },
          { value: 'sand', label: 'Sand' },
          { value: 'artificial_grass', label: 'Artificial grass with shock pad' },
        ],
      },
      yesNo('surfacingAdequate', 'Critical fall height of surfacing covers the fall height'),
      select('riskRating', 'Risk rating', riskOptions),
      { key: 'itemNotes', type: 'text', label: 'Defects / notes', colSpan: 2 },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'siteClient',
    label: 'Site & Client',
    title: 'Site & Client',
    content: [
      siteSection([
        requiredCertRefField('Certificate reference', 'e.g. PLAY-2025-009'),
        workDate('inspectionDate', 'Inspection date'),
        {
          key: 'siteName',
          type: 'text',
          label: 'Play area',
          placeholder: 'e.g. Riverside Park toddler area',
          validation: { required: true },
        },
        {
          key: 'inspectionType',
          type: 'select',
          label: 'Inspection type',
          options: [
            { value: 'post_installation', label: 'Post-installation inspection' },
            { value: 'annual', label: 'Annual main inspection' },
            { value: 'operational', label: 'Operational inspection' },
          ],
          validation: { required: true },
        },
        propertyAddressField('Site address', { colSpan: 2 }),
      ]),
      {
        kind: 'section',
        key: 'client',
        title: 'Owner / Operator',
        columns: 3,
        fields: clientContactFields('Owner / operator'),
      },
    ],
  },
  {
    key: 'inspector',
    label: 'Inspector',
    title: 'Inspector',
    content: [
      {
        kind: 'section',
        key: 'inspectorDetails',
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Inspector',
            validation: { required: true },
          },
          {
            key: 'rpiiRegistration',
            type: 'text',
            label: 'RPII registration number',
            helpText: 'Register of Play Inspectors International',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Company' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
        ],
      },
    ],
  },
  {
    key: 'equipment',
    label: 'Equipment',
    title: 'Play Equipment',
    content: [
      {
        kind: 'repeating',
        key: 'equipment',
        itemLabel: 'Equipment item',
        titleTemplate: '{itemName}',
        minItems: 1,
        maxItems: 50,
        defaultItem: blankItem(equipmentSections),
        sections: equipmentSections,
      },
    ],
  },
  {
    key: 'inspectionChecks',
    label: 'Checks',
    title: 'Site Inspection Checks',
    content: [
      {
        kind: 'section',
        key: 'checks',
        columns: 2,
        fields: [
          yesNo('layoutSafetyZones', 'Impact areas and free spaces clear and not overlapping'),
          yesNo('entrapmentChecks', 'No head, neck, finger or clothing entrapment (probe tests)'),
          yesNo('foundationsSecure', 'Foundations covered, no trip hazards'),
          yesNo('fixingsSecure', 'Bolts, bearings, chains and shackles secure'),
          yesNo('structuralIntegrity', 'Free of rot, corrosion and cracking'),
          yesNo('sharpEdges', 'No sharp edges, splinters or protrusions'),
          yesNoNa('fencingGates', 'Fencing and self-closing gates in order'),
          yesNo('signage', 'Site sign with owner and emergency contact displayed'),
          yesNoNa('surfacingHicTest', 'Surfacing impact (HIC) test carried out'),
          { key: 'checksNotes', type: 'textarea', label: 'Notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'standardsCompliance',
    label: 'Standards',
    title: 'Compliance & Actions',
    content: [
      {
        kind: 'section',
        key: 'compliance',
        columns: 2,
        fields: [
          yesNo('compliesEn1176', 'Equipment complies with BS EN 1176'),
          yesNo('compliesEn1177', 'Impact-attenuating surfacing complies with BS EN 1177'),
          yesNoNa(
            'manufacturerInstructionsFollowed',
            'Installed to the manufacturer’s instructions',
          ),
          select('overallRisk', 'Overall risk', riskOptions),
          yesNo('equipmentClosed', 'Any equipment taken out of use'),
          {
            key: 'nextInspectionDate',
            type: 'date',
            label: 'Next annual inspection due',
          },
          {
            key: 'actionsRequired',
            type: 'textarea',
            label: 'Actions required',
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
        key: 'inspectorSignOff',
        title: 'Inspector',
        columns: 2,
        fields: [
          confirmation(
            'inspectorDeclaration',
            'The play area was inspected against BS EN 1176 and BS EN 1177 and this certificate records its condition',
            { colSpan: 2 },
          ),
          ...signerFields(inspector),
        ],
      },
      {
        kind: 'section',
        key: 'clientSignOff',
        title: 'Received for the Owner / Operator',
        columns: 2,
        fields: [
          { key: 'clientRepName', type: 'text', label: 'Name', colSpan: 2 },
          ...signatureWithDate({
            signatureKey: 'clientRepSignature',
            signatureLabel: 'Signature',
            dateKey: 'clientRepSignatureDate',
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'SP-01',
  country: 'GB',
  title: 'Playground Installation & Inspection Certificate',
  version: 1,
  issueDateField: 'inspectionDate',
  // Play areas need an annual main inspection.
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'SP-01 Compliance Requirements',
    items: [
      { label: 'Play area named', field: 'siteName' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Owner / operator named', field: 'clientName' },
      { label: 'Inspector RPII registration recorded', field: 'rpiiRegistration' },
      { label: 'Equipment listed', field: 'equipment' },
      { label: 'Impact areas and free spaces inspected', field: 'layoutSafetyZones' },
      { label: 'Entrapment probe tests carried out', field: 'entrapmentChecks' },
      { label: 'Foundations inspected', field: 'foundationsSecure' },
      { label: 'Fixings inspected', field: 'fixingsSecure' },
      { label: 'Compliance with BS EN 1176 assessed', field: 'compliesEn1176' },
      { label: 'Surfacing against BS EN 1177 assessed', field: 'compliesEn1177' },
      tickedCheck('Inspector declaration confirmed', 'inspectorDeclaration'),
      { label: 'Inspector signed', field: 'inspectorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Playground Installation & Inspection Certificate',
    subtitle: 'BS EN 1176 Playground equipment — BS EN 1177 Impact attenuating surfacing',
    certRefField: 'certRef',
    expiryDateField: 'nextInspectionDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'inspectionDate', label: 'Inspected', format: 'date' },
      { key: 'siteName', label: 'Play Area' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'clientName', label: 'Owner / Operator' },
      { key: 'inspectionType', label: 'Inspection', format: 'enum' },
      { key: 'overallRisk', label: 'Overall Risk', format: 'enum' },
    ],
    signatures: [
      signerOnPdf(inspector),
      {
        label: 'Owner / Operator',
        signatureKey: 'clientRepSignature',
        nameKey: 'clientRepName',
        dateKey: 'clientRepSignatureDate',
      },
    ],
  }),
};

export default schema;
