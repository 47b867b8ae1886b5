import type { SchemaLoaders } from '../../schema-registry';

// Loaders of this batch's schemas, one line per schema; folded into the registry when done.
export const batch6: SchemaLoaders = {
  GB: {
    'WS-01': () => import('../GB/WS-01'),
    'WS-02': () => import('../GB/WS-02'),
    'WS-03': () => import('../GB/WS-03'),
    'WS-04': () => import('../GB/WS-04'),
    'WS-05': () => import('../GB/WS-05'),
    'LG-01': () => import('../GB/LG-01'),
    'LG-02': () => import('../GB/LG-02'),
    'LG-04': () => import('../GB/LG-04'),
    'EN-02': () => import('../GB/EN-02'),
    'EN-03': () => import('../GB/EN-03'),
    'HV-02': () => import('../GB/HV-02'),
    'HV-03': () => import('../GB/HV-03'),
    'TH-01': () => import('../GB/TH-01'),
    'TH-03': () => import('../GB/TH-03'),
    'IL-02': () => import('../GB/IL-02'),
  },
  IE: {
    'EL-01': () => import('../IE/EL-01'),
    'EL-02': () => import('../IE/EL-02'),
    'EL-03': () => import('../IE/EL-03'),
    'EL-04': () => import('../IE/EL-04'),
    'GS-01': () => import('../IE/GS-01'),
    'GS-02': () => import('../IE/GS-02'),
    'GS-03': () => import('../IE/GS-03'),
    'GS-04': () => import('../IE/GS-04'),
    'OT-01': () => import('../IE/OT-01'),
    'PL-01': () => import('../IE/PL-01'),
    'PL-02': () => import('../IE/PL-02'),
    'PL-03': () => import('../IE/PL-03'),
  },
  AU: {},
  US: {},
};
