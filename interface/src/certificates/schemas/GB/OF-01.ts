import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import {
  customerSigner,
  issuerSigner,
  signaturesSection,
  signerOnPdf,
} from '../shared/declaration';
import { confirmation, select } from '../shared/fields';
import {
  analyserFields,
  oftecTechnicianFields,
  oilApplianceTypeOptions,
  oilBurnerTypeOptions,
  oilCombustionFields,
  visitFields,
} from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  satisfactoryNaOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'OFTEC Oil Installation Certificate';

const technician = issuerSigner('OFTEC registered technician', 'technician', {
  additionalInfo: [{ key: 'oftecRegNumber', label: 'OFTEC reg.' }],
});

const customer = customerSigner();

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Appliance',
    content: [
      {
        kind: 'section',
        key: 'visit',
        title: 'Installation',
        columns: 2,
        fields: [
          ...visitFields({ dateKey: 'installationDate', dateLabel: 'Installation date' }),
          {
            key: 'workType',
            type: 'select',
            label: 'Work carried out',
            validation: { required: true },
            options: [
              { value: 'new_installation', label: 'New installation' },
              { value: 'appliance_replacement', label: 'Appliance replacement' },
              { value: 'tank_replacement', label: 'Oil tank replacement' },
              { value: 'appliance_and_tank', label: 'Appliance and tank replacement' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'appliance',
        title: 'Appliance',
        columns: 2,
        fields: [
          select('applianceType', 'Appliance type', oilApplianceTypeOptions),
          {
            key: 'applianceMake',
            type: 'text',
            label: 'Appliance make',
            validation: { required: true },
          },
          { key: 'applianceModel', type: 'text', label: 'Appliance model' },
          { key: 'applianceSerial', type: 'text', label: 'Serial number' },
          {
            key: 'ratedOutput',
            type: 'number',
            label: 'Rated heat output',
            suffix: 'kW',
            validation: { min: 0, max: 500 },
          },
          {
            key: 'fuelType',
            type: 'select',
            label: 'Fuel',
            validation: { required: true },
            options: [
              { value: 'kerosene', label: 'Kerosene (Class C2, 28 sec)' },
              { value: 'gas_oil', label: 'Gas oil (Class D, 35 sec)' },
              { value: 'hvo', label: 'HVO (hydrotreated vegetable oil)' },
              { value: 'b30k', label: 'B30K bio-kerosene blend' },
            ],
          },
          select('burnerType', 'Burner type', oilBurnerTypeOptions),
        ],
      },
    ],
  },
  {
    key: 'tank',
    label: 'Tank',
    title: 'Oil Storage & Supply (BS 5410-1)',
    content: [
      {
        kind: 'section',
        key: 'tankDetails',
        title: 'Oil Storage Tank',
        columns: 2,
        fields: [
          { key: 'tankManufacturer', type: 'text', label: 'Tank manufacturer / model' },
          {
            key: 'tankMaterial',
            type: 'select',
            label: 'Tank material',
            options: [
              { value: 'plastic', label: 'Plastic (polyethylene)' },
              { value: 'steel', label: 'Steel' },
            ],
          },
          {
            key: 'tankConstruction',
            type: 'select',
            label: 'Construction',
            options: [
              { value: 'integrally_bunded', label: 'Integrally bunded' },
              { value: 'single_skin_with_bund', label: 'Single skin in a masonry bund' },
              { value: 'single_skin', label: 'Single skin' },
            ],
          },
          {
            key: 'tankCapacity',
            type: 'number',
            label: 'Capacity',
            suffix: 'litres',
            validation: { min: 0, max: 100000 },
          },
          {
            key: 'tankLocation',
            type: 'select',
            label: 'Location',
            options: [
              { value: 'external', label: 'External, above ground' },
              { value: 'internal', label: 'Inside a building (fire-rated chamber)' },
              { value: 'underground', label: 'Underground' },
            ],
          },
          select(
            'riskAssessmentComplete',
            'Oil storage risk assessment completed (OFTEC)',
            yesNoOptions,
          ),
          {
            key: 'secondaryContainment',
            type: 'select',
            label: 'Secondary containment (bund) provided',
            helpText: 'Required where the risk assessment finds a hazard, and above 2500 litres',
            options: yesNoOptions,
          },
          select(
            'tankBase',
            'Base non-combustible and 300 mm beyond the tank',
            satisfactoryOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'separation',
        title: 'Fire Separation',
        columns: 2,
        fields: [
          {
            key: 'distanceToBuilding',
            type: 'number',
            label: 'Distance to building (non-fire-rated)',
            suffix: 'm',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'distanceToBoundary',
            type: 'number',
            label: 'Distance to boundary',
            suffix: 'm',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'fireProtection',
            type: 'select',
            label: 'Fire protection barrier provided',
            helpText:
              'Needed where the tank is closer than 1.8 m to the building or 760 mm to the boundary',
            options: yesNoNaOptions,
          },
        ],
      },
      {
        kind: 'section',
        key: 'supplyLine',
        title: 'Oil Supply Pipe',
        columns: 2,
        fields: [
          {
            key: 'oilLineMaterial',
            type: 'select',
            label: 'Supply pipe material',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'plastic_coated_copper', label: 'Plastic-coated copper' },
              { value: 'plastic_underground', label: 'Plastic (underground, approved)' },
            ],
          },
          select('buriedLineProtected', 'Buried pipe sleeved and without joints', yesNoNaOptions),
          {
            key: 'fireValveType',
            type: 'select',
            label: 'Fire valve',
            options: [
              { value: 'remote_sensing', label: 'Remote-sensing, capillary' },
              { value: 'fusible_head', label: 'Fusible head / weight operated' },
              { value: 'electrical', label: 'Electrically operated' },
            ],
          },
          {
            key: 'fireValveSensorLocation',
            type: 'select',
            label: 'Fire valve sensor position',
            options: [
              { value: 'in_appliance_case', label: 'Inside the appliance case, above the burner' },
              { value: 'above_burner', label: 'Above the burner (open appliance)' },
            ],
          },
          select('oilFilter', 'Oil filter fitted', yesNoOptions),
          select('deaerator', 'De-aerator fitted (single pipe lift)', yesNoNaOptions),
          select('supplyTightness', 'Oil supply tightness test', passFailOptions),
        ],
      },
    ],
  },
  {
    key: 'flue',
    label: 'Flue',
    title: 'Flue & Ventilation (Approved Document J)',
    content: [
      {
        kind: 'section',
        key: 'flueDetails',
        columns: 2,
        fields: [
          {
            key: 'flueType',
            type: 'select',
            label: 'Flue type',
            options: [
              { value: 'conventional', label: 'Conventional (open) flue' },
              { value: 'balanced_horizontal', label: 'Balanced flue, horizontal' },
              { value: 'balanced_vertical', label: 'Balanced flue, vertical' },
              { value: 'low_level_discharge', label: 'Low level discharge' },
            ],
          },
          { key: 'flueMaterial', type: 'text', label: 'Flue material / system' },
          select('flueLiner', 'Chimney lined for oil', yesNoNaOptions),
          select('terminalLocation', 'Terminal position', satisfactoryOptions),
          select(
            'terminalClearances',
            'Terminal clearances (BS 5410-1, Approved Document J)',
            passFailOptions,
          ),
          {
            key: 'flueDraught',
            type: 'number',
            label: 'Flue draught (conventional flues)',
            suffix: 'Pa',
            validation: { min: -100, max: 100 },
          },
          {
            key: 'ventilationArea',
            type: 'number',
            label: 'Combustion air vent free area',
            suffix: 'cm²',
            validation: { min: 0, max: 10000 },
          },
          select('condensateDisposal', 'Condensate disposal', satisfactoryNaOptions),
          select('flueNoticePlate', 'Flue notice plate fixed', yesNoNaOptions),
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Combustion Commissioning',
    content: [
      {
        kind: 'section',
        key: 'burnerSetup',
        title: 'Burner Set-up',
        columns: 2,
        fields: [
          {
            key: 'nozzle',
            type: 'text',
            label: 'Nozzle fitted',
            placeholder: 'e.g. 0.60 80° S',
          },
          {
            key: 'pumpPressure',
            type: 'number',
            label: 'Pump pressure',
            suffix: 'bar',
            validation: { min: 0, max: 25 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'combustion',
        title: 'Combustion Readings',
        columns: 2,
        fields: oilCombustionFields,
      },
      { kind: 'section', key: 'analyser', title: 'Analyser', columns: 3, fields: analyserFields },
    ],
  },
  {
    key: 'controls',
    label: 'Controls',
    title: 'Controls & System',
    content: [
      {
        kind: 'section',
        key: 'controlsFitted',
        columns: 2,
        fields: [
          {
            key: 'controlsType',
            type: 'select',
            label: 'Heating controls',
            options: [
              { value: 'programmer_stats', label: 'Programmer, room and cylinder thermostats' },
              { value: 'programmable_stat', label: 'Programmable room thermostat' },
              { value: 'smart', label: 'Smart controls' },
              { value: 'weather_compensation', label: 'Weather compensation' },
            ],
          },
          select('boilerInterlock', 'Boiler interlock provided', yesNoOptions),
          select('roomThermostat', 'Room thermostat', yesNoOptions),
          select('cylinderThermostat', 'Cylinder thermostat', yesNoNaOptions),
          select('trvs', 'TRVs fitted', yesNoNaOptions),
          select('limitThermostatTest', 'Overheat / limit thermostat tested', passFailNaOptions),
          select('controlsFunctional', 'All controls operate correctly', passFailOptions),
          select('systemFlushed', 'System flushed (BS 7593)', yesNoOptions),
          select('inhibitorAdded', 'Inhibitor added', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Technician, Notification & Declarations',
    content: [
      {
        kind: 'section',
        key: 'technicianDetails',
        title: 'Technician',
        columns: 2,
        fields: [...oftecTechnicianFields],
      },
      {
        kind: 'section',
        key: 'notification',
        title: 'Building Regulations',
        columns: 2,
        fields: [
          {
            key: 'notificationMethod',
            type: 'select',
            label: 'Work notified through',
            options: [
              { value: 'oftec_cps', label: 'OFTEC competent person scheme' },
              { value: 'building_control', label: 'Local authority building control' },
            ],
          },
          { key: 'notificationRef', type: 'text', label: 'Notification reference' },
          { key: 'nextServiceDate', type: 'date', label: 'First service due' },
        ],
      },
      {
        kind: 'section',
        key: 'statements',
        fields: [
          {
            key: 'instructionsLeft',
            type: 'checkbox',
            label: "Manufacturer's instructions and this certificate left with the customer",
          },
          {
            key: 'customerBriefed',
            type: 'checkbox',
            label:
              'Customer shown how to operate the appliance, controls and the oil supply isolation',
          },
          confirmation(
            'complianceDeclaration',
            "I confirm the installation complies with the Building Regulations, BS 5410 and the manufacturer's instructions",
          ),
        ],
      },
      signaturesSection([technician, customer]),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'OF-01',
  country: 'GB',
  title,
  version: 2,
  issueDateField: 'installationDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'OF-01 Oil Installation Requirements',
    items: [
      { label: 'Installation date recorded', field: 'installationDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Appliance make recorded', field: 'applianceMake' },
      { label: 'Fuel recorded', field: 'fuelType' },
      yesCheck('Oil storage risk assessment completed', 'riskAssessmentComplete'),
      { label: 'Fire valve fitted', field: 'fireValveType' },
      passedCheck('Oil supply tightness test passed', 'supplyTightness'),
      passedCheck('Flue terminal clearances met', 'terminalClearances'),
      { label: 'Smoke number recorded', field: 'smokeNumber' },
      { label: 'CO2 recorded', field: 'co2Percent' },
      { label: 'Combustion efficiency recorded', field: 'efficiency' },
      yesCheck('Boiler interlock provided', 'boilerInterlock'),
      { label: 'Compliance declaration made', field: 'complianceDeclaration' },
      { label: 'OFTEC registration number', field: 'oftecRegNumber' },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  warnings: [
    {
      field: 'smokeNumber',
      op: 'gt',
      value: 1,
      message: 'Smoke number above 1: adjust the burner before taking gas readings',
    },
    {
      field: 'flueGasTemp',
      op: 'gt',
      value: 250,
      message: 'Flue gas temperature above 250 °C: check the firing rate and baffles',
    },
    {
      field: 'distanceToBuilding',
      op: 'lt',
      value: 1.8,
      message: 'Tank closer than 1.8 m to the building: a fire-resistant barrier is required',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Building Regulations — BS 5410-1 — OFTEC CD/10',
    certRefField: 'certRef',
    expiryDateField: 'nextServiceDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installation Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property Address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'applianceMake', label: 'Appliance' },
    ],
    disclaimer:
      'Keep this certificate with the property deeds; oil appliances should be serviced every 12 months.',
    signatures: [signerOnPdf(technician), signerOnPdf(customer)],
  }),
};

export default schema;
