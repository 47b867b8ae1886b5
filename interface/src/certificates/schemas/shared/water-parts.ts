import type { FieldOption } from '../../schema/types';

// Option lists of the water trade, shared by the water and building-performance certificates.

/** Fluid categories of the Water Supply (Water Fittings) Regulations 1999, Schedule 1. */
export const fluidCategoryOptions: readonly FieldOption[] = [
  { value: 'cat1', label: 'Category 1 — wholesome water from the supply' },
  { value: 'cat2', label: 'Category 2 — aesthetic change only (temperature, taste, odour)' },
  { value: 'cat3', label: 'Category 3 — slight health hazard (e.g. domestic wash basins)' },
  { value: 'cat4', label: 'Category 4 — significant hazard (e.g. toxic chemicals)' },
  { value: 'cat5', label: 'Category 5 — serious hazard (e.g. pathogens, grey or rain water)' },
];

/** Backflow prevention arrangements of BS EN 1717, by their family and type. */
export const backflowDeviceOptions: readonly FieldOption[] = [
  { value: 'none_required', label: 'None required (fluid category 1–2 only)' },
  { value: 'ec', label: 'EC — verifiable single check valve' },
  { value: 'ed', label: 'ED — non-verifiable double check valve' },
  { value: 'ca', label: 'CA — non-controllable different pressure zones' },
  { value: 'ba', label: 'BA — reduced pressure zone (RPZ) valve' },
  { value: 'aa', label: 'AA — unrestricted air gap' },
  { value: 'ab', label: 'AB — air gap with non-circular overflow' },
  { value: 'af', label: 'AF — air gap with circular overflow' },
  { value: 'dc', label: 'DC — pipe interrupter with permanent atmospheric vent' },
];
