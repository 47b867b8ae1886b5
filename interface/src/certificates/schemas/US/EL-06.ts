import type { Field, FormSchema, Step } from '../../schema/types';
import { signerOnPdf } from '../shared/declaration';
import { required, select } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoOptions } from '../shared/options';
import {
  codeDeficiencies,
  compliantOptions,
  inspectionResultOptions,
  inspectorDeclarationStep,
  usInspector,
  usJobSiteStep,
  usPermitStep,
} from '../shared/world-parts';

function roughInItem(key: string, label: string, helpText?: string): Field {
  return {
    key,
    type: 'select',
    label,
    options: compliantOptions,
    validation: { required: true },
    ...(helpText === undefined ? {} : { helpText }),
  };
}

const steps: readonly Step[] = [
  usJobSiteStep,
  usPermitStep([
    {
      key: 'necEdition',
      type: 'select',
      label: 'Code edition',
      options: [
        { value: 'nec_2017', label: 'NEC 2017' },
        { value: 'nec_2020', label: 'NEC 2020' },
        { value: 'nec_2023', label: 'NEC 2023' },
        { value: 'irc_e', label: 'IRC Part VIII (Electrical)' },
      ],
    },
    { key: 'electricalContractor', type: 'text', label: 'Electrical contractor' },
  ]),
  {
    key: 'inspection',
    label: 'Rough-In Inspection',
    title: 'Rough-In Inspection (before cover)',
    content: [
      {
        kind: 'section',
        key: 'boxes',
        title: 'Boxes & Cables',
        columns: 2,
        fields: [
          roughInItem('boxesSecured', 'Boxes secured and set flush for finish (314.20, 314.23)'),
          roughInItem('boxFill', 'Box fill within limits (314.16)'),
          roughInItem(
            'cableSupport',
            'NM cable stapled and supported (334.30)',
            'Within 12 in of boxes and at intervals of no more than 4.5 ft',
          ),
          roughInItem(
            'cableProtection',
            'Cables protected from nails and screws (300.4)',
            'Holes 1.25 in from the edge of framing, or steel plates',
          ),
          roughInItem(
            'conductorSizing',
            'Conductors sized for their overcurrent protection (240.4)',
          ),
          roughInItem(
            'egcConnected',
            'Equipment grounding conductors spliced and connected in boxes (250.148)',
          ),
        ],
      },
      {
        kind: 'section',
        key: 'circuits',
        title: 'Required Circuits',
        columns: 2,
        fields: [
          roughInItem(
            'kitchenCircuits',
            'Two 20 A small-appliance circuits in kitchen (210.11(C)(1))',
          ),
          roughInItem('bathroomCircuit', '20 A bathroom receptacle circuit (210.11(C)(3))'),
          roughInItem('smokeAlarmWiring', 'Smoke and CO alarms hard-wired and interconnected'),
          roughInItem(
            'fireStopping',
            'Penetrations of fire-rated assemblies fire-stopped (300.21)',
          ),
        ],
      },
    ],
  },
  {
    key: 'deficiencies',
    label: 'Deficiencies',
    title: 'Deficiencies Found',
    content: [codeDeficiencies({ code: 'NEC', referenceExample: '314.16 box fill' })],
  },
  {
    key: 'result',
    label: 'Result',
    title: 'Inspection Result',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        columns: 2,
        fields: [
          select('inspectionResult', 'Result', inspectionResultOptions, required),
          select('approvedToCover', 'Approved to insulate and cover', yesNoOptions, required),
          select('reinspectionRequired', 'Reinspection required', yesNoOptions),
          {
            key: 'reinspectionDate',
            type: 'date',
            label: 'Reinspection date',
            visibleWhen: { field: 'reinspectionRequired', op: 'eq', value: 'yes' },
          },
          { key: 'inspectorNotes', type: 'textarea', label: 'Inspector notes', colSpan: 2 },
        ],
      },
    ],
  },
  inspectorDeclarationStep('ICC / inspector certification number'),
];

const schema: FormSchema = {
  typeCode: 'EL-06',
  country: 'US',
  title: 'Residential Rough-In Electrical Inspection Report',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'Rough-In Approval Requirements',
    items: [
      { label: 'Permit number recorded', field: 'permitNumber' },
      {
        label: 'Boxes secured',
        field: 'boxesSecured',
        expect: { op: 'eq', value: 'compliant' },
      },
      {
        label: 'Cables protected from physical damage',
        field: 'cableProtection',
        expect: { op: 'eq', value: 'compliant' },
      },
      {
        label: 'Equipment grounding conductors connected',
        field: 'egcConnected',
        expect: { op: 'eq', value: 'compliant' },
      },
      {
        label: 'Fire-rated penetrations fire-stopped',
        field: 'fireStopping',
        expect: { op: 'in', value: ['compliant', 'na'] },
      },
      { label: 'Rough-in result recorded', field: 'inspectionResult' },
      { label: 'Cover approval decision recorded', field: 'approvedToCover' },
      { label: 'Signed by the inspector', field: 'inspectorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Rough-In Electrical Inspection Report',
    subtitle: 'NFPA 70 (NEC) / IRC — residential rough-in',
    coverFields: [
      { key: 'addressLine1', label: 'Job site' },
      { key: 'city', label: 'City' },
      { key: 'permitNumber', label: 'Permit number' },
      { key: 'inspectionResult', label: 'Result', format: 'enum' },
      { key: 'inspectionDate', label: 'Inspection date', format: 'date' },
    ],
    signatures: [signerOnPdf(usInspector)],
  }),
};

export default schema;
