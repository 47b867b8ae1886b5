// A schema's review layout over form data: the review step of the form and the display of a
// certificate's stored data draw the same cards, differing only in how absent values show.
import { memo } from 'react';
import { itemOptions, schemaOptions, type OptionsByKey } from './field-options';
import { formatFieldValue, getPath } from './format-value';
import { fillTitleTemplate } from './schema/item-title';
import type { FormData, FormSchema, ReviewField, ReviewSection } from './schema/types';
import { isRepeatedReviewSection } from './schema/types';
import './review-sections.css';

/**
 * "entered": the form's review step, showing only the fields that hold something.
 * "stored": an issued certificate, showing every field and any signature text as written.
 */
export type ReviewDisplay = 'entered' | 'stored';

const signatureImagePrefixes = ['data:image/png;base64,', 'data:image/jpeg;base64,'];

/** Only a PNG or JPEG data address is drawn as a picture; anything else is never loaded. */
export function isSignatureImage(value: unknown): value is string {
  return (
    typeof value === 'string' && signatureImagePrefixes.some((prefix) => value.startsWith(prefix))
  );
}

function SignatureValue({
  value,
  label,
  display,
}: {
  value: unknown;
  label: string;
  display: ReviewDisplay;
}) {
  if (isSignatureImage(value)) return <img className="review-signature" src={value} alt={label} />;
  // A shared copy holds "[signature on file]" in place of the picture; it reads as written.
  if (display === 'stored' && typeof value === 'string' && value.trim() !== '') return value;
  return 'Not provided';
}

function FieldValue({
  field,
  value,
  options,
  display,
}: {
  field: ReviewField;
  value: unknown;
  options: OptionsByKey;
  display: ReviewDisplay;
}) {
  return (
    <div className="review-field">
      <dt>{field.label}</dt>
      <dd>
        {field.format === 'signature' ? (
          <SignatureValue value={value} label={field.label} display={display} />
        ) : (
          formatFieldValue(value, field.format, options.get(field.key))
        )}
      </dd>
    </div>
  );
}

function isEmpty(value: unknown): boolean {
  return value === undefined || value === null || value === '';
}

function gridClass(section: ReviewSection, display: ReviewDisplay): string {
  if (section.columns === 1) return 'review-fields columns-1';
  // The form narrows to one column on small screens; a stored certificate keeps two.
  return display === 'entered' ? 'review-fields columns-2 stack-narrow' : 'review-fields columns-2';
}

/** One card: its title and its fields, choices printed by the labels in `options`. */
const ReviewCard = memo(function ReviewCard({
  section,
  title,
  scope,
  options,
  display,
}: {
  section: ReviewSection;
  title: string;
  scope: unknown;
  options: OptionsByKey;
  display: ReviewDisplay;
}) {
  return (
    <section className="card review-card">
      <h3>{title}</h3>
      <dl className={gridClass(section, display)}>
        {section.fields.map((field) => {
          const value = getPath(scope, field.key);
          if (display === 'entered' && field.format !== 'signature' && isEmpty(value)) return null;
          return (
            <FieldValue
              key={field.key}
              field={field}
              value={value}
              options={options}
              display={display}
            />
          );
        })}
      </dl>
    </section>
  );
});

/** Every review section in order, the repeated ones once per item of their list. */
export const ReviewSections = memo(function ReviewSections({
  schema,
  data,
  display,
}: {
  schema: FormSchema;
  data: FormData;
  display: ReviewDisplay;
}) {
  const choices = schemaOptions(schema);
  return (
    <>
      {schema.review.sections.map((entry, entryIndex) => {
        if (!isRepeatedReviewSection(entry)) {
          return (
            <ReviewCard
              key={entryIndex}
              section={entry}
              title={entry.title}
              scope={data}
              options={choices.topLevel}
              display={display}
            />
          );
        }
        const items = getPath(data, entry.key);
        if (!Array.isArray(items)) return null;
        return items.map((item: unknown, itemIndex) =>
          entry.sections.map((section, sectionIndex) => (
            <ReviewCard
              key={`${entryIndex}-${itemIndex}-${sectionIndex}`}
              section={section}
              title={fillTitleTemplate(entry.titleTemplate, item, itemIndex) || section.title}
              scope={item}
              options={itemOptions(choices, entry.key)}
              display={display}
            />
          )),
        );
      })}
    </>
  );
});
