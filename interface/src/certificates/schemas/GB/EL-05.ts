import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { passedCheck, tickedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import {
  earthingArrangementOptions,
  electricalDisclaimer,
  electricalSchemeOptions,
  insulationTestVoltageOptions,
  protectiveDeviceTypeOptions,
  testInstrumentFields,
} from '../shared/electrical-parts';
import { radioGroup, required, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions } from '../shared/options';
import { addressFields } from '../shared/property';

const withLoadManagement = { field: 'loadManagementFitted', op: 'eq', value: 'yes' } as const;
const withGrant = { field: 'grantClaimed', op: 'neq', value: 'none' } as const;

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate Details',
    content: [
      {
        kind: 'section',
        key: 'certificateDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. EV-2025-001'),
          workDate('installationDate', 'Installation date'),
          {
            key: 'workType',
            type: 'select',
            label: 'Type of work',
            options: [
              { value: 'new', label: 'New chargepoint' },
              { value: 'replacement', label: 'Replacement chargepoint' },
              { value: 'additional', label: 'Additional chargepoint' },
            ],
            validation: { required: true },
          },
          {
            key: 'eicCertificateRef',
            type: 'text',
            label: 'EIC / minor works certificate reference',
            helpText: 'The BS 7671 certificate issued for the chargepoint circuit',
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of the work',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'property',
    label: 'Property',
    title: 'Client & Property',
    content: [
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 3,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
        ],
      },
      {
        kind: 'section',
        key: 'installationAddress',
        title: 'Installation Address',
        columns: 2,
        fields: addressFields,
      },
      {
        kind: 'section',
        key: 'parking',
        title: 'Property & Parking',
        columns: 3,
        fields: [
          {
            key: 'propertyType',
            type: 'select',
            label: 'Property type',
            options: [
              { value: 'house', label: 'House' },
              { value: 'flat', label: 'Flat / apartment' },
              { value: 'commercial', label: 'Commercial' },
              { value: 'workplace', label: 'Workplace car park' },
            ],
            validation: { required: true },
          },
          {
            key: 'parkingType',
            type: 'select',
            label: 'Parking',
            options: [
              { value: 'driveway', label: 'Driveway' },
              { value: 'garage', label: 'Garage' },
              { value: 'allocated_bay', label: 'Allocated bay' },
              { value: 'car_park', label: 'Shared car park' },
            ],
          },
          yesNo('offStreetParking', 'Dedicated off-street parking'),
        ],
      },
    ],
  },
  {
    key: 'installer',
    label: 'Installer',
    title: 'Installer Details',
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
          { key: 'installerContact', type: 'text', label: 'Telephone' },
          select('orgScheme', 'Competent person scheme', electricalSchemeOptions),
          { key: 'orgMembershipNo', type: 'text', label: 'Scheme membership number' },
          {
            key: 'ozevAuthorisedInstallerId',
            type: 'text',
            label: 'OZEV authorised installer number',
          },
          {
            key: 'manufacturerApprovalRef',
            type: 'text',
            label: 'Chargepoint manufacturer training / approval reference',
          },
        ],
      },
    ],
  },
  {
    key: 'supply',
    label: 'Supply',
    title: 'Supply & Earthing',
    content: [
      {
        kind: 'section',
        key: 'supplyCharacteristics',
        title: 'Supply Characteristics',
        columns: 2,
        fields: [
          {
            key: 'phases',
            type: 'radio-group',
            label: 'Supply',
            options: [
              { value: '1', label: 'Single phase' },
              { value: '3', label: 'Three phase' },
            ],
          },
          select(
            'earthingArrangement',
            'Earthing arrangement',
            earthingArrangementOptions,
            required,
          ),
          {
            key: 'ze',
            type: 'number',
            label: 'External earth fault loop impedance Ze',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          {
            key: 'pfc',
            type: 'number',
            label: 'Prospective fault current',
            suffix: 'kA',
            validation: { required: true, min: 0 },
          },
          {
            key: 'supplyFuseRating',
            type: 'number',
            label: 'Supply (cut-out) fuse rating',
            suffix: 'A',
            validation: { min: 0 },
          },
          yesNo('mainBondingPresent', 'Main protective bonding present and adequate'),
        ],
      },
      {
        kind: 'section',
        key: 'demand',
        title: 'Maximum Demand & DNO Notification',
        columns: 2,
        fields: [
          {
            key: 'maxDemandAfter',
            type: 'number',
            label: 'Assessed maximum demand with the chargepoint',
            suffix: 'A',
            helpText: 'After diversity (BS 7671 311.1, IET Code of Practice for EV charging)',
            validation: { required: true, min: 0 },
          },
          yesNo('supplyAdequate', 'Supply adequate for the additional load', required),
          {
            key: 'dnoNotificationType',
            type: 'select',
            label: 'DNO notification route',
            options: [
              { value: 'connect_and_notify', label: 'Connect and notify (within 28 days)' },
              { value: 'apply_to_connect', label: 'Apply to connect (before installation)' },
            ],
          },
          { key: 'dnoReference', type: 'text', label: 'DNO notification reference' },
          { key: 'dnoNotifiedDate', type: 'date', label: 'Date the DNO was notified' },
        ],
      },
    ],
  },
  {
    key: 'chargepoint',
    label: 'Chargepoint',
    title: 'Chargepoint Details',
    content: [
      {
        kind: 'section',
        key: 'unit',
        title: 'Unit',
        columns: 3,
        fields: [
          {
            key: 'chargepointManufacturer',
            type: 'text',
            label: 'Manufacturer',
            validation: { required: true },
          },
          {
            key: 'chargepointModel',
            type: 'text',
            label: 'Model',
            validation: { required: true },
          },
          {
            key: 'serialNumber',
            type: 'text',
            label: 'Serial number',
            validation: { required: true },
          },
          {
            key: 'ratedPowerKw',
            type: 'number',
            label: 'Rated output',
            suffix: 'kW',
            validation: { min: 0, max: 50 },
          },
          {
            key: 'ratedCurrent',
            type: 'number',
            label: 'Rated current',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'connectorType',
            type: 'select',
            label: 'Connector',
            options: [
              { value: 'type2_tethered', label: 'Type 2 tethered' },
              { value: 'type2_socket', label: 'Type 2 socket (untethered)' },
              { value: 'type1_tethered', label: 'Type 1 tethered' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'smartFunctions',
        title: 'Smart Charge Points Regulations 2021',
        columns: 3,
        fields: [
          yesNo('smartCompliant', 'Chargepoint meets the smart regulations', required),
          yesNo('offPeakDefault', 'Default charging outside peak hours set'),
          yesNo('randomisedDelay', 'Randomised delay enabled'),
        ],
      },
      {
        kind: 'section',
        key: 'faultProtection',
        title: 'Fault Protection',
        columns: 2,
        fields: [
          {
            key: 'dcFaultProtection',
            type: 'select',
            label: 'DC fault current protection (722.531.3.101)',
            options: [
              { value: 'rdc_dd', label: 'RDC-DD 6 mA DC integral to the chargepoint' },
              { value: 'type_b', label: 'Type B RCD' },
              { value: 'none', label: 'None' },
            ],
            validation: { required: true },
          },
          {
            key: 'openPenProtection',
            type: 'select',
            label: 'Protection against an open PEN conductor (722.411.4.1)',
            options: [
              { value: 'integral', label: 'Open-PEN detection integral to the chargepoint' },
              { value: 'external_device', label: 'Separate open-PEN protective device' },
              { value: 'electrode', label: 'Earth electrode (TT) for the chargepoint' },
              { value: 'tn_s', label: 'TN-S supply, not required' },
            ],
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'installationDetails',
    label: 'Installation',
    title: 'Installation Details',
    content: [
      {
        kind: 'section',
        key: 'mounting',
        title: 'Mounting',
        columns: 2,
        fields: [
          { key: 'mountingLocation', type: 'text', label: 'Location of the chargepoint' },
          {
            key: 'mountingType',
            type: 'select',
            label: 'Mounting',
            options: [
              { value: 'wall', label: 'Wall' },
              { value: 'pedestal', label: 'Pedestal / post' },
            ],
          },
          { key: 'ipRating', type: 'text', label: 'IP / IK rating', placeholder: 'e.g. IP54 IK08' },
          yesNoNa('impactProtection', 'Protected against vehicle impact (722.512.2.201)'),
        ],
      },
      {
        kind: 'section',
        key: 'circuitCable',
        title: 'Circuit & Cable',
        columns: 3,
        fields: [
          { key: 'cableType', type: 'text', label: 'Cable type', placeholder: 'e.g. 3-core SWA' },
          {
            key: 'cableCsa',
            type: 'number',
            label: 'Cable csa',
            suffix: 'mm²',
            validation: { required: true, min: 0 },
          },
          {
            key: 'cableLength',
            type: 'number',
            label: 'Cable length',
            suffix: 'm',
            validation: { min: 0 },
          },
          select('ocpdType', 'Protective device type', protectiveDeviceTypeOptions),
          {
            key: 'ocpdRating',
            type: 'number',
            label: 'Protective device rating',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'rcdType',
            type: 'select',
            label: 'RCD type',
            options: [
              { value: 'A', label: 'Type A' },
              { value: 'B', label: 'Type B' },
              { value: 'rcbo_a', label: 'Type A RCBO' },
              { value: 'rcbo_b', label: 'Type B RCBO' },
            ],
            validation: { required: true },
          },
          {
            key: 'rcdIdn',
            type: 'number',
            label: 'RCD IΔn',
            suffix: 'mA',
            defaultValue: '30',
            validation: { min: 0, max: 30 },
          },
          yesNo('isolationProvided', 'Means of isolation provided'),
          yesNo('dedicatedCircuit', 'Supplied by its own final circuit (722.311.201)'),
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Inspection & Testing',
    content: [
      {
        kind: 'section',
        key: 'testResults',
        title: 'Test Results',
        columns: 3,
        fields: [
          {
            key: 'r1r2',
            type: 'number',
            label: 'R1 + R2',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          select('irTestVoltage', 'Insulation test voltage', insulationTestVoltageOptions, {
            defaultValue: '500',
          }),
          {
            key: 'irLiveEarth',
            type: 'number',
            label: 'Insulation resistance L-E',
            suffix: 'MΩ',
            validation: { required: true, min: 0 },
          },
          {
            key: 'irLiveNeutral',
            type: 'number',
            label: 'Insulation resistance L-N',
            suffix: 'MΩ',
            validation: { min: 0 },
          },
          radioGroup('polarityConfirmed', 'Polarity', passFailOptions, required),
          {
            key: 'zs',
            type: 'number',
            label: 'Earth fault loop impedance Zs',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          {
            key: 'maxZs',
            type: 'number',
            label: 'Max. permitted Zs',
            suffix: 'Ω',
            validation: { min: 0 },
          },
          {
            key: 'rcdX1ms',
            type: 'number',
            label: 'RCD time at IΔn',
            suffix: 'ms',
            validation: { min: 0 },
          },
          {
            key: 'rcdX5ms',
            type: 'number',
            label: 'RCD time at 5 × IΔn',
            suffix: 'ms',
            validation: { min: 0 },
          },
          select('rcdTestButton', 'RCD test button', passFailNaOptions),
          {
            key: 'earthElectrodeResistance',
            type: 'number',
            label: 'Earth electrode resistance RA',
            suffix: 'Ω',
            helpText: 'RA × IΔn must not exceed 50 V; above 200 Ω may not be stable',
            validation: { min: 0 },
            visibleWhen: { field: 'openPenProtection', op: 'eq', value: 'electrode' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'instrument',
        title: 'Test Instrument',
        columns: 3,
        fields: testInstrumentFields({
          label: 'Instrument make / model',
          placeholder: 'e.g. Megger MFT1741+',
        }),
      },
    ],
  },
  {
    key: 'loadManagement',
    label: 'Load Mgmt',
    title: 'Load Management',
    content: [
      {
        kind: 'section',
        key: 'loadManagementDetails',
        columns: 2,
        fields: [
          yesNo('loadManagementFitted', 'Load management fitted', required),
          {
            key: 'loadManagementType',
            type: 'select',
            label: 'Load management type',
            options: [
              { value: 'ct_clamp', label: 'CT clamp on the supply tails' },
              { value: 'integral', label: 'Integral to the chargepoint' },
              { value: 'external', label: 'External controller' },
            ],
            visibleWhen: withLoadManagement,
          },
          {
            key: 'ctClampLocation',
            type: 'text',
            label: 'CT clamp location',
            visibleWhen: withLoadManagement,
          },
          {
            key: 'maxCurrentLimit',
            type: 'number',
            label: 'Supply current limit set',
            suffix: 'A',
            visibleWhen: withLoadManagement,
            validation: { min: 0 },
          },
          yesNoNa('solarIntegration', 'Solar PV / battery integration configured'),
          select('loadManagementTested', 'Load management function tested', passFailNaOptions),
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Commissioning & Handover',
    content: [
      {
        kind: 'section',
        key: 'configuration',
        title: 'Configuration',
        columns: 2,
        fields: [
          yesNo('chargepointConfigured', 'Chargepoint configured to the supply and circuit rating'),
          yesNoNa('appConnected', "Chargepoint linked to the customer's app / account"),
          {
            key: 'connectivity',
            type: 'select',
            label: 'Communications',
            options: [
              { value: 'wifi', label: 'Wi-Fi' },
              { value: 'ethernet', label: 'Ethernet' },
              { value: 'cellular', label: 'Cellular (4G)' },
              { value: 'none', label: 'Not connected' },
            ],
          },
          { key: 'firmwareVersion', type: 'text', label: 'Firmware version' },
          yesNo(
            'securitySettingsApplied',
            'Default password changed and security settings applied',
          ),
        ],
      },
      {
        kind: 'section',
        key: 'testCharge',
        title: 'Test Charge & Handover',
        columns: 2,
        fields: [
          radioGroup('testChargeCompleted', 'Test charge completed', passFailOptions, required),
          {
            key: 'testChargeVehicle',
            type: 'text',
            label: 'Vehicle used for the test charge',
            placeholder: 'e.g. Nissan Leaf or EV simulator',
          },
          {
            key: 'testChargeCurrent',
            type: 'number',
            label: 'Charging current measured',
            suffix: 'A',
            validation: { min: 0 },
          },
          yesNo('customerDemonstration', 'Operation demonstrated to the customer'),
          yesNo('manualsProvided', 'Manuals and certificates handed over'),
        ],
      },
    ],
  },
  {
    key: 'ozevGrant',
    label: 'OZEV Grant',
    title: 'OZEV Grant',
    content: [
      {
        kind: 'section',
        key: 'grant',
        columns: 2,
        fields: [
          {
            key: 'grantClaimed',
            type: 'select',
            label: 'Grant claimed',
            options: [
              { value: 'none', label: 'No grant' },
              { value: 'ev_chargepoint_grant', label: 'EV chargepoint grant (renters and flats)' },
              { value: 'workplace_charging', label: 'Workplace Charging Scheme' },
              { value: 'infrastructure', label: 'EV infrastructure grant' },
            ],
            defaultValue: 'none',
          },
          {
            key: 'ozevClaimReference',
            type: 'text',
            label: 'OZEV claim reference',
            visibleWhen: withGrant,
          },
          {
            key: 'vehicleRegistration',
            type: 'text',
            label: 'Vehicle registration',
            visibleWhen: withGrant,
          },
          yesNoNa('evOwnershipEvidence', 'Evidence of vehicle ownership, lease or order seen', {
            visibleWhen: withGrant,
          }),
          yesNo('propertyEligibility', 'Property meets the scheme eligibility', {
            visibleWhen: withGrant,
          }),
          yesNoNa('landlordPermission', 'Landlord / freeholder permission obtained', {
            visibleWhen: withGrant,
          }),
          yesNo('grantPhotosTaken', 'Photographs for the claim taken', { visibleWhen: withGrant }),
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
        key: 'statements',
        title: 'Compliance',
        fields: [
          {
            key: 'compliesBS7671',
            type: 'checkbox',
            label: 'Installed, inspected and tested in accordance with BS 7671 Section 722',
          },
          {
            key: 'compliesIetCop',
            type: 'checkbox',
            label: 'Installed in accordance with the IET Code of Practice for EV Charging',
          },
          {
            key: 'compliesSmartRegs',
            type: 'checkbox',
            label: 'Chargepoint set up in line with the Smart Charge Points Regulations 2021',
          },
          yesNo('eicIssued', 'BS 7671 certificate issued for the circuit'),
        ],
      },
      {
        kind: 'section',
        key: 'installerSignatureSection',
        title: 'Installer',
        columns: 2,
        fields: signatureWithDate({
          signatureKey: 'installerSignature',
          signatureLabel: 'Installer signature',
          dateKey: 'installerSignatureDate',
          required: true,
          dateDefaultsToToday: true,
        }),
      },
      {
        kind: 'section',
        key: 'clientSignatureSection',
        title: 'Customer',
        columns: 2,
        fields: signatureWithDate({
          signatureKey: 'clientSignature',
          signatureLabel: 'Customer signature',
          dateKey: 'clientSignatureDate',
          dateDefaultsToToday: true,
        }),
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-05',
  country: 'GB',
  title: 'EV Charging Point Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'EV Chargepoint Compliance Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Installation date recorded', field: 'installationDate' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Installation address recorded', field: 'addressLine1' },
      { label: 'Installer named', field: 'installerName' },
      { label: 'Installer registered with a competent person scheme', field: 'orgScheme' },
      { label: 'Earthing arrangement recorded', field: 'earthingArrangement' },
      { label: 'Ze recorded', field: 'ze' },
      { label: 'Prospective fault current recorded', field: 'pfc' },
      { label: 'Maximum demand assessed', field: 'maxDemandAfter' },
      yesCheck('Supply adequate for the additional load', 'supplyAdequate'),
      { label: 'DNO notification route stated', field: 'dnoNotificationType' },
      { label: 'DNO notification reference recorded', field: 'dnoReference' },
      yesCheck('Main protective bonding adequate', 'mainBondingPresent'),
      { label: 'Chargepoint manufacturer recorded', field: 'chargepointManufacturer' },
      { label: 'Chargepoint model recorded', field: 'chargepointModel' },
      { label: 'Chargepoint serial number recorded', field: 'serialNumber' },
      yesCheck('Chargepoint meets the Smart Charge Points Regulations', 'smartCompliant'),
      yesCheck('Off-peak default charging set', 'offPeakDefault'),
      yesCheck('Randomised delay enabled', 'randomisedDelay'),
      {
        label: 'DC fault current protection provided',
        field: 'dcFaultProtection',
        expect: { op: 'in', value: ['rdc_dd', 'type_b'] },
      },
      { label: 'Open-PEN protection arrangement stated', field: 'openPenProtection' },
      yesCheck('Chargepoint on its own final circuit', 'dedicatedCircuit'),
      { label: 'RCD protection recorded', field: 'rcdType' },
      yesCheck('Means of isolation provided', 'isolationProvided'),
      yesOrNaCheck('Protected against vehicle impact where needed', 'impactProtection'),
      { label: 'Cable size recorded', field: 'cableCsa' },
      { label: 'Continuity R1 + R2 recorded', field: 'r1r2' },
      { label: 'Insulation resistance recorded', field: 'irLiveEarth' },
      passedCheck('Polarity correct', 'polarityConfirmed'),
      { label: 'Earth fault loop impedance recorded', field: 'zs' },
      { label: 'RCD trip time recorded', field: 'rcdX1ms' },
      passedCheck('RCD test button operates', 'rcdTestButton'),
      passedCheck('Test charge successful', 'testChargeCompleted'),
      yesCheck('Operation demonstrated to the customer', 'customerDemonstration'),
      yesCheck('Manuals and certificates handed over', 'manualsProvided'),
      yesCheck('Security settings applied', 'securitySettingsApplied'),
      tickedCheck('Compliance with BS 7671 declared', 'compliesBS7671'),
      tickedCheck('Installed to the IET Code of Practice', 'compliesIetCop'),
      { label: 'Installer signed', field: 'installerSignature' },
    ],
  },
  warnings: [
    {
      field: 'zs',
      op: 'gt',
      compareField: 'maxZs',
      message: 'Measured Zs exceeds the maximum permitted Zs',
    },
    {
      field: 'rcdX5ms',
      op: 'gt',
      value: 40,
      message: 'RCD trip time at 5 × IΔn exceeds 40 ms',
    },
    {
      field: 'irLiveEarth',
      op: 'lt',
      value: 1,
      message: 'Insulation resistance below 1 MΩ',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'EV Charging Point Installation Certificate',
    subtitle: 'BS 7671 Section 722 — IET Code of Practice for Electric Vehicle Charging',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installation Date', format: 'date' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'postcode', label: 'Postcode' },
      { key: 'clientName', label: 'Client' },
      { key: 'chargepointManufacturer', label: 'Chargepoint' },
      { key: 'chargepointModel', label: 'Model' },
      { key: 'ratedPowerKw', label: 'Rated Output (kW)' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    disclaimer: electricalDisclaimer,
    signatures: [
      {
        label: 'Installer',
        signatureKey: 'installerSignature',
        nameKey: 'installerName',
        dateKey: 'installerSignatureDate',
      },
      {
        label: 'Customer',
        signatureKey: 'clientSignature',
        nameKey: 'clientName',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
