import type { SchemaLoaders } from '../../schema-registry';

// Loaders of this batch's schemas, one line per schema; folded into the registry when done.
export const batch2: SchemaLoaders = { GB: {}, IE: {}, AU: {}, US: {} };
