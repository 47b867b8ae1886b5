// The forms of the catalogue, loaded through the registry as the screens load them.
import { getFormSchemaTypes, loadSchema } from '../certificates/schema-registry';
import type { FormSchema } from '../certificates/schema/types';

const everyCountry = ['GB', 'IE', 'AU', 'US'];

/** Every form of the given countries (all four unless named). */
export function loadCatalogueSchemas(
  countries: readonly string[] = everyCountry,
): Promise<FormSchema[]> {
  return Promise.all(
    countries.flatMap((country) =>
      getFormSchemaTypes(country).map((code) => loadSchema(country, code)),
    ),
  );
}
