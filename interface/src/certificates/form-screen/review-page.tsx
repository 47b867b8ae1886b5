import { Check, X } from 'lucide-react';
import { useEffect, useState } from 'react';
import { preloadCertificatePdf } from '../pdf/load-certificate-pdf';
import { compliancePasses, evaluateCompliance, type ComplianceResult } from '../schema/compliance';
import { ReviewSections } from '../review-sections';
import type { FormData, FormSchema } from '../schema/types';
import { evaluateWarnings, warningText } from '../schema/warnings';
import type { IssueStage } from '../form/issue-certificate';
import { useOverlay } from './overlay-tracker';

export type SubmitStatus = 'idle' | IssueStage;

const SUBMIT_TEXT: Record<SubmitStatus, string> = {
  idle: 'Submit certificate',
  generating: 'Generating PDF...',
  uploading: 'Uploading...',
  saving: 'Saving...',
};

function ChecklistLine({
  result,
  acknowledged,
  onFix,
  onAcknowledge,
}: {
  result: ComplianceResult;
  acknowledged: boolean;
  onFix: (field: string) => void;
  onAcknowledge: (field: string, reason: string) => void;
}) {
  const [panelOpen, setPanelOpen] = useState(false);
  const [reason, setReason] = useState('');
  useOverlay(panelOpen);
  const advisory = result.severity === 'advisory';
  const label = advisory ? `${result.label} (advisory)` : result.label;

  let mark;
  if (result.met) mark = <Check className="check-met" aria-label="Met" />;
  else if (acknowledged) mark = <Check className="check-acknowledged" aria-label="Acknowledged" />;
  else
    mark = (
      <X
        className={advisory ? 'check-advisory' : 'check-unmet'}
        aria-label={advisory ? 'Advisory, not met' : 'Not met'}
      />
    );

  return (
    <li className="checklist-line">
      <div className="checklist-row">
        {mark}
        <span>{label}</span>
        {!result.met && !advisory && (
          <button type="button" className="link-button" onClick={() => onFix(result.field)}>
            Fix
          </button>
        )}
        {!result.met && advisory && acknowledged && (
          <span className="check-acknowledged-text">Acknowledged</span>
        )}
        {!result.met && advisory && !acknowledged && (
          <button
            type="button"
            className="link-button"
            aria-expanded={panelOpen}
            onClick={() => setPanelOpen((open) => !open)}
          >
            Acknowledge
          </button>
        )}
      </div>
      {panelOpen && !acknowledged && (
        <div className="acknowledge-panel">
          <p>This check is advisory. If you have a valid reason to proceed, enter it below.</p>
          <textarea
            rows={2}
            aria-label="Reason for overriding"
            placeholder="Reason for overriding (e.g. customer refused, not applicable to this installation)"
            value={reason}
            onChange={(event) => setReason(event.target.value)}
          />
          <button
            type="button"
            className="button button-primary"
            disabled={reason.trim() === ''}
            onClick={() => {
              onAcknowledge(result.field, reason.trim());
              setPanelOpen(false);
            }}
          >
            Confirm &amp; proceed
          </button>
        </div>
      )}
    </li>
  );
}

export interface ReviewPageProps {
  schema: FormSchema;
  data: FormData;
  /** Acknowledged advisory checks: checklist field → the reason given. */
  acknowledged: ReadonlyMap<string, string>;
  status: SubmitStatus;
  onFix: (field: string) => void;
  onAcknowledge: (field: string, reason: string) => void;
  onBack: () => void;
  onSubmit: () => void;
}

/** "Review & Submit": checklist, warnings, the entered values, and the submit button. */
export function ReviewPage({
  schema,
  data,
  acknowledged,
  status,
  onFix,
  onAcknowledge,
  onBack,
  onSubmit,
}: ReviewPageProps) {
  // Issuing should not wait for the PDF writer, so it starts loading as the page opens.
  useEffect(() => preloadCertificatePdf(), []);
  const results = evaluateCompliance(schema.complianceChecklist, data);
  const passes = compliancePasses(results, new Set(acknowledged.keys()));
  const warnings = evaluateWarnings(schema.warnings, data);

  return (
    <div className="step-page review-page" data-step-key="review">
      <h2>Review &amp; Submit</h2>
      {results.length > 0 && (
        <section className="card checklist">
          <h3>{schema.complianceChecklist.title}</h3>
          <ul>
            {results.map((result) => (
              <ChecklistLine
                key={result.field + result.label}
                result={result}
                acknowledged={acknowledged.has(result.field)}
                onFix={onFix}
                onAcknowledge={onAcknowledge}
              />
            ))}
          </ul>
          {!passes && (
            <p className="error-notice">
              {
                'Required compliance checks are not met. Please review the items above before submitting.'
              }
            </p>
          )}
        </section>
      )}
      {warnings.length > 0 && (
        <section className="card warnings-block">
          <h3>Warnings</h3>
          <ul>
            {warnings.map((warning, index) => (
              <li key={index}>{warningText(warning)}</li>
            ))}
          </ul>
          <p className="muted">
            These warnings are advisory. You can still submit the certificate.
          </p>
        </section>
      )}
      <ReviewSections schema={schema} data={data} display="entered" />
      <div className="form-nav">
        <button type="button" className="button button-secondary" onClick={onBack}>
          Back
        </button>
        <button
          type="button"
          className="button button-primary"
          disabled={status !== 'idle'}
          onClick={onSubmit}
        >
          {SUBMIT_TEXT[status]}
        </button>
      </div>
    </div>
  );
}
