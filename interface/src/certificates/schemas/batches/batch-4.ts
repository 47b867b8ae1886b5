import type { SchemaLoaders } from '../../schema-registry';

// Loaders of this batch's schemas, one line per schema; folded into the registry when done.
export const batch4: SchemaLoaders = {
  GB: {
    'GS-02': () => import('../GB/GS-02'),
    'GS-03': () => import('../GB/GS-03'),
    'GS-04': () => import('../GB/GS-04'),
    'GS-05': () => import('../GB/GS-05'),
    'OF-01': () => import('../GB/OF-01'),
    'OF-02': () => import('../GB/OF-02'),
    'SF-01': () => import('../GB/SF-01'),
    'SF-02': () => import('../GB/SF-02'),
    'HW-01': () => import('../GB/HW-01'),
    'HV-01': () => import('../GB/HV-01'),
    'CH-01': () => import('../GB/CH-01'),
    'RE-04': () => import('../GB/RE-04'),
    'RE-05': () => import('../GB/RE-05'),
    'FG-01': () => import('../GB/FG-01'),
    'AC-02': () => import('../GB/AC-02'),
  },
  IE: {},
  AU: {},
  US: {},
};
