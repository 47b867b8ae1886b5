import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { yesCheck, yesOrNaCheck } from '../shared/checks';
import { signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate, yesNo, yesNoNa } from '../shared/fields';
import {
  alarmSystemTypeField,
  clientRepSigner,
  fireAlarmSchemeOptions,
  fireCableOptions,
  fireCompanyFields,
  fireDisclaimer,
} from '../shared/fire-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields } from '../shared/property';

const client = clientRepSigner;

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate & Client',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. DFA-DES-0019'),
          workDate('designDate', 'Date of design'),
          {
            key: 'designReference',
            type: 'text',
            label: 'Drawings / design document reference',
          },
          {
            key: 'designStage',
            type: 'select',
            label: 'Design for',
            options: [
              { value: 'new', label: 'New system' },
              { value: 'replacement', label: 'Replacement of an existing system' },
              { value: 'extension', label: 'Extension of an existing system' },
            ],
          },
          ...clientContactFields(),
        ],
      },
    ],
  },
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Occupants',
    content: [
      {
        kind: 'section',
        key: 'building',
        title: 'Building',
        columns: 2,
        fields: [
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Property address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'landlordName', type: 'text', label: 'Landlord / owner' },
          {
            key: 'propertyType',
            type: 'select',
            label: 'Type of premises',
            validation: { required: true },
            options: [
              { value: 'hmo', label: 'House in multiple occupation' },
              { value: 'converted_flats', label: 'House converted into flats' },
              { value: 'large_house', label: 'Large single-family dwelling' },
              { value: 'sheltered', label: 'Sheltered housing' },
              { value: 'supported', label: 'Supported housing' },
            ],
          },
          {
            key: 'buildingConstruction',
            type: 'text',
            label: 'Construction',
            placeholder: 'e.g. Victorian terrace, timber floors',
          },
          {
            key: 'numberOfStoreys',
            type: 'number',
            label: 'Storeys (including basement)',
            validation: { min: 1, max: 20 },
          },
          {
            key: 'largestFloorArea',
            type: 'number',
            label: 'Largest storey floor area',
            suffix: 'm²',
            validation: { min: 0 },
          },
          yesNo('protectedRoute', 'Protected escape route present'),
          yesNoNa('hmoLicensed', 'Licensed HMO'),
        ],
      },
      {
        kind: 'section',
        key: 'occupants',
        title: 'Occupants & Risk',
        columns: 2,
        fields: [
          {
            key: 'numberOfOccupants',
            type: 'number',
            label: 'Number of occupants',
            validation: { min: 0 },
          },
          { key: 'fireRiskAssessmentRef', type: 'text', label: 'Fire risk assessment reference' },
          {
            key: 'occupantsAtRisk',
            type: 'textarea',
            label: 'Occupants at particular risk',
            helpText:
              'Older, disabled or hearing-impaired occupants, and anyone who may smoke in bed',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'design',
    label: 'Design',
    title: 'System Design',
    content: [
      {
        kind: 'section',
        key: 'category',
        title: 'Grade & Category',
        columns: 2,
        fields: [
          {
            key: 'systemCategory',
            type: 'select',
            label: 'Category (BS 5839-6)',
            validation: { required: true },
            options: [
              {
                value: 'LD1',
                label: 'LD1 — all circulation spaces and rooms where fire may start',
              },
              { value: 'LD2', label: 'LD2 — circulation spaces and high-risk rooms' },
              { value: 'LD3', label: 'LD3 — circulation spaces on escape routes' },
              { value: 'PD1', label: 'PD1 — property, throughout' },
              { value: 'PD2', label: 'PD2 — property, defined rooms' },
            ],
          },
          alarmSystemTypeField,
          {
            key: 'categoryJustification',
            type: 'textarea',
            label: 'Why this category and Grade A',
            colSpan: 2,
          },
          {
            key: 'proposedPanel',
            type: 'text',
            label: 'Control and indicating equipment (BS EN 54-2 / 54-4)',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'detection',
        title: 'Detection & Warning',
        columns: 2,
        fields: [
          {
            key: 'detectorTypesSpecified',
            type: 'textarea',
            label: 'Detectors specified by room',
            colSpan: 2,
          },
          yesNo('heatDetectionInKitchen', 'Heat detection in the kitchen'),
          yesNo('smokeDetectionInEscapeRoute', 'Smoke detection on the escape route'),
          yesNoNa('coDetectionSpecified', 'CO or multi-sensor detectors specified'),
          yesNo('callPointsSpecified', 'Call points at each storey exit and final exit'),
          {
            key: 'soundLevelDesign',
            type: 'number',
            label: 'Design sound level at bedheads',
            suffix: 'dB(A)',
            validation: { min: 0, max: 140 },
          },
          yesNoNa('vadsForDeafOccupants', 'Visual or tactile devices for deaf occupants'),
        ],
      },
      {
        kind: 'section',
        key: 'power',
        title: 'Power, Wiring & Monitoring',
        columns: 2,
        fields: [
          {
            key: 'standbyDuration',
            type: 'number',
            label: 'Standby duration',
            suffix: 'h',
            helpText: 'At least 24 h followed by 30 min in alarm',
            validation: { min: 0 },
          },
          select('cableType', 'Cable specified', fireCableOptions),
          {
            key: 'mainsSupply',
            type: 'text',
            label: 'Mains supply',
            placeholder: 'e.g. Dedicated labelled circuit from the landlord’s supply',
          },
          yesNo('remoteMonitoring', 'Remote monitoring specified'),
        ],
      },
    ],
  },
  {
    key: 'zones',
    label: 'Zones',
    title: 'Zoning',
    content: [
      {
        kind: 'section',
        key: 'zoning',
        columns: 2,
        fields: [
          {
            key: 'numberOfZones',
            type: 'number',
            label: 'Number of zones',
            validation: { min: 1 },
          },
          {
            key: 'maxZoneArea',
            type: 'number',
            label: 'Largest zone floor area',
            suffix: 'm²',
            helpText: 'At most 2,000 m²',
            validation: { min: 0 },
          },
          {
            key: 'zoneSearchDistance',
            type: 'number',
            label: 'Longest search distance in a zone',
            suffix: 'm',
            helpText: 'At most 60 m',
            validation: { min: 0 },
          },
          yesNo('zonePlanRequired', 'Zone plan to be displayed at the panel'),
          {
            key: 'zoningStrategy',
            type: 'textarea',
            label: 'Zoning strategy',
            colSpan: 2,
          },
          {
            key: 'zoneDescriptions',
            type: 'textarea',
            label: 'Zones and areas served',
            colSpan: 2,
          },
          yesNoNa('commonPartsCovered', 'Common parts covered by the system'),
          {
            key: 'flatDetectorsLinked',
            type: 'select',
            label: 'Detectors inside units',
            options: [
              { value: 'linked', label: 'Linked to the communal system' },
              { value: 'independent', label: 'Independent Grade D alarms' },
              { value: 'na', label: 'N/A' },
            ],
          },
          yesNo('sounderPerBedroom', 'Sounder in or near every bedroom'),
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Compliance & Handover to the Installer',
    content: [
      {
        kind: 'section',
        key: 'standards',
        title: 'Standards & Guidance',
        columns: 2,
        fields: [
          yesNo('compliesWithBs5839Part6', 'Design complies with BS 5839-6'),
          yesNoNa('variationsJustified', 'Variations justified and agreed'),
          { key: 'variations', type: 'textarea', label: 'Variations', colSpan: 2 },
          yesNoNa('buildingRegsConsulted', 'Building control consulted'),
          yesNoNa('fraRecommendationsAddressed', 'Fire risk assessment recommendations addressed'),
          yesNoNa('lacorsGuideConsidered', 'LACORS housing fire safety guidance applied'),
          {
            key: 'falseAlarmMeasures',
            type: 'text',
            label: 'Measures against false alarms',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'handover',
        title: 'Information Passed On',
        columns: 2,
        fields: [
          yesNo('installerInformationProvided', 'Design documents passed to the installer'),
          yesNo('userInstructionsRequired', 'User instructions to be left with occupants'),
          {
            key: 'maintenanceRecommendations',
            type: 'textarea',
            label: 'Maintenance recommendations',
            colSpan: 2,
          },
          { key: 'nextReviewDate', type: 'date', label: 'Design to be reviewed by' },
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
        key: 'designer',
        title: 'Designer',
        columns: 2,
        fields: [
          {
            key: 'engineerName',
            type: 'text',
            label: 'Designer name',
            validation: { required: true },
          },
          { key: 'designerQualifications', type: 'text', label: 'Qualifications' },
          ...fireCompanyFields('orgName', fireAlarmSchemeOptions),
          ...signatureWithDate({
            signatureKey: 'designerSignature',
            signatureLabel: 'Designer signature',
            dateKey: 'designerSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Design agreed by the client',
        columns: 2,
        fields: [{ key: 'clientRepName', type: 'text', label: 'Name' }, ...signerFields(client)],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-12',
  country: 'GB',
  title: 'BS 5839-6 Domestic Fire Alarm Design Certificate (Grade A)',
  version: 1,
  issueDateField: 'designDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'FR-12 Grade A Design Requirements (BS 5839-6)',
    items: [
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Type of premises recorded', field: 'propertyType' },
      { label: 'Fire risk assessment referenced', field: 'fireRiskAssessmentRef' },
      { label: 'Category chosen', field: 'systemCategory' },
      { label: 'Choice of category justified', field: 'categoryJustification' },
      yesCheck('Heat detection in the kitchen', 'heatDetectionInKitchen'),
      yesCheck('Smoke detection on the escape route', 'smokeDetectionInEscapeRoute'),
      yesCheck('Call points specified', 'callPointsSpecified'),
      {
        label: 'At least 75 dB(A) designed at bedheads',
        field: 'soundLevelDesign',
        expect: { op: 'gte', value: 75 },
      },
      {
        label: 'At least 24 h standby',
        field: 'standbyDuration',
        expect: { op: 'gte', value: 24 },
      },
      { label: 'Fire-resisting cable specified', field: 'cableType' },
      {
        label: 'No zone larger than 2,000 m²',
        field: 'maxZoneArea',
        expect: { op: 'lte', value: 2000 },
      },
      {
        label: 'No zone search distance over 60 m',
        field: 'zoneSearchDistance',
        expect: { op: 'lte', value: 60 },
      },
      yesCheck('Design complies with BS 5839-6', 'compliesWithBs5839Part6'),
      yesOrNaCheck('Variations justified', 'variationsJustified'),
      yesCheck('Design documents passed to the installer', 'installerInformationProvided'),
      { label: 'Signed by the designer', field: 'designerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Domestic Fire Alarm Design Certificate (Grade A)',
    subtitle: 'BS 5839-6 — Fire detection and fire alarm systems in domestic premises',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate ref' },
      { key: 'designDate', label: 'Designed', format: 'date' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'propertyType', label: 'Premises', format: 'enum' },
      { key: 'systemCategory', label: 'Category' },
      { key: 'orgName', label: 'Designer' },
    ],
    disclaimer: fireDisclaimer,
    signatures: [
      {
        label: 'Designer',
        signatureKey: 'designerSignature',
        nameKey: 'engineerName',
        dateKey: 'designerSignatureDate',
        additionalInfo: [
          { key: 'designerQualifications', label: 'Qualifications' },
          { key: 'orgName', label: 'Company' },
        ],
      },
      signerOnPdf(client),
    ],
  }),
};

export default schema;
