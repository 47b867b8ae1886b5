import { Check } from 'lucide-react';
import { memo } from 'react';

export interface StepLabel {
  key: string;
  label: string;
}

export interface StepIndicatorProps {
  steps: readonly StepLabel[];
  current: number;
  onJump: (index: number) => void;
}

/** Circles with ticks for up to eight steps, a line of text and a progress bar beyond that. */
export const StepIndicator = memo(function StepIndicator({
  steps,
  current,
  onJump,
}: StepIndicatorProps) {
  const total = steps.length;
  const here = steps[current];
  const next = steps[current + 1];
  const position = `Step ${current + 1} of ${total}: ${here?.label ?? ''}`;

  if (total > 8) {
    const percent = Math.round((current / (total - 1)) * 100);
    return (
      <div className="step-progress">
        <p className="step-progress-current">{position}</p>
        {next && <p className="muted">{`Next: ${next.label}`}</p>}
        <div
          className="step-progress-bar"
          role="progressbar"
          aria-label="Form progress"
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={percent}
        >
          <div className="step-progress-fill" style={{ width: `${percent}%` }} />
        </div>
      </div>
    );
  }

  return (
    <div className="step-indicator">
      <p className="step-narrow-line">{next ? `${position} · Next: ${next.label}` : position}</p>
      <ol className="step-circles">
        {steps.map((step, index) => (
          <li key={step.key} className="step-circle-item">
            {index < current ? (
              <button
                type="button"
                className="step-circle done"
                aria-label={`Go back to ${step.label}`}
                onClick={() => onJump(index)}
              >
                <Check aria-hidden="true" size={16} />
              </button>
            ) : (
              <span
                className={index === current ? 'step-circle current' : 'step-circle later'}
                aria-current={index === current ? 'step' : undefined}
              >
                {index + 1}
              </span>
            )}
            <span className="step-circle-label">{step.label}</span>
          </li>
        ))}
      </ol>
    </div>
  );
});
