import type { SchemaLoaders } from '../../schema-registry';

// Loaders of this batch's schemas, one line per schema; folded into the registry when done.
export const batch1: SchemaLoaders = {
  GB: {
    'FR-01': () => import('../GB/FR-01'),
    'FR-02': () => import('../GB/FR-02'),
    'FR-04': () => import('../GB/FR-04'),
    'FR-05': () => import('../GB/FR-05'),
    'FR-06': () => import('../GB/FR-06'),
    'FR-07': () => import('../GB/FR-07'),
    'FR-08': () => import('../GB/FR-08'),
    'FR-09': () => import('../GB/FR-09'),
    'FR-10': () => import('../GB/FR-10'),
    'FR-11': () => import('../GB/FR-11'),
    'FR-12': () => import('../GB/FR-12'),
  },
  IE: {},
  AU: {},
  US: {},
};
