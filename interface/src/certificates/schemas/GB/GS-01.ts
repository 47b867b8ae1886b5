import type { FormSchema, Section } from '../../schema/types';
import { yesCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { select } from '../shared/fields';
import { gasTypeOptions } from '../shared/heating-parts';
import { blankItem } from '../shared/items';
import {
  passFailNaOptions,
  satisfactoryNaOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const applianceSections: readonly Section[] = [
  {
    key: 'identity',
    title: 'Appliance Identity',
    columns: 2,
    fields: [
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Kitchen',
        validation: { required: true },
      },
      {
        key: 'type',
        type: 'text',
        label: 'Type',
        placeholder: 'e.g. Boiler',
        validation: { required: true },
      },
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      { key: 'serialNumber', type: 'text', label: 'Serial number', colSpan: 2 },
    ],
  },
  {
    key: 'flueTests',
    title: 'Flue & Tests',
    columns: 2,
    fields: [
      {
        key: 'flueType',
        type: 'select',
        label: 'Flue type',
        options: [
          { value: 'open_flue', label: 'Open flue' },
          { value: 'room_sealed', label: 'Room sealed' },
          { value: 'flueless', label: 'Flueless' },
          { value: 'na', label: 'N/A' },
        ],
      },
      select('flueFlowTest', 'Flue flow test', passFailNaOptions),
      select('spillageTest', 'Spillage test', passFailNaOptions),
      select('ventilation', 'Ventilation', satisfactoryNaOptions),
    ],
  },
  {
    key: 'pressures',
    title: 'Pressures & Gas Rate',
    columns: 3,
    fields: [
      { key: 'operatingPressure', type: 'text', label: 'Operating pressure', suffix: 'mbar' },
      { key: 'burnerPressure', type: 'text', label: 'Burner pressure', suffix: 'mbar' },
      { key: 'gasRate', type: 'text', label: 'Gas rate' },
    ],
  },
  {
    key: 'condition',
    title: 'Condition & Safety',
    columns: 2,
    fields: [
      select('safetyDevices', 'Safety devices', satisfactoryNaOptions),
      select('visualCondition', 'Visual condition', satisfactoryNaOptions),
    ],
  },
  {
    key: 'safetyResult',
    title: 'Result',
    columns: 3,
    fields: [
      select('safeToUse', 'Safe to use', yesNoOptions),
      select('turnedOff', 'Turned off', yesNoOptions),
      select('warningNotice', 'Warning notice', yesNoOptions),
    ],
  },
  {
    key: 'defects',
    title: 'Defects & Remedial Action',
    columns: 1,
    fields: [
      {
        key: 'defects',
        type: 'textarea',
        label: 'Defects',
        placeholder: 'Describe any defects found...',
      },
      {
        key: 'remedialAction',
        type: 'textarea',
        label: 'Remedial action taken',
        placeholder: 'Describe remedial actions...',
      },
    ],
  },
];

const gasSafetyRecord: FormSchema = {
  typeCode: 'GS-01',
  country: 'GB',
  title: 'Gas Safety Record (CP12)',
  version: 1,
  issueDateField: 'engineerSignatureDate',
  defaultValidityMonths: 12,
  steps: [
    {
      key: 'property',
      label: 'Property',
      title: 'Property & Landlord Details',
      content: [
        {
          kind: 'section',
          key: 'certDetails',
          title: 'Certificate Details',
          columns: 1,
          fields: [
            {
              key: 'recordNumber',
              type: 'text',
              label: 'Record number',
              placeholder: 'e.g. CP12-001',
            },
          ],
        },
        {
          kind: 'section',
          key: 'landlordDetails',
          title: 'Landlord / Agent Details',
          columns: 2,
          fields: [
            { key: 'isAgent', type: 'checkbox', label: 'Acting as agent', colSpan: 2 },
            { key: 'landlordName', type: 'text', label: 'Name', validation: { required: true } },
            {
              key: 'landlordAddress',
              type: 'text',
              label: 'Address',
              validation: { required: true },
            },
            { key: 'landlordPhone', type: 'text', label: 'Phone' },
            { key: 'landlordEmail', type: 'text', label: 'Email' },
          ],
        },
        {
          kind: 'section',
          key: 'propertyDetails',
          title: 'Property',
          columns: 2,
          fields: [
            {
              key: 'propertyAddress',
              type: 'text',
              label: 'Property address',
              colSpan: 2,
              validation: { required: true },
            },
            { key: 'tenantName', type: 'text', label: 'Tenant name' },
            {
              key: 'tenantPresent',
              type: 'select',
              label: 'Tenant present during inspection',
              defaultValue: 'yes',
              options: yesNoOptions,
            },
          ],
        },
      ],
    },
    {
      key: 'engineer',
      label: 'Engineer',
      title: 'Engineer Details',
      content: [
        {
          kind: 'section',
          key: 'engineerInfo',
          columns: 2,
          fields: [
            {
              key: 'engineerName',
              type: 'text',
              label: 'Engineer name',
              colSpan: 2,
              validation: { required: true },
            },
            {
              key: 'gasSafeRegNumber',
              type: 'text',
              label: 'Gas Safe reg. number',
              helpText: 'Your business registration number on the Gas Safe Register',
              validation: { required: true },
            },
            {
              key: 'engineerId',
              type: 'text',
              label: 'Engineer ID',
              helpText: 'The unique number on the front of your Gas Safe ID card',
            },
            { key: 'companyName', type: 'text', label: 'Company name', colSpan: 2 },
            { key: 'companyAddress', type: 'text', label: 'Company address', colSpan: 2 },
            { key: 'companyPhone', type: 'text', label: 'Company phone' },
          ],
        },
      ],
    },
    {
      key: 'installation',
      label: 'Pipework',
      title: 'Installation & Pipework',
      content: [
        {
          kind: 'section',
          key: 'pipeworkChecks',
          columns: 2,
          fields: [
            {
              key: 'gasType',
              type: 'select',
              label: 'Gas type',
              defaultValue: 'natural_gas',
              options: gasTypeOptions,
            },
            {
              key: 'ecvAccessible',
              type: 'select',
              label: 'Emergency control valve (ECV) accessible',
              defaultValue: 'yes',
              options: yesNoNaOptions,
            },
            {
              key: 'visualPipework',
              type: 'select',
              label: 'Visual condition of pipework',
              defaultValue: 'satisfactory',
              options: satisfactoryNaOptions,
            },
            {
              key: 'gasTightness',
              type: 'select',
              label: 'Gas tightness test',
              defaultValue: 'pass',
              options: passFailNaOptions,
            },
            {
              key: 'equipotentialBonding',
              type: 'select',
              label: 'Equipotential bonding',
              defaultValue: 'satisfactory',
              options: satisfactoryNaOptions,
            },
          ],
        },
      ],
    },
    {
      key: 'appliances',
      label: 'Appliances',
      title: 'Appliances',
      content: [
        {
          kind: 'repeating',
          key: 'appliances',
          itemLabel: 'appliance',
          titleTemplate: 'Appliance {n}',
          minItems: 1,
          maxItems: 10,
          collapsible: true,
          defaultItem: blankItem(applianceSections, {
            flueType: 'na',
            flueFlowTest: 'na',
            spillageTest: 'na',
            ventilation: 'na',
            safetyDevices: 'na',
            visualCondition: 'na',
            safeToUse: 'yes',
            turnedOff: 'no',
            warningNotice: 'no',
          }),
          sections: applianceSections,
        },
      ],
    },
    {
      key: 'summary',
      label: 'Summary',
      title: 'Summary & Signatures',
      content: [
        {
          kind: 'section',
          key: 'overallResults',
          title: 'Overall Results',
          columns: 2,
          fields: [
            {
              key: 'overallTightness',
              type: 'select',
              label: 'Overall gas tightness',
              defaultValue: 'pass',
              options: passFailNaOptions,
            },
            {
              // What the record must confirm is that the check covered what Regulation 26(9)
              // requires, not that everything passed: a record of an unsafe appliance is issued.
              key: 'allChecksSatisfactory',
              type: 'select',
              label: 'Check complies with Regulation 26(9)',
              helpText:
                'Every appliance checked for flue effectiveness, combustion air supply, operating pressure or heat input, and safe functioning',
              defaultValue: 'yes',
              options: yesNoOptions,
            },
          ],
        },
        {
          kind: 'section',
          key: 'safetyAlarms',
          title: 'Safety Alarms',
          columns: 2,
          fields: [
            {
              key: 'coAlarmPresent',
              type: 'select',
              label: 'CO alarm present',
              defaultValue: 'yes',
              options: yesNoOptions,
            },
            {
              key: 'coAlarmTested',
              type: 'select',
              label: 'CO alarm tested',
              defaultValue: 'yes',
              options: yesNoOptions,
            },
            {
              key: 'coAlarmInDate',
              type: 'select',
              label: 'CO alarm in date',
              defaultValue: 'yes',
              options: yesNoOptions,
            },
            {
              key: 'smokeDetectors',
              type: 'select',
              label: 'Smoke detectors',
              defaultValue: 'yes',
              options: yesNoOptions,
            },
          ],
        },
        {
          kind: 'section',
          key: 'notes',
          fields: [
            {
              key: 'additionalNotes',
              type: 'textarea',
              label: 'Additional notes',
              placeholder: 'Any additional observations...',
            },
          ],
        },
        {
          kind: 'section',
          key: 'regulation',
          fields: [
            {
              key: '_tenantNotice',
              type: 'info',
              label:
                'Regulation 36(6) — Tenant notification: Where the property is tenanted, a copy of this record must be provided to the tenant within 28 days of the inspection, or to any new tenant before they move in.',
            },
          ],
        },
        {
          kind: 'section',
          key: 'signatures',
          title: 'Signatures',
          columns: 1,
          fields: [
            ...signatureWithDate({
              signatureKey: 'engineerSignature',
              signatureLabel: 'Engineer signature',
              dateKey: 'engineerSignatureDate',
              required: true,
              dateDefaultsToToday: true,
            }),
            ...signatureWithDate({
              signatureKey: 'tenantSignature',
              signatureLabel: 'Tenant / responsible person signature',
              dateKey: 'tenantSignatureDate',
              dateDefaultsToToday: true,
              dateOnlyWhenSigned: true,
            }),
          ],
        },
      ],
    },
  ],
  complianceChecklist: {
    title: 'Regulation 36(3)(c) — Mandatory Record Contents',
    items: [
      { label: 'Date of check', field: 'engineerSignatureDate' },
      { label: 'Address of premises', field: 'propertyAddress' },
      { label: 'Name of landlord/agent', field: 'landlordName' },
      { label: 'Address of landlord/agent', field: 'landlordAddress' },
      { label: 'Description and location of each appliance/flue', field: 'appliances' },
      { label: 'Any safety defect identified', field: 'appliances' },
      { label: 'Any remedial action taken', field: 'appliances' },
      yesCheck('Confirmation check complies with Regulation 26(9)', 'allChecksSatisfactory'),
      { label: 'Name and signature of engineer', field: 'engineerSignature' },
      { label: 'Gas Safe registration number', field: 'gasSafeRegNumber' },
    ],
  },
  review: {
    sections: [
      {
        title: 'Property & Landlord',
        columns: 2,
        fields: [
          { key: 'recordNumber', label: 'Record number' },
          { key: 'isAgent', label: 'Acting as agent', format: 'boolean' },
          { key: 'landlordName', label: 'Landlord / Agent name' },
          { key: 'landlordAddress', label: 'Address' },
          { key: 'landlordPhone', label: 'Phone' },
          { key: 'landlordEmail', label: 'Email' },
          { key: 'propertyAddress', label: 'Property address' },
          { key: 'tenantName', label: 'Tenant name' },
          { key: 'tenantPresent', label: 'Tenant present', format: 'enum' },
        ],
      },
      {
        title: 'Engineer Details',
        columns: 2,
        fields: [
          { key: 'engineerName', label: 'Engineer name' },
          { key: 'gasSafeRegNumber', label: 'Gas Safe reg. number' },
          { key: 'engineerId', label: 'Engineer ID' },
          { key: 'companyName', label: 'Company name' },
          { key: 'companyAddress', label: 'Company address' },
          { key: 'companyPhone', label: 'Company phone' },
        ],
      },
      {
        title: 'Installation & Pipework',
        columns: 2,
        fields: [
          { key: 'gasType', label: 'Gas type', format: 'enum' },
          { key: 'ecvAccessible', label: 'ECV accessible', format: 'enum' },
          { key: 'visualPipework', label: 'Visual pipework', format: 'enum' },
          { key: 'gasTightness', label: 'Gas tightness', format: 'enum' },
          { key: 'equipotentialBonding', label: 'Equipotential bonding', format: 'enum' },
        ],
      },
      {
        key: 'appliances',
        titleTemplate: 'Appliance {n}',
        sections: [
          {
            title: 'Identity',
            columns: 2,
            fields: [
              { key: 'location', label: 'Location' },
              { key: 'type', label: 'Type' },
              { key: 'make', label: 'Make' },
              { key: 'model', label: 'Model' },
              { key: 'serialNumber', label: 'Serial number' },
            ],
          },
          {
            title: 'Tests & Condition',
            columns: 3,
            fields: [
              { key: 'flueType', label: 'Flue type', format: 'enum' },
              { key: 'flueFlowTest', label: 'Flue flow test', format: 'enum' },
              { key: 'spillageTest', label: 'Spillage test', format: 'enum' },
              { key: 'ventilation', label: 'Ventilation', format: 'enum' },
              { key: 'operatingPressure', label: 'Operating pressure' },
              { key: 'burnerPressure', label: 'Burner pressure' },
              { key: 'gasRate', label: 'Gas rate' },
              { key: 'safetyDevices', label: 'Safety devices', format: 'enum' },
              { key: 'visualCondition', label: 'Visual condition', format: 'enum' },
            ],
          },
          {
            title: 'Result',
            columns: 3,
            fields: [
              { key: 'safeToUse', label: 'Safe to use', format: 'enum' },
              { key: 'turnedOff', label: 'Turned off', format: 'enum' },
              { key: 'warningNotice', label: 'Warning notice', format: 'enum' },
              { key: 'defects', label: 'Defects' },
              { key: 'remedialAction', label: 'Remedial action' },
            ],
          },
        ],
      },
      {
        title: 'Summary',
        columns: 2,
        fields: [
          { key: 'overallTightness', label: 'Overall gas tightness', format: 'enum' },
          { key: 'allChecksSatisfactory', label: 'Complies with Reg. 26(9)', format: 'enum' },
          { key: 'coAlarmPresent', label: 'CO alarm present', format: 'enum' },
          { key: 'coAlarmTested', label: 'CO alarm tested', format: 'enum' },
          { key: 'coAlarmInDate', label: 'CO alarm in date', format: 'enum' },
          { key: 'smokeDetectors', label: 'Smoke detectors', format: 'enum' },
          { key: 'additionalNotes', label: 'Additional notes' },
        ],
      },
      {
        title: 'Signatures',
        fields: [
          { key: 'engineerSignature', label: 'Engineer signature', format: 'signature' },
          { key: 'engineerSignatureDate', label: 'Engineer sign date', format: 'date' },
          { key: 'tenantSignature', label: 'Tenant signature', format: 'signature' },
          { key: 'tenantSignatureDate', label: 'Tenant sign date', format: 'date' },
        ],
      },
    ],
  },
  pdf: {
    title: 'Gas Safety Record (CP12)',
    subtitle: 'Gas Safety (Installation and Use) Regulations 1998',
    certRefField: 'recordNumber',
    sections: [
      {
        kind: 'cover',
        title: 'Gas Safety Record (CP12)',
        subtitle: 'Gas Safety (Installation and Use) Regulations 1998 — Regulation 36',
        fields: [
          { key: 'recordNumber', label: 'Record Number' },
          { key: 'propertyAddress', label: 'Property Address' },
          { key: 'landlordName', label: 'Landlord / Agent' },
          { key: 'engineerSignatureDate', label: 'Inspection Date', format: 'date' },
        ],
        disclaimer:
          'This record must be provided to the tenant within 28 days of the inspection (Regulation 36(6)).',
      },
      {
        kind: 'table',
        title: 'Property & Landlord Details',
        rows: [
          { key: 'recordNumber', label: 'Record Number' },
          { key: 'isAgent', label: 'Acting as Agent', format: 'boolean' },
          { key: 'landlordName', label: 'Landlord / Agent Name' },
          { key: 'landlordAddress', label: 'Landlord / Agent Address' },
          { key: 'landlordPhone', label: 'Phone' },
          { key: 'landlordEmail', label: 'Email' },
          { key: 'propertyAddress', label: 'Property Address' },
          { key: 'tenantName', label: 'Tenant Name' },
          { key: 'tenantPresent', label: 'Tenant Present' },
        ],
      },
      {
        kind: 'table',
        title: 'Engineer Details',
        rows: [
          { key: 'engineerName', label: 'Engineer Name' },
          { key: 'gasSafeRegNumber', label: 'Gas Safe Reg. Number' },
          { key: 'engineerId', label: 'Engineer ID' },
          { key: 'companyName', label: 'Company Name' },
          { key: 'companyAddress', label: 'Company Address' },
          { key: 'companyPhone', label: 'Company Phone' },
        ],
      },
      {
        kind: 'table',
        title: 'Installation & Pipework',
        rows: [
          { key: 'gasType', label: 'Gas Type' },
          { key: 'ecvAccessible', label: 'ECV Accessible' },
          { key: 'visualPipework', label: 'Visual Condition of Pipework' },
          { key: 'gasTightness', label: 'Gas Tightness Test' },
          { key: 'equipotentialBonding', label: 'Equipotential Bonding' },
        ],
      },
      { kind: 'page-break' },
      {
        kind: 'repeating',
        key: 'appliances',
        title: 'Appliance Details',
        columns: [
          { header: 'Location', key: 'location', width: 12 },
          { header: 'Type', key: 'type', width: 10 },
          { header: 'Make', key: 'make', width: 10 },
          { header: 'Model', key: 'model', width: 10 },
          { header: 'Flue Type', key: 'flueType', width: 10 },
          { header: 'Flue Test', key: 'flueFlowTest', width: 8 },
          { header: 'Spillage', key: 'spillageTest', width: 8 },
          { header: 'Ventilation', key: 'ventilation', width: 8 },
          { header: 'Op. Pressure', key: 'operatingPressure', width: 8 },
          { header: 'Safety Dev.', key: 'safetyDevices', width: 8 },
          { header: 'Visual Cond.', key: 'visualCondition', width: 8 },
          { header: 'Safe', key: 'safeToUse', width: 6 },
        ],
      },
      {
        // The record must state each defect found and the action taken (Regulation 36(3)(c)).
        kind: 'repeating',
        key: 'appliances',
        title: 'Defects & Remedial Action',
        columns: [
          { header: 'Location', key: 'location', width: 22 },
          { header: 'Defects', key: 'defects' },
          { header: 'Remedial Action', key: 'remedialAction' },
          { header: 'Warning\nNotice', key: 'warningNotice', width: 20 },
          { header: 'Turned\nOff', key: 'turnedOff', width: 18 },
        ],
      },
      {
        kind: 'table',
        title: 'Summary',
        rows: [
          { key: 'overallTightness', label: 'Overall Gas Tightness' },
          { key: 'allChecksSatisfactory', label: 'Check Complies with Regulation 26(9)' },
          { key: 'coAlarmPresent', label: 'CO Alarm Present' },
          { key: 'coAlarmTested', label: 'CO Alarm Tested' },
          { key: 'coAlarmInDate', label: 'CO Alarm In Date' },
          { key: 'smokeDetectors', label: 'Smoke Detectors' },
          { key: 'additionalNotes', label: 'Additional Notes' },
        ],
      },
      {
        kind: 'signatures',
        title: 'Signatures',
        signatures: [
          {
            label: 'Engineer',
            signatureKey: 'engineerSignature',
            nameKey: 'engineerName',
            dateKey: 'engineerSignatureDate',
            additionalInfo: [{ key: 'gasSafeRegNumber', label: 'Gas Safe Reg.' }],
          },
          {
            label: 'Tenant / Responsible Person',
            signatureKey: 'tenantSignature',
            nameKey: 'tenantName',
            dateKey: 'tenantSignatureDate',
          },
        ],
      },
    ],
  },
};

export default gasSafetyRecord;
