import type { FormSchema } from './schema/types';

type SchemaLoader = () => Promise<{ default: FormSchema }>;

// One line per schema: each import() becomes its own chunk, fetched the first time that
// form is opened, so opening one form never loads the others.
const schemaLoaders: Readonly<Record<string, Readonly<Record<string, SchemaLoader>>>> = {
  GB: {
    'AC-02': () => import('./schemas/GB/AC-02'),
    'AS-01': () => import('./schemas/GB/AS-01'),
    'AS-02': () => import('./schemas/GB/AS-02'),
    'AS-03': () => import('./schemas/GB/AS-03'),
    'CH-01': () => import('./schemas/GB/CH-01'),
    'CV-01': () => import('./schemas/GB/CV-01'),
    'CV-02': () => import('./schemas/GB/CV-02'),
    'DR-01': () => import('./schemas/GB/DR-01'),
    'DR-03': () => import('./schemas/GB/DR-03'),
    'EL-01': () => import('./schemas/GB/EL-01'),
    'EL-02': () => import('./schemas/GB/EL-02'),
    'EL-03': () => import('./schemas/GB/EL-03'),
    'EL-04': () => import('./schemas/GB/EL-04'),
    'EL-05': () => import('./schemas/GB/EL-05'),
    'EL-06': () => import('./schemas/GB/EL-06'),
    'EL-07': () => import('./schemas/GB/EL-07'),
    'EL-08': () => import('./schemas/GB/EL-08'),
    'EL-09': () => import('./schemas/GB/EL-09'),
    'EL-10': () => import('./schemas/GB/EL-10'),
    'EN-02': () => import('./schemas/GB/EN-02'),
    'EN-03': () => import('./schemas/GB/EN-03'),
    'FG-01': () => import('./schemas/GB/FG-01'),
    'FR-01': () => import('./schemas/GB/FR-01'),
    'FR-02': () => import('./schemas/GB/FR-02'),
    'FR-03': () => import('./schemas/GB/FR-03'),
    'FR-04': () => import('./schemas/GB/FR-04'),
    'FR-05': () => import('./schemas/GB/FR-05'),
    'FR-06': () => import('./schemas/GB/FR-06'),
    'FR-07': () => import('./schemas/GB/FR-07'),
    'FR-08': () => import('./schemas/GB/FR-08'),
    'FR-09': () => import('./schemas/GB/FR-09'),
    'FR-10': () => import('./schemas/GB/FR-10'),
    'FR-11': () => import('./schemas/GB/FR-11'),
    'FR-12': () => import('./schemas/GB/FR-12'),
    'FR-13': () => import('./schemas/GB/FR-13'),
    'FR-14': () => import('./schemas/GB/FR-14'),
    'FR-15': () => import('./schemas/GB/FR-15'),
    'FR-16': () => import('./schemas/GB/FR-16'),
    'FR-17': () => import('./schemas/GB/FR-17'),
    'FR-18': () => import('./schemas/GB/FR-18'),
    'FR-19': () => import('./schemas/GB/FR-19'),
    'FR-20': () => import('./schemas/GB/FR-20'),
    'FR-21': () => import('./schemas/GB/FR-21'),
    'FR-22': () => import('./schemas/GB/FR-22'),
    'FR-23': () => import('./schemas/GB/FR-23'),
    'GS-01': () => import('./schemas/GB/GS-01'),
    'GS-02': () => import('./schemas/GB/GS-02'),
    'GS-03': () => import('./schemas/GB/GS-03'),
    'GS-04': () => import('./schemas/GB/GS-04'),
    'GS-05': () => import('./schemas/GB/GS-05'),
    'HS-01': () => import('./schemas/GB/HS-01'),
    'HS-02': () => import('./schemas/GB/HS-02'),
    'HS-03': () => import('./schemas/GB/HS-03'),
    'HV-01': () => import('./schemas/GB/HV-01'),
    'HV-02': () => import('./schemas/GB/HV-02'),
    'HV-03': () => import('./schemas/GB/HV-03'),
    'HW-01': () => import('./schemas/GB/HW-01'),
    'IL-02': () => import('./schemas/GB/IL-02'),
    'IN-01': () => import('./schemas/GB/IN-01'),
    'IN-02': () => import('./schemas/GB/IN-02'),
    'LF-01': () => import('./schemas/GB/LF-01'),
    'LG-01': () => import('./schemas/GB/LG-01'),
    'LG-02': () => import('./schemas/GB/LG-02'),
    'LG-04': () => import('./schemas/GB/LG-04'),
    'OF-01': () => import('./schemas/GB/OF-01'),
    'OF-02': () => import('./schemas/GB/OF-02'),
    'OT-01': () => import('./schemas/GB/OT-01'),
    'PR-01': () => import('./schemas/GB/PR-01'),
    'RE-04': () => import('./schemas/GB/RE-04'),
    'RE-05': () => import('./schemas/GB/RE-05'),
    'RE-06': () => import('./schemas/GB/RE-06'),
    'RE-07': () => import('./schemas/GB/RE-07'),
    'RE-08': () => import('./schemas/GB/RE-08'),
    'RE-09': () => import('./schemas/GB/RE-09'),
    'RE-10': () => import('./schemas/GB/RE-10'),
    'RE-11': () => import('./schemas/GB/RE-11'),
    'RF-01': () => import('./schemas/GB/RF-01'),
    'RM-01': () => import('./schemas/GB/RM-01'),
    'SC-01': () => import('./schemas/GB/SC-01'),
    'SC-02': () => import('./schemas/GB/SC-02'),
    'SC-03': () => import('./schemas/GB/SC-03'),
    'SE-01': () => import('./schemas/GB/SE-01'),
    'SE-02': () => import('./schemas/GB/SE-02'),
    'SE-03': () => import('./schemas/GB/SE-03'),
    'SF-01': () => import('./schemas/GB/SF-01'),
    'SF-02': () => import('./schemas/GB/SF-02'),
    'SP-01': () => import('./schemas/GB/SP-01'),
    'SP-02': () => import('./schemas/GB/SP-02'),
    'SP-03': () => import('./schemas/GB/SP-03'),
    'SP-04': () => import('./schemas/GB/SP-04'),
    'TH-01': () => import('./schemas/GB/TH-01'),
    'TH-03': () => import('./schemas/GB/TH-03'),
    'WP-01': () => import('./schemas/GB/WP-01'),
    'WS-01': () => import('./schemas/GB/WS-01'),
    'WS-02': () => import('./schemas/GB/WS-02'),
    'WS-03': () => import('./schemas/GB/WS-03'),
    'WS-04': () => import('./schemas/GB/WS-04'),
    'WS-05': () => import('./schemas/GB/WS-05'),
  },
  IE: {
    'EL-01': () => import('./schemas/IE/EL-01'),
    'EL-02': () => import('./schemas/IE/EL-02'),
    'EL-03': () => import('./schemas/IE/EL-03'),
    'EL-04': () => import('./schemas/IE/EL-04'),
    'GS-01': () => import('./schemas/IE/GS-01'),
    'GS-02': () => import('./schemas/IE/GS-02'),
    'GS-03': () => import('./schemas/IE/GS-03'),
    'GS-04': () => import('./schemas/IE/GS-04'),
    'OT-01': () => import('./schemas/IE/OT-01'),
    'PL-01': () => import('./schemas/IE/PL-01'),
    'PL-02': () => import('./schemas/IE/PL-02'),
    'PL-03': () => import('./schemas/IE/PL-03'),
  },
  AU: {
    'EL-01': () => import('./schemas/AU/EL-01'),
    'EL-02': () => import('./schemas/AU/EL-02'),
    'EL-03': () => import('./schemas/AU/EL-03'),
    'EL-04': () => import('./schemas/AU/EL-04'),
    'EL-05': () => import('./schemas/AU/EL-05'),
    'GS-01': () => import('./schemas/AU/GS-01'),
    'GS-02': () => import('./schemas/AU/GS-02'),
    'GS-03': () => import('./schemas/AU/GS-03'),
    'OT-01': () => import('./schemas/AU/OT-01'),
    'PL-01': () => import('./schemas/AU/PL-01'),
    'PL-02': () => import('./schemas/AU/PL-02'),
    'PL-03': () => import('./schemas/AU/PL-03'),
    'PL-04': () => import('./schemas/AU/PL-04'),
    'PL-05': () => import('./schemas/AU/PL-05'),
    'PL-06': () => import('./schemas/AU/PL-06'),
  },
  US: {
    'EL-01': () => import('./schemas/US/EL-01'),
    'EL-02': () => import('./schemas/US/EL-02'),
    'EL-03': () => import('./schemas/US/EL-03'),
    'EL-04': () => import('./schemas/US/EL-04'),
    'EL-05': () => import('./schemas/US/EL-05'),
    'EL-06': () => import('./schemas/US/EL-06'),
    'FR-01': () => import('./schemas/US/FR-01'),
    'FR-02': () => import('./schemas/US/FR-02'),
    'FR-03': () => import('./schemas/US/FR-03'),
    'FR-04': () => import('./schemas/US/FR-04'),
    'GS-01': () => import('./schemas/US/GS-01'),
    'GS-02': () => import('./schemas/US/GS-02'),
    'GS-03': () => import('./schemas/US/GS-03'),
    'GS-04': () => import('./schemas/US/GS-04'),
    'GS-05': () => import('./schemas/US/GS-05'),
    'HV-01': () => import('./schemas/US/HV-01'),
    'HV-02': () => import('./schemas/US/HV-02'),
    'HV-03': () => import('./schemas/US/HV-03'),
    'HV-04': () => import('./schemas/US/HV-04'),
    'HV-05': () => import('./schemas/US/HV-05'),
    'PL-01': () => import('./schemas/US/PL-01'),
    'PL-02': () => import('./schemas/US/PL-02'),
    'PL-03': () => import('./schemas/US/PL-03'),
    'PL-04': () => import('./schemas/US/PL-04'),
    'PL-05': () => import('./schemas/US/PL-05'),
  },
};

