import type { Field, FieldOption } from '../../schema/types';

// What the asbestos surveys have in common: how a sample is classified and who analysed it.

/** Fibre types reported by the laboratory, or the surveyor's presumption where not sampled. */
export const asbestosTypeOptions: readonly FieldOption[] = [
  { value: 'chrysotile', label: 'Chrysotile (white)' },
  { value: 'amosite', label: 'Amosite (brown)' },
  { value: 'crocidolite', label: 'Crocidolite (blue)' },
  { value: 'mixed', label: 'Mixed fibre types' },
  { value: 'strongly_presumed', label: 'Strongly presumed (not sampled)' },
  { value: 'presumed', label: 'Presumed (not accessed)' },
  { value: 'none_detected', label: 'No asbestos detected' },
];

/** Common asbestos-containing products met in UK buildings. */
export const acmProductOptions: readonly FieldOption[] = [
  { value: 'sprayed_coating', label: 'Sprayed coating' },
  { value: 'lagging', label: 'Pipe / boiler lagging' },
  { value: 'aib', label: 'Asbestos insulating board (AIB)' },
  { value: 'cement', label: 'Asbestos cement (sheets, pipes, flues)' },
  { value: 'textured_coating', label: 'Textured coating (e.g. Artex)' },
  { value: 'floor_tiles', label: 'Vinyl floor tiles / bitumen adhesive' },
  { value: 'rope_gasket', label: 'Rope, gasket or textile' },
  { value: 'bitumen', label: 'Bitumen product (felt, mastic)' },
  { value: 'other', label: 'Other' },
];

/** The UKAS-accredited laboratory that analysed the bulk samples. */
export const laboratoryField: Field = {
  key: 'laboratoryName',
  type: 'text',
  label: 'Analysing laboratory',
  helpText: 'UKAS accredited to ISO/IEC 17025 for asbestos identification',
  validation: { required: true },
};

/** The surveying body's accreditation for asbestos surveys. */
export const ukasAccreditationField: Field = {
  key: 'ukasAccreditationNo',
  type: 'text',
  label: 'UKAS accreditation number',
  helpText: 'Inspection body accredited to ISO/IEC 17020',
};
