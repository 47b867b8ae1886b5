import type { SchemaLoaders } from '../../schema-registry';

// Loaders of this batch's schemas, one line per schema; folded into the registry when done.
export const batch2: SchemaLoaders = {
  GB: {
    'FR-03': () => import('../GB/FR-03'),
    'FR-13': () => import('../GB/FR-13'),
    'FR-14': () => import('../GB/FR-14'),
    'FR-15': () => import('../GB/FR-15'),
    'FR-16': () => import('../GB/FR-16'),
    'FR-17': () => import('../GB/FR-17'),
    'FR-18': () => import('../GB/FR-18'),
    'FR-19': () => import('../GB/FR-19'),
    'FR-20': () => import('../GB/FR-20'),
    'FR-21': () => import('../GB/FR-21'),
    'FR-22': () => import('../GB/FR-22'),
    'FR-23': () => import('../GB/FR-23'),
    'IN-01': () => import('../GB/IN-01'),
    'IN-02': () => import('../GB/IN-02'),
    'SE-01': () => import('../GB/SE-01'),
    'SE-02': () => import('../GB/SE-02'),
    'SE-03': () => import('../GB/SE-03'),
  },
  IE: {},
  AU: {},
  US: {},
};