const loadedSchemas = new Map<string, Promise<FormSchema>>();
const stepCounts = new Map<string, number>();

function findLoader(country: string, code: string): SchemaLoader | undefined {
  // Own keys only: a country or code such as "constructor" must not reach the prototype.
  if (!Object.hasOwn(schemaLoaders, country)) return undefined;
  const loaders = schemaLoaders[country];
  return loaders !== undefined && Object.hasOwn(loaders, code) ? loaders[code] : undefined;
}

export function hasSchema(country: string, code: string): boolean {
  return findLoader(country, code) !== undefined;
}

/**
 * The form schema of a country's type, loaded on first use and reused afterwards. Fails with
 * "No schema registered for {country}/{code}" when there is none or its chunk cannot load.
 */
export function loadSchema(country: string, code: string): Promise<FormSchema> {
  const cacheKey = `${country}/${code}`;
  const cached = loadedSchemas.get(cacheKey);
  if (cached !== undefined) return cached;
  const failure = (cause?: unknown) =>
    new Error(`No schema registered for ${country}/${code}`, { cause });
  const loader = findLoader(country, code);
  if (loader === undefined) return Promise.reject(failure());
  const loading = loader().then(
    (module) => module.default,
    (cause: unknown) => {
      // Forget the failed attempt so that the next call tries the chunk again.
      loadedSchemas.delete(cacheKey);
      throw failure(cause);
    },
  );
  loadedSchemas.set(cacheKey, loading);
  return loading;
}

/** The type codes of a country that have a form; an unknown country has none. */
export function getFormSchemaTypes(country: string): string[] {
  return Object.hasOwn(schemaLoaders, country) ? Object.keys(schemaLoaders[country] ?? {}) : [];
}

/** The step count remembered for a type while the program runs; 0 when none was remembered. */
export function getSchemaStepCount(country: string, code: string): number {
  return stepCounts.get(`${country}:${code}`) ?? 0;
}

export function cacheSchemaStepCount(country: string, code: string, count: number): void {
  stepCounts.set(`${country}:${code}`, count);
}

/** A rough time to fill in a form of that many steps; "" when unknown. */
export function estimateTime(stepCount: number): string {
  if (!(stepCount > 0)) return '';
  if (stepCount <= 4) return '~2 min';
  if (stepCount <= 6) return '~5 min';
  if (stepCount <= 8) return '~10 min';
  return '~15 min';
}
