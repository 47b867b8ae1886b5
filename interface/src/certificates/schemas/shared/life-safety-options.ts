import type { Field, FieldOption } from '../../schema/types';
import { required, select } from './fields';

// Option lists of fire alarm, emergency lighting and security certificates. The values are
// what certificates store, so a list here must never change once certificates hold them.

export const fireAlarmSchemeOptions: readonly FieldOption[] = [
  { value: 'bafe_sp203_1', label: 'BAFE SP203-1' },
  { value: 'lpcb_lps1014', label: 'LPCB LPS 1014' },
  { value: 'nsi_fire', label: 'NSI Fire' },
  { value: 'ssaib', label: 'SSAIB' },
  { value: 'niceic', label: 'NICEIC' },
  { value: 'napit', label: 'NAPIT' },
  { value: 'elecsa', label: 'ELECSA' },
  { value: 'oftec', label: 'OFTEC' },
  { value: 'other', label: 'Other' },
  { value: 'none', label: 'None' },
];

export const emergencyLightingSchemeOptions: readonly FieldOption[] = [
  { value: 'bafe_sp203_4', label: 'BAFE SP203-4' },
  { value: 'icel', label: 'ICEL' },
  { value: 'niceic', label: 'NICEIC' },
  { value: 'napit', label: 'NAPIT' },
  { value: 'elecsa', label: 'ELECSA' },
  { value: 'oftec', label: 'OFTEC' },
  { value: 'other', label: 'Other' },
  { value: 'none', label: 'None' },
];

export const securitySchemeOptions: readonly FieldOption[] = [
  { value: 'nsi_gold', label: 'NSI Gold' },
  { value: 'nsi_silver', label: 'NSI Silver' },
  { value: 'ssaib', label: 'SSAIB' },
  { value: 'niceic', label: 'NICEIC' },
  { value: 'napit', label: 'NAPIT' },
  { value: 'elecsa', label: 'ELECSA' },
  { value: 'oftec', label: 'OFTEC' },
  { value: 'other', label: 'Other' },
  { value: 'none', label: 'None' },
];

/** BS 5839-6 categories of system in a dwelling (PD3 was withdrawn in 2019). */
export const domesticCategoryOptions: readonly FieldOption[] = [
  { value: 'LD1', label: 'LD1 — all circulation areas and all rooms where fire might start' },
  { value: 'LD2', label: 'LD2 — circulation areas and specified high-risk rooms' },
  { value: 'LD3', label: 'LD3 — circulation areas forming escape routes' },
  { value: 'PD1', label: 'PD1 — property protection throughout' },
  { value: 'PD2', label: 'PD2 — property protection of specified rooms' },
];

/** BS 5839-1 categories of system in non-domestic premises. */
export const nonDomesticCategoryOptions: readonly FieldOption[] = [
  { value: 'L1', label: 'L1' },
  { value: 'L2', label: 'L2' },
  { value: 'L3', label: 'L3' },
  { value: 'L4', label: 'L4' },
  { value: 'L5', label: 'L5' },
  { value: 'M', label: 'M (manual)' },
  { value: 'P1', label: 'P1' },
  { value: 'P2', label: 'P2' },
];

export const dwellingTypeOptions: readonly FieldOption[] = [
  { value: 'house', label: 'House' },
  { value: 'bungalow', label: 'Bungalow' },
  { value: 'flat', label: 'Flat' },
  { value: 'maisonette', label: 'Maisonette' },
  { value: 'hmo', label: 'House in multiple occupation' },
  { value: 'sheltered', label: 'Sheltered housing' },
];

/** Detectors and devices of a Grade A domestic system. */
export const gradeADeviceOptions: readonly FieldOption[] = [
  { value: 'optical_smoke', label: 'Optical smoke detector' },
  { value: 'heat_fixed', label: 'Fixed-temperature heat detector' },
  { value: 'heat_ror', label: 'Rate-of-rise heat detector' },
  { value: 'multi_sensor', label: 'Multi-sensor detector' },
  { value: 'co_fire', label: 'CO fire detector' },
  { value: 'manual_call_point', label: 'Manual call point' },
  { value: 'sounder', label: 'Sounder' },
  { value: 'visual_alarm', label: 'Visual alarm device' },
  { value: 'interface', label: 'Input/output interface' },
];

export const fireResistingCableOptions: readonly FieldOption[] = [
  { value: 'enhanced', label: 'Enhanced fire-resisting (BS 5839-1 cl. 26)' },
  { value: 'standard', label: 'Standard fire-resisting (BS 5839-1 cl. 26)' },
  { value: 'radio', label: 'Radio-linked devices (no cabling)' },
  { value: 'other', label: 'Other' },
];

export const emergencySystemTypeOptions: readonly FieldOption[] = [
  { value: 'self_contained', label: 'Self-contained luminaires' },
  { value: 'central_battery', label: 'Central battery system' },
  { value: 'mixed', label: 'Mixed self-contained and central battery' },
  { value: 'generator', label: 'Standby generator' },
];

export const operatingModeOptions: readonly FieldOption[] = [
  { value: 'maintained', label: 'Maintained' },
  { value: 'non_maintained', label: 'Non-maintained' },
  { value: 'combined', label: 'Combined (sustained)' },
];

export const ratedDurationOptions: readonly FieldOption[] = [
  { value: '1h', label: '1 hour' },
  { value: '2h', label: '2 hours' },
  { value: '3h', label: '3 hours' },
];

export const emergencyTestingMethodOptions: readonly FieldOption[] = [
  { value: 'manual', label: 'Manual (test key switches)' },
  { value: 'self_test', label: 'Self-test luminaires' },
  { value: 'ats', label: 'Automatic test system (BS EN 62034)' },
];

export const luminaireCategoryOptions: readonly FieldOption[] = [
  { value: 'escape_route', label: 'Escape route' },
  { value: 'open_area', label: 'Open area (anti-panic)' },
  { value: 'high_risk', label: 'High risk task area' },
  { value: 'exit_sign', label: 'Exit / safety sign' },
  { value: 'standby', label: 'Standby lighting' },
];

/** The four questions every emergency lighting certificate asks about the system. */
export const emergencySystemFields: readonly Field[] = [
  select('systemType', 'System type', emergencySystemTypeOptions, required),
  select('operatingMode', 'Mode of operation', operatingModeOptions),
  {
    key: 'ratedDuration',
    type: 'select',
    label: 'Rated duration',
    helpText: '3 hours where premises are slept in or may be reoccupied straight after a failure',
    options: ratedDurationOptions,
    validation: { required: true },
  },
  select('testingMethod', 'Testing method', emergencyTestingMethodOptions),
];

/** The security grades of BS EN 50131-1, BS EN 62676-1-1 and BS EN 60839-11-1. */
export const securityGradeOptions: readonly FieldOption[] = [
  { value: 'grade_1', label: 'Grade 1 — low risk' },
  { value: 'grade_2', label: 'Grade 2 — low to medium risk' },
  { value: 'grade_3', label: 'Grade 3 — medium to high risk' },
  { value: 'grade_4', label: 'Grade 4 — high risk' },
];

export const securityWorkTypeOptions: readonly FieldOption[] = [
  { value: 'new', label: 'New installation' },
  { value: 'extension', label: 'Extension' },
  { value: 'upgrade', label: 'Upgrade' },
  { value: 'replacement', label: 'Replacement' },
];
