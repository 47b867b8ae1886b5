import { ArrowLeft, Check, Save } from 'lucide-react';
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import type { UserProfile } from '../../records/account';
import { Dialog } from '../../ui/dialog';
import { ErrorNotice } from '../../ui/error-notice';
import { setPath } from '../format-value';
import { createAutosave } from '../form/autosave';
import type { DraftKeeper } from '../form/drafts';
import type { FormParams } from '../form/form-params';
import {
  issueCertificate,
  pdfSource,
  SUBMIT_FAILED_MESSAGE,
  type IssueDeps,
} from '../form/issue-certificate';
import type { PdfAhead } from '../form/pdf-ahead';
import type { OpenedForm } from '../form/open-form';
import { applyPropertyPrefill } from '../form/prefill';
import type { FieldErrors, FormData, FormItem, FormSchema } from '../schema/types';
import { validateStep } from '../schema/validation';
import { createOverlayTracker, OverlayContext } from './overlay-tracker';
import { PropertyChooser } from './property-chooser';
import { ReviewPage, type SubmitStatus } from './review-page';
import { StepIndicator } from './step-indicator';
import { StepPage } from './step-page';
import { stepIndexOfField } from './step-facts';

const CORRECTION_NOTE =
  ' Fix the error below and submit. A new certificate will be issued and the original will be marked as superseded. The original is preserved for your audit trail.';
const SAVE_EXIT_TEXT = 'Your progress is saved as a draft. You can return to continue later.';

export interface CertificateFormProps {
  schema: FormSchema;
  /** The form data to start from: the resumed draft or the pre-filled form. */
  initialData: FormData;
  /** What the property pre-fill wrote into `initialData`. */
  initialPropertyWritten: Readonly<Record<string, string>>;
  opened: Pick<OpenedForm, 'banner' | 'propertyId' | 'properties' | 'organisation'>;
  params: FormParams;
  user: { id: string; email?: string };
  profile: UserProfile;
  drafts: Pick<DraftKeeper, 'save'>;
  issueDeps: Omit<IssueDeps, 'onStage'>;
  /** Leaves the screen (the back arrow and "Save & exit"). */
  onLeave: () => void;
  /** Opens the issued certificate. */
  onIssued: (certificateId: string) => void;
  /** Starts drawing the PDF Submit would issue, while the review page is read. */
  drawPdfAhead?: PdfAhead['prepare'];
}

/** How long the review page stays unchanged before the PDF is drawn ahead. */
const DRAW_AHEAD_DELAY_MS = 500;

function scrollToTop() {
  if (typeof window.scrollTo === 'function') {
    try {
      window.scrollTo({ top: 0 });
    } catch {
      // Some test environments have no scrolling; nothing to do then.
    }
  }
}

