import { CheckCircle } from 'lucide-react';
import { evaluateCondition } from '../schema/conditions';
import type { FieldErrors, FormData, Step } from '../schema/types';
import type { ChangeHandler } from './field-control';
import { FormSection } from './form-section';
import { RepeatingGroupView, type ItemsChangeHandler } from './repeating-group';
import { attentionHeading, stepHasRequiredField, stepLooksPrefilled } from './step-facts';

const SHOWN_MESSAGES = 5;

export interface StepPageProps {
  step: Step;
  data: FormData;
  errors: FieldErrors;
  onChange: ChangeHandler;
  onItemsChange: ItemsChangeHandler;
}

function ErrorBox({ errors }: { errors: FieldErrors }) {
  const messages = Object.values(errors);
  if (messages.length === 0) return null;
  return (
    <div className="form-error-box" role="alert">
      <p className="form-error-heading">{attentionHeading(messages.length)}</p>
      <ul>
        {messages.slice(0, SHOWN_MESSAGES).map((message, index) => (
          <li key={index}>{message}</li>
        ))}
      </ul>
      {messages.length > SHOWN_MESSAGES && (
        <p>{`...and ${messages.length - SHOWN_MESSAGES} more`}</p>
      )}
    </div>
  );
}

/** One form step: its heading, notes, errors, sections and repeating groups. */
export function StepPage({ step, data, errors, onChange, onItemsChange }: StepPageProps) {
  return (
    <div className="step-page" data-step-key={step.key}>
      <h2>{step.title}</h2>
      {stepHasRequiredField(step) && <p className="muted required-note">* Required</p>}
      {stepLooksPrefilled(step, data, errors) && (
        <p className="prefilled-note">
          <CheckCircle aria-hidden="true" size={16} />{' '}
          {'Pre-filled from your profile. Check the details and tap Next.'}
        </p>
      )}
      <ErrorBox errors={errors} />
      {step.content.map((content) =>
        content.kind === 'repeating' ? (
          evaluateCondition(content.visibleWhen, data) && (
            <RepeatingGroupView
              key={content.key}
              group={content}
              items={data[content.key]}
              errors={errors}
              onChange={onChange}
              onItemsChange={onItemsChange}
            />
          )
        ) : (
          <FormSection
            key={content.key}
            section={content}
            scope={data}
            pathPrefix=""
            errors={errors}
            onChange={onChange}
          />
        ),
      )}
    </div>
  );
}
