// The form screen's query: anything that is not a well-formed id or type code is dropped, so
// no outside text reaches a backend read or a storage key.

export interface FormParams {
  type?: string;
  propertyId?: string;
  jobId?: string;
  sourceId?: string;
  edit?: string;
}

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const TYPE_CODE = /^[A-Z]{2,4}-\d{2}$/;

function matching(value: string | null, pattern: RegExp): string | undefined {
  return value !== null && pattern.test(value) ? value : undefined;
}

/** Reads the route's query; ids that are not UUIDs and type codes not matching ^[A-Z]{2,4}-\d{2}$ are dropped. */
export function readFormParams(search: URLSearchParams): FormParams {
  const params: FormParams = {};
  const type = matching(search.get('type'), TYPE_CODE);
  if (type !== undefined) params.type = type;
  for (const key of ['propertyId', 'jobId', 'sourceId', 'edit'] as const) {
    const id = matching(search.get(key), UUID);
    if (id !== undefined) params[key] = id;
  }
  return params;
}
