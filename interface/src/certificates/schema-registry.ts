import type { FormSchema } from './schema/types';
import { batch1 } from './schemas/batches/batch-1';
import { batch2 } from './schemas/batches/batch-2';
import { batch3 } from './schemas/batches/batch-3';
import { batch4 } from './schemas/batches/batch-4';
import { batch5 } from './schemas/batches/batch-5';
import { batch6 } from './schemas/batches/batch-6';
import { batch7 } from './schemas/batches/batch-7';

type SchemaLoader = () => Promise<{ default: FormSchema }>;

export interface SchemaLoaders {
  readonly GB: Readonly<Record<string, SchemaLoader>>;
  readonly IE: Readonly<Record<string, SchemaLoader>>;
  readonly AU: Readonly<Record<string, SchemaLoader>>;
  readonly US: Readonly<Record<string, SchemaLoader>>;
}

// One line per schema: each import() becomes its own chunk, fetched the first time that
// form is opened, so opening one form never loads the others.
const batches = [batch1, batch2, batch3, batch4, batch5, batch6, batch7];
const schemaLoaders: Readonly<Record<string, Readonly<Record<string, SchemaLoader>>>> = {
  GB: {
    'GS-01': () => import('./schemas/GB/GS-01'),
    'EL-03': () => import('./schemas/GB/EL-03'),
    ...Object.assign({}, ...batches.map((batch) => batch.GB)),
  },
  IE: Object.assign({}, ...batches.map((batch) => batch.IE)),
  AU: Object.assign({}, ...batches.map((batch) => batch.AU)),
  US: Object.assign({}, ...batches.map((batch) => batch.US)),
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
