import type { FormSchema, Section, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { declarationNote, issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { satisfactoryNaOptions, yesNoOptions } from '../shared/options';

const thermographer = issuerSigner('Thermographer', 'inspector', {
  additionalInfo: [{ key: 'certificationNumber', label: 'Certification no.' }],
});

const findingSections: readonly Section[] = [
  {
    key: 'anomaly',
    title: 'Anomaly',
    columns: 2,
    fields: [
      { key: 'location', type: 'text', label: 'Location', validation: { required: true } },
      {
        key: 'anomalyType',
        type: 'select',
        label: 'Type',
        options: [
          { value: 'missing_insulation', label: 'Missing or displaced insulation' },
          { value: 'thermal_bridge', label: 'Thermal bridge' },
          { value: 'air_leakage', label: 'Air leakage' },
          { value: 'moisture', label: 'Moisture' },
          { value: 'heating_fault', label: 'Heating or pipework fault' },
          { value: 'electrical_hotspot', label: 'Electrical hot spot' },
        ],
      },
      {
        key: 'surfaceTemp',
        type: 'number',
        label: 'Anomaly surface temperature',
        suffix: '°C',
        validation: { min: -50, max: 500 },
      },
      {
        key: 'referenceTemp',
        type: 'number',
        label: 'Reference surface temperature',
        suffix: '°C',
        validation: { min: -50, max: 500 },
      },
      {
        key: 'severity',
        type: 'select',
        label: 'Severity',
        options: [
          { value: 'minor', label: 'Minor' },
          { value: 'moderate', label: 'Moderate' },
          { value: 'serious', label: 'Serious' },
        ],
      },
      { key: 'imageRef', type: 'text', label: 'Thermal image reference' },
      { key: 'recommendation', type: 'textarea', label: 'Recommendation', colSpan: 2 },
    ],
  },
];

const steps: Step[] = [
  {
    key: 'inspectionDetails',
    label: 'Inspection',
    title: 'Inspection',
    content: [
      {
        kind: 'section',
        key: 'inspection',
        columns: 2,
        fields: [
          certRefField(),
          workDate('inspectionDate', 'Inspection date'),
          {
            key: 'inspectionType',
            type: 'select',
            label: 'Survey',
            options: [
              { value: 'external', label: 'Building envelope — external' },
              { value: 'internal', label: 'Building envelope — internal' },
              { value: 'both', label: 'Building envelope — internal and external' },
              { value: 'electrical', label: 'Electrical installation' },
              { value: 'mechanical', label: 'Heating and mechanical services' },
            ],
            validation: { required: true },
          },
          {
            key: 'purpose',
            type: 'select',
            label: 'Purpose',
            options: [
              { value: 'building_regs', label: 'Building Regulations evidence' },
              { value: 'quality_check', label: 'Construction quality check' },
              { value: 'defect_diagnosis', label: 'Defect diagnosis' },
              { value: 'retrofit', label: 'Before or after retrofit' },
              { value: 'insurance', label: 'Insurance' },
            ],
          },
          {
            key: 'standard',
            type: 'select',
            label: 'Method',
            options: [
              { value: 'bs_en_13187', label: 'BS EN 13187 qualitative method' },
              { value: 'iso_6781_3', label: 'BS EN ISO 6781-3' },
              { value: 'bs_en_13187_air', label: 'BS EN 13187 with depressurisation' },
            ],
          },
          { key: 'startTime', type: 'text', label: 'Survey start time', placeholder: 'e.g. 05:30' },
        ],
      },
    ],
  },
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Client',
    content: [
      {
        kind: 'section',
        key: 'propertyDetails',
        columns: 2,
        fields: [
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'clientName', type: 'text', label: 'Client', validation: { required: true } },
          { key: 'clientEmail', type: 'text', label: 'Client email' },
          { key: 'clientPhone', type: 'text', label: 'Client phone' },
          {
            key: 'buildingType',
            type: 'select',
            label: 'Building type',
            options: [
              { value: 'house', label: 'House' },
              { value: 'flat', label: 'Flat' },
              { value: 'commercial', label: 'Commercial' },
              { value: 'industrial', label: 'Industrial' },
              { value: 'public', label: 'Public building' },
            ],
          },
          { key: 'constructionType', type: 'text', label: 'Construction' },
          { key: 'buildingAge', type: 'text', label: 'Approximate age' },
        ],
      },
    ],
  },
  {
    key: 'thermographer',
    label: 'Thermographer',
    title: 'Thermographer',
    content: [
      {
        kind: 'section',
        key: 'thermographerDetails',
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Thermographer',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Company' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          {
            key: 'certificationLevel',
            type: 'select',
            label: 'Certification',
            options: [
              { value: 'level1', label: 'Level 1 thermographer' },
              { value: 'level2', label: 'Level 2 thermographer' },
              { value: 'level3', label: 'Level 3 thermographer' },
            ],
          },
          { key: 'certificationNumber', type: 'text', label: 'Certification number' },
        ],
      },
    ],
  },
  {
    key: 'equipment',
    label: 'Equipment',
    title: 'Thermal Imaging Camera',
    content: [
      {
        kind: 'section',
        key: 'camera',
        columns: 2,
        fields: [
          { key: 'cameraMake', type: 'text', label: 'Make' },
          { key: 'cameraModel', type: 'text', label: 'Model' },
          { key: 'cameraSerial', type: 'text', label: 'Serial number' },
          {
            key: 'detectorResolution',
            type: 'text',
            label: 'Detector resolution',
            placeholder: 'e.g. 320 × 240',
          },
          {
            key: 'thermalSensitivity',
            type: 'number',
            label: 'Thermal sensitivity (NETD)',
            suffix: 'mK',
            validation: { min: 0, max: 500 },
          },
          { key: 'calibrationDate', type: 'date', label: 'Calibration date' },
          {
            key: 'emissivitySetting',
            type: 'number',
            label: 'Emissivity setting',
            validation: { min: 0, max: 1 },
          },
        ],
      },
    ],
  },
  {
    key: 'conditions',
    label: 'Conditions',
    title: 'Survey Conditions',
    content: [
      {
        kind: 'section',
        key: 'environment',
        columns: 2,
        fields: [
          {
            key: 'internalTemp',
            type: 'number',
            label: 'Internal air temperature',
            suffix: '°C',
            validation: { min: -20, max: 50 },
          },
          {
            key: 'externalTemp',
            type: 'number',
            label: 'External air temperature',
            suffix: '°C',
            validation: { min: -30, max: 50 },
          },
          {
            key: 'temperatureDifference',
            type: 'number',
            label: 'Inside–outside temperature difference',
            suffix: 'K',
            validation: { min: -50, max: 80 },
          },
          {
            key: 'windSpeed',
            type: 'number',
            label: 'Wind speed',
            suffix: 'm/s',
            validation: { min: 0, max: 40 },
          },
          {
            key: 'relativeHumidity',
            type: 'number',
            label: 'Relative humidity',
            suffix: '%',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'reflectedTemp',
            type: 'number',
            label: 'Reflected apparent temperature',
            suffix: '°C',
            validation: { min: -60, max: 100 },
          },
          {
            key: 'weather',
            type: 'select',
            label: 'Weather',
            options: [
              { value: 'dry_overcast', label: 'Dry and overcast' },
              { value: 'dry_clear', label: 'Dry and clear' },
              { value: 'damp', label: 'Damp or drizzle' },
              { value: 'rain', label: 'Rain' },
            ],
          },
          {
            key: 'hoursSinceSun',
            type: 'number',
            label: 'Hours since direct sun on surveyed surfaces',
            suffix: 'h',
            validation: { min: 0, max: 72 },
          },
          select('heatingStable', 'Heating on and stable for 24 hours before', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'findings',
    label: 'Findings',
    title: 'Thermal Anomalies',
    content: [
      {
        kind: 'repeating',
        key: 'findings',
        itemLabel: 'Finding',
        titleTemplate: '{location}',
        minItems: 0,
        maxItems: 100,
        defaultItem: blankItem(findingSections),
        sections: findingSections,
      },
    ],
  },
  {
    key: 'summary',
    label: 'Summary',
    title: 'Summary',
    content: [
      {
        kind: 'section',
        key: 'assessment',
        columns: 2,
        fields: [
          {
            key: 'overallAssessment',
            type: 'select',
            label: 'Overall assessment',
            options: [
              { value: 'none', label: 'No significant anomalies' },
              { value: 'minor', label: 'Minor anomalies' },
              { value: 'significant', label: 'Significant anomalies' },
              { value: 'serious', label: 'Serious defects' },
            ],
            validation: { required: true },
          },
          select('insulationContinuity', 'Insulation continuity', satisfactoryNaOptions),
          select('airtightnessIssues', 'Air leakage paths found', yesNoOptions),
          select('moistureFound', 'Moisture indicated', yesNoOptions),
          select('reinspectionRecommended', 'Re-inspection recommended', yesNoOptions),
          { key: 'summaryText', type: 'textarea', label: 'Summary', colSpan: 2 },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations', colSpan: 2 },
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
        key: 'report',
        columns: 2,
        fields: [
          { key: 'reportReference', type: 'text', label: 'Full report reference' },
          {
            key: 'imagesProvided',
            type: 'checkbox',
            label: 'Thermal images with visible-light references supplied',
          },
          { key: 'limitations', type: 'textarea', label: 'Limitations', colSpan: 2 },
        ],
      },
      {
        kind: 'section',
        key: 'signature',
        fields: [
          declarationNote(
            'I certify that this thermographic inspection was carried out by me under the conditions recorded, and that the findings are my professional interpretation of the thermal images.',
          ),
          ...signerFields(thermographer),
        ],
      },
    ],
  },
];

const title = 'Thermographic Inspection Certificate';

const schema: FormSchema = {
  typeCode: 'TH-03',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'BS EN 13187 Thermographic Survey Requirements',
    items: [
      { label: 'Inspection date recorded', field: 'inspectionDate' },
      { label: 'Address recorded', field: 'propertyAddress' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Thermographer named', field: 'inspectorName' },
      { label: 'Thermographer certification stated', field: 'certificationLevel' },
      { label: 'Camera identified', field: 'cameraModel' },
      { label: 'Camera calibration date recorded', field: 'calibrationDate' },
      { label: 'Temperature difference recorded', field: 'temperatureDifference' },
      { label: 'Wind speed recorded', field: 'windSpeed' },
      { label: 'Findings recorded', field: 'findings' },
      { label: 'Overall assessment given', field: 'overallAssessment' },
      { label: 'Recommendations given', field: 'recommendations' },
      { label: 'Thermal images supplied', field: 'imagesProvided' },
      { label: 'Signed by the thermographer', field: 'inspectorSignature' },
    ],
  },
  warnings: [
    {
      field: 'temperatureDifference',
      op: 'lt',
      value: 10,
      message: 'Inside–outside difference below 10 K: anomalies may not show (BS EN 13187)',
    },
    {
      field: 'windSpeed',
      op: 'gt',
      value: 5,
      message: 'Wind above 5 m/s: external surface temperatures are unreliable',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'BS EN 13187 — Qualitative detection of thermal irregularities in building envelopes',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'inspectionDate', label: 'Inspection Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Client' },
      { key: 'overallAssessment', label: 'Assessment', format: 'enum' },
    ],
    signatures: [signerOnPdf(thermographer)],
  }),
};

export default schema;
