import type { SchemaLoaders } from '../../schema-registry';

// Loaders of this batch's schemas, one line per schema; folded into the registry when done.
export const batch5: SchemaLoaders = {
  GB: {
    'AS-01': () => import('../GB/AS-01'),
    'AS-02': () => import('../GB/AS-02'),
    'AS-03': () => import('../GB/AS-03'),
    'CV-01': () => import('../GB/CV-01'),
    'CV-02': () => import('../GB/CV-02'),
    'HS-01': () => import('../GB/HS-01'),
    'HS-02': () => import('../GB/HS-02'),
    'HS-03': () => import('../GB/HS-03'),
    'LF-01': () => import('../GB/LF-01'),
    'SC-01': () => import('../GB/SC-01'),
    'SC-02': () => import('../GB/SC-02'),
    'SC-03': () => import('../GB/SC-03'),
    'PR-01': () => import('../GB/PR-01'),
    'OT-01': () => import('../GB/OT-01'),
    'RM-01': () => import('../GB/RM-01'),
    'SP-01': () => import('../GB/SP-01'),
    'SP-02': () => import('../GB/SP-02'),
    'SP-03': () => import('../GB/SP-03'),
    'SP-04': () => import('../GB/SP-04'),
    'DR-01': () => import('../GB/DR-01'),
    'DR-03': () => import('../GB/DR-03'),
    'RF-01': () => import('../GB/RF-01'),
    'WP-01': () => import('../GB/WP-01'),
  },
  IE: {},
  AU: {},
  US: {},
};
