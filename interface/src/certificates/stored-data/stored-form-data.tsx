import { startTransition, useEffect, useState } from 'react';
import type { CertificateFormData } from '../../records/certificate';
import { ReviewSections } from '../review-sections';
import { loadSchema } from '../schema-registry';
import type { FormSchema } from '../schema/types';
import './stored-data.css';

export interface StoredFormDataProps {
  typeCode: string;
  country: string;
  formData: CertificateFormData;
}

/**
 * The form data an issued certificate was made from, laid out by its type's review sections.
 * Without a schema for the type there is no layout to read the data by, so nothing is shown.
 */
export function StoredFormData({ typeCode, country, formData }: StoredFormDataProps) {
  const [loaded, setLoaded] = useState<{ key: string; schema: FormSchema } | null>(null);
  const key = `${country}/${typeCode}`;

  useEffect(() => {
    let current = true;
    loadSchema(country, typeCode).then(
      (schema) => {
        // A long record (a board of 64 circuits) renders in the background, so the screen's
        // other cards and the user's taps are not held up behind it.
        if (current) startTransition(() => setLoaded({ key, schema }));
      },
      () => {
        if (current) setLoaded(null);
      },
    );
    return () => {
      current = false;
    };
  }, [country, typeCode, key]);

  // A schema loaded for an earlier type is never shown over another type's data.
  if (loaded === null || loaded.key !== key) return null;
  return (
    <section className="stored-form-data" aria-label="Form data">
      <p className="stored-form-data-pill">{`${loaded.schema.title} Form Data`}</p>
      <ReviewSections schema={loaded.schema} data={formData} display="stored" />
    </section>
  );
}
