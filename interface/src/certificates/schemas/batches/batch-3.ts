import type { SchemaLoaders } from '../../schema-registry';

// Loaders of this batch's schemas, one line per schema; folded into the registry when done.
export const batch3: SchemaLoaders = {
  GB: {
    'EL-01': () => import('../GB/EL-01'),
    'EL-02': () => import('../GB/EL-02'),
    'EL-04': () => import('../GB/EL-04'),
    'EL-05': () => import('../GB/EL-05'),
    'EL-06': () => import('../GB/EL-06'),
    'EL-07': () => import('../GB/EL-07'),
    'EL-08': () => import('../GB/EL-08'),
    'EL-09': () => import('../GB/EL-09'),
    'EL-10': () => import('../GB/EL-10'),
    'RE-06': () => import('../GB/RE-06'),
    'RE-07': () => import('../GB/RE-07'),
    'RE-08': () => import('../GB/RE-08'),
    'RE-09': () => import('../GB/RE-09'),
    'RE-10': () => import('../GB/RE-10'),
    'RE-11': () => import('../GB/RE-11'),
  },
  IE: {},
  AU: {},
  US: {},
};