/** The form itself, from a loaded schema and its starting data to the issued certificate. */
export function CertificateForm({
  schema,
  initialData,
  initialPropertyWritten,
  opened,
  params,
  user,
  profile,
  drafts,
  issueDeps,
  onLeave,
  onIssued,
  drawPdfAhead,
}: CertificateFormProps) {
  const [data, setData] = useState<FormData>(initialData);
  const [step, setStep] = useState(0);
  const [errors, setErrors] = useState<FieldErrors>({});
  const [acknowledged, setAcknowledged] = useState<ReadonlyMap<string, string>>(new Map());
  const [status, setStatus] = useState<SubmitStatus>('idle');
  const [lastSaved, setLastSaved] = useState<number>();
  const [errorBanner, setErrorBanner] = useState<string>();
  const [propertyId, setPropertyId] = useState(opened.propertyId);
  const [confirmingExit, setConfirmingExit] = useState(false);
  const tracker = useMemo(() => createOverlayTracker(), []);
  // Handlers read the latest form data through this, so they can stay the same functions.
  const dataRef = useRef(data);
  useLayoutEffect(() => {
    dataRef.current = data;
  }, [data]);
  const propertyWrittenRef = useRef(initialPropertyWritten);
  // Once the certificate is issued its draft is gone, and nothing may write it back.
  const savingRef = useRef(true);

  const autosave = useMemo(
    () =>
      createAutosave(async (formData) => {
        setLastSaved(await drafts.save(formData));
      }),
    [drafts],
  );

  useEffect(() => {
    if (data !== initialData && savingRef.current) autosave.schedule(data);
  }, [autosave, data, initialData]);

  // Leaving the screen, or the window going to the background, saves what is still waiting.
  useEffect(() => {
    const onVisibility = () => {
      if (document.visibilityState === 'hidden') void autosave.flush();
    };
    document.addEventListener('visibilitychange', onVisibility);
    return () => {
      document.removeEventListener('visibilitychange', onVisibility);
      void autosave.flush();
    };
  }, [autosave]);

  const steps = useMemo(
    () => [
      ...schema.steps.map(({ key, label }) => ({ key, label })),
      { key: 'review', label: 'Review' },
    ],
    [schema],
  );
  const currentStep = schema.steps[step];
  const onReview = currentStep === undefined;

  const onChange = useCallback((path: string, value: unknown) => {
    setData((previous) => setPath(previous, path, value));
  }, []);
  const onItemsChange = useCallback((groupKey: string, items: FormItem[]) => {
    setData((previous) => setPath(previous, groupKey, items));
  }, []);

  const goTo = useCallback((index: number) => {
    setErrors({});
    setStep(index);
    scrollToTop();
  }, []);

  const next = useCallback(() => {
    if (!currentStep) return;
    const found = validateStep(currentStep, dataRef.current);
    setErrors(found);
    if (Object.keys(found).length > 0) return;
    setStep(step + 1);
    scrollToTop();
  }, [currentStep, step]);

  const back = useCallback(() => {
    if (step > 0) goTo(step - 1);
  }, [goTo, step]);

  const fix = useCallback(
    (field: string) => goTo(stepIndexOfField(schema.steps, field)),
    [goTo, schema],
  );

  const acknowledge = useCallback((field: string, reason: string) => {
    setAcknowledged((previous) => new Map(previous).set(field, reason));
  }, []);

  const submittingRef = useRef(false);
  useEffect(() => {
    if (!onReview || !drawPdfAhead) return undefined;
    let current = true;
    const timer = setTimeout(() => {
      const source = { schema, data, acknowledged, organisation: opened.organisation, profile };
      pdfSource(source, issueDeps.fetchLogoDataUrl).then(
        (drawn) => {
          if (current && !submittingRef.current) drawPdfAhead(schema, drawn.data, drawn.options);
        },
        () => undefined,
      );
    }, DRAW_AHEAD_DELAY_MS);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [onReview, drawPdfAhead, schema, data, acknowledged, opened.organisation, profile, issueDeps]);

  // One id for this form's certificate, kept across Submit presses until one succeeds: a save
  // that timed out but landed is then found again by the next press, not issued twice.
  const certificateIdRef = useRef<string | undefined>(undefined);
  const submit = useCallback(async () => {
    if (submittingRef.current) return;
    submittingRef.current = true;
    setErrorBanner(undefined);
    certificateIdRef.current ??= crypto.randomUUID();
    try {
      await autosave.flush();
      const result = await issueCertificate(
        {
          certificateId: certificateIdRef.current,
          schema,
          data: dataRef.current,
          params,
          user,
          profile,
          organisation: opened.organisation,
          propertyId,
          properties: opened.properties,
          acknowledged,
        },
        { ...issueDeps, onStage: setStatus },
      );
      savingRef.current = false;
      autosave.cancel();
      onIssued(result.id);
    } catch (error) {
      // The issue already words its failures for the user.
      setErrorBanner(
        error instanceof Error && error.message ? error.message : SUBMIT_FAILED_MESSAGE,
      );
    } finally {
      submittingRef.current = false;
      setStatus('idle');
    }
  }, [
    acknowledged,
    autosave,
    issueDeps,
    onIssued,
    opened,
    params,
    profile,
    propertyId,
    schema,
    user,
  ]);

  const chooseProperty = useCallback(
    (id: string) => {
      const property = opened.properties.find((candidate) => candidate.id === id);
      setPropertyId(id || undefined);
      if (!property) return;
      const applied = applyPropertyPrefill(dataRef.current, property, propertyWrittenRef.current);
      propertyWrittenRef.current = applied.written;
      setData(applied.data);
    },
    [opened.properties],
  );

  const saveAndExit = useCallback(async () => {
    setConfirmingExit(false);
    await autosave.flush();
    onLeave();
  }, [autosave, onLeave]);

  useEffect(() => (confirmingExit ? tracker.open() : undefined), [confirmingExit, tracker]);

  // The shortcuts read the latest state through a reference, so the listener is added once.
  const keys = useRef({ onReview, step, next, back, submit });
  useLayoutEffect(() => {
    keys.current = { onReview, step, next, back, submit };
  });
  useEffect(() => {
    // Capture phase: this runs before a dialog's own Escape handling closes it.
    const onKey = (event: KeyboardEvent) => {
      if (tracker.isAnyOpen() || submittingRef.current) return;
      const latest = keys.current;
      if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
        event.preventDefault();
        if (latest.onReview) void latest.submit();
        else latest.next();
      } else if (event.key === 'Escape' && latest.step > 0) {
        event.preventDefault();
        latest.back();
      }
    };
    window.addEventListener('keydown', onKey, true);
    return () => window.removeEventListener('keydown', onKey, true);
  }, [tracker]);

  const showChooser =
    params.edit === undefined && opened.propertyId === undefined && opened.properties.length > 0;

  return (
    <OverlayContext.Provider value={tracker}>
      <div className="certificate-form">
        <header className="form-header">
          <button type="button" className="icon-button" aria-label="Go back" onClick={onLeave}>
            <ArrowLeft aria-hidden="true" />
          </button>
          <h1>{schema.title}</h1>
          {lastSaved !== undefined && (
            <span className="saved-note">
              <Check aria-hidden="true" size={16} /> Saved to this device
            </span>
          )}
          <button
            type="button"
            className="button button-secondary save-exit"
            aria-label="Save draft and exit"
            onClick={() => setConfirmingExit(true)}
          >
            <Save aria-hidden="true" size={16} />
            <span className="hide-narrow">Save &amp; exit</span>
          </button>
        </header>
        {params.edit !== undefined && (
          <p className="correction-note">
            <strong>Correcting a certificate.</strong>
            {CORRECTION_NOTE}
          </p>
        )}
        {showChooser && (
          <PropertyChooser
            properties={opened.properties}
            value={propertyId ?? ''}
            onChoose={chooseProperty}
          />
        )}
        {opened.banner && <p className="info-banner">{opened.banner}</p>}
        {errorBanner && <ErrorNotice message={errorBanner} />}
        <div className="card step-card">
          <StepIndicator steps={steps} current={step} onJump={goTo} />
          {currentStep === undefined ? (
            <ReviewPage
              schema={schema}
              data={data}
              acknowledged={acknowledged}
              status={status}
              onFix={fix}
              onAcknowledge={acknowledge}
              onBack={back}
              onSubmit={() => void submit()}
            />
          ) : (
            <>
              <StepPage
                step={currentStep}
                data={data}
                errors={errors}
                onChange={onChange}
                onItemsChange={onItemsChange}
              />
              <div className="form-nav">
                {step > 0 && (
                  <button type="button" className="button button-secondary" onClick={back}>
                    Back
                  </button>
                )}
                <button type="button" className="button button-primary" onClick={next}>
                  Next
                </button>
              </div>
            </>
          )}
        </div>
        {confirmingExit && (
          <Dialog title="Save & exit" onClose={() => setConfirmingExit(false)}>
            <p>{SAVE_EXIT_TEXT}</p>
            <div className="dialog-actions">
              <button
                type="button"
                className="button button-secondary"
                onClick={() => setConfirmingExit(false)}
              >
                Cancel
              </button>
              <button
                type="button"
                className="button button-primary"
                onClick={() => void saveAndExit()}
              >
                Exit
              </button>
            </div>
          </Dialog>
        )}
      </div>
    </OverlayContext.Provider>
  );
}
