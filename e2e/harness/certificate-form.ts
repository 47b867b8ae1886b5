// The certificate form in the window, used the way a person fills it in: fields found by
// their data path, typed into key by key, options and radio buttons clicked, signatures drawn
// with the pointer, steps left with "Next".
import { By, type WebElement } from 'selenium-webdriver';

import { click, element, type, waitForText } from './screen';
import type { DovraneSession } from './session';
import { waitFor, withTimeout } from './time-limit';

/** The address of a new form, e.g. formAddress({ type: 'GS-01', propertyId }). */
export function formAddress(query: Record<string, string>): string {
  return `/certificates/new/form?${new URLSearchParams(query).toString()}`;
}

export const fieldSelector = (path: string) => `[data-field-path="${path}"]`;

/** The key of the step page on screen ("review" for the review page), or null. */
export const currentStepKey = () =>
  document.querySelector<HTMLElement>('[data-step-key]')?.dataset.stepKey ?? null;

/** Page function: the value a field shows (a radio group's chosen value, a checkbox's state). */
export const fieldValue = (path: string): string | boolean | null => {
  const wrapper = document.querySelector(`[data-field-path="${path}"]`);
  if (!wrapper) return null;
  const radios = Array.from(wrapper.querySelectorAll<HTMLInputElement>('input[type="radio"]'));
  if (radios.length > 0) return radios.find((radio) => radio.checked)?.value ?? '';
  const checkbox = wrapper.querySelector<HTMLInputElement>('input[type="checkbox"]');
  if (checkbox) return checkbox.checked;
  const control = wrapper.querySelector<HTMLInputElement | HTMLTextAreaElement | HTMLSelectElement>(
    'input, textarea, select',
  );
  return control ? control.value : null;
};

export type FieldKind =
  'text' | 'textarea' | 'date' | 'select' | 'radio' | 'checkbox' | 'signature';

export interface FieldOnScreen {
  path: string;
  kind: FieldKind;
  required: boolean;
  /** Holds nothing yet (an unticked required checkbox counts as empty here). */
  empty: boolean;
}

/** Page function: every field shown on the current step page, in screen order. */
export const fieldsOnStep = (): FieldOnScreen[] => {
  const page = document.querySelector('[data-step-key]');
  if (!page) return [];
  const found: FieldOnScreen[] = [];
  for (const wrapper of Array.from(page.querySelectorAll<HTMLElement>('[data-field-path]'))) {
    // Fields of a closed card are not shown.
    if (wrapper.getClientRects().length === 0) continue;
    const path = wrapper.dataset.fieldPath ?? '';
    const label = (
      wrapper.querySelector('.form-label, .form-checkbox > span')?.textContent ??
      wrapper.innerText.split('\n')[0] ??
      ''
    ).trim();
    const required = label.endsWith('*');
    const push = (kind: FieldKind, empty: boolean) => found.push({ path, kind, required, empty });
    if (wrapper.querySelector('canvas')) {
      push('signature', !wrapper.innerText.includes('Signature captured'));
      continue;
    }
    const radios = Array.from(wrapper.querySelectorAll<HTMLInputElement>('input[type="radio"]'));
    if (radios.length > 0) {
      push('radio', !radios.some((radio) => radio.checked));
      continue;
    }
    const checkbox = wrapper.querySelector<HTMLInputElement>('input[type="checkbox"]');
    if (checkbox) {
      push('checkbox', !checkbox.checked);
      continue;
    }
    const select = wrapper.querySelector('select');
    if (select) {
      push('select', select.value === '');
      continue;
    }
    const textarea = wrapper.querySelector('textarea');
    if (textarea) {
      push('textarea', textarea.value === '');
      continue;
    }
    const input = wrapper.querySelector('input');
    if (input) push(input.type === 'date' ? 'date' : 'text', input.value === '');
  }
  return found;
};

/**
 * Page function: sets a date input as its picker would. The picker of a date input is the web
 * view's own widget, out of WebDriver's reach, so the value is set with the element's own
 * setter and announced with the events a pick sends.
 */
export const pickDate = (path: string, value: string): string => {
  const input = document.querySelector<HTMLInputElement>(
    `[data-field-path="${path}"] input[type="date"]`,
  );
  if (!input) throw new Error(`no date field ${path}`);
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set;
  if (!setter) throw new Error('no value setter on date inputs');
  setter.call(input, value);
  input.dispatchEvent(new Event('input', { bubbles: true }));
  input.dispatchEvent(new Event('change', { bubbles: true }));
  return input.value;
};

/** Page function: today's date as the form proposes it (the local calendar day). */
export const localToday = () => {
  const now = new Date();
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
};

const centre = (selector: string) => {
  document.querySelector(selector)?.scrollIntoView({ block: 'center', inline: 'center' });
  return true;
};

/** The label around an input: what a person clicks to tick a checkbox or choose a radio. */
async function labelOf(input: WebElement): Promise<WebElement> {
  return withTimeout(
    input.findElement(By.xpath('./ancestor::label[1]')),
    10_000,
    'the label of a choice',
  );
}

async function clickElement(target: WebElement, what: string): Promise<void> {
  await withTimeout(target.click(), 10_000, `clicking ${what}`);
}

/** Draws a stroke across a signature pad with the pointer, and waits for it to be taken. */
export async function drawSignature(app: DovraneSession, path: string): Promise<void> {
  const selector = `${fieldSelector(path)} [data-testid="signature-pad"]`;
  const pad = await element(app, selector);
  await app.evaluate(centre, [selector]);
  await withTimeout(
    app.driver
      .actions()
      .move({ origin: pad, x: -90, y: -20 })
      .press()
      .move({ origin: pad, x: -40, y: 30, duration: 80 })
      .move({ origin: pad, x: 10, y: -30, duration: 80 })
      .move({ origin: pad, x: 60, y: 25, duration: 80 })
      .move({ origin: pad, x: 100, y: -10, duration: 80 })
      .release()
      .perform(),
    15_000,
    `drawing the signature ${path}`,
  );
  await waitFor(
    async () =>
      (
        await app.evaluate(
          (s: string) => document.querySelector<HTMLElement>(s)?.innerText ?? '',
          [fieldSelector(path)],
        )
      ).includes('Signature captured')
        ? true
        : undefined,
    10_000,
    `the signature ${path} to be captured`,
    100,
  );
}

/** Chooses the option with `value` of a drop-down, as clicking it in the list does. */
async function chooseOption(app: DovraneSession, path: string, value: string): Promise<void> {
  const option = await waitFor(
    async () => {
      const [found] = await app.driver.findElements(
        By.css(`${fieldSelector(path)} select option[value="${value}"]`),
      );
      return found;
    },
    10_000,
    `the option ${value} of ${path}`,
  );
  await clickElement(option, `the option ${value} of ${path}`);
}

/** The value of the first real choice of a drop-down. */
async function firstOptionValue(app: DovraneSession, path: string): Promise<string> {
  return app.evaluate(
    (selector: string) =>
      Array.from(document.querySelectorAll<HTMLOptionElement>(`${selector} select option`)).find(
        (option) => option.value !== '',
      )?.value ?? '',
    [fieldSelector(path)],
  );
}

async function chooseRadio(app: DovraneSession, path: string, value?: string): Promise<void> {
  const inputs = await app.driver.findElements(
    By.css(`${fieldSelector(path)} input[type="radio"]${value ? `[value="${value}"]` : ''}`),
  );
  const [input] = inputs;
  if (!input) throw new Error(`no radio button ${value ?? ''} in ${path}`);
  await clickElement(await labelOf(input), `the choice ${value ?? '(first)'} of ${path}`);
}

/** Gives a field a value the way its control takes one; `true`/`false` tick a checkbox. */
export async function setField(
  app: DovraneSession,
  path: string,
  kind: FieldKind,
  value: string | boolean,
): Promise<void> {
  const selector = fieldSelector(path);
  await app.evaluate(centre, [selector]);
  switch (kind) {
    case 'text':
      await type(app, `${selector} input`, String(value));
      break;
    case 'textarea':
      await type(app, `${selector} textarea`, String(value));
      break;
    case 'date':
      await app.evaluate(pickDate, [path, String(value)]);
      break;
    case 'select':
      await chooseOption(app, path, String(value));
      break;
    case 'radio':
      await chooseRadio(app, path, String(value));
      break;
    case 'checkbox':
      if ((await app.evaluate(fieldValue, [path])) !== value) {
        await clickElement(
          await labelOf(await element(app, `${selector} input[type="checkbox"]`)),
          `the checkbox ${path}`,
        );
      }
      break;
    case 'signature':
      await drawSignature(app, path);
      break;
  }
  if (kind !== 'signature') {
    const shown = await app.evaluate(fieldValue, [path]);
    if (shown !== value) {
      throw new Error(`${path} shows ${JSON.stringify(shown)} after setting ${String(value)}`);
    }
  }
}

/** Types into a text field or text area by its data path. */
export async function typeInto(app: DovraneSession, path: string, text: string): Promise<void> {
  const fields = await app.evaluate(fieldsOnStep, []);
  const field = fields.find((candidate) => candidate.path === path);
  if (!field) throw new Error(`no field ${path} on this step`);
  await setField(app, path, field.kind, text);
}

/** A plausible value for an empty required field of this kind. */
async function valueFor(app: DovraneSession, field: FieldOnScreen): Promise<string | boolean> {
  switch (field.kind) {
    case 'select':
      return firstOptionValue(app, field.path);
    case 'radio':
      return app.evaluate(
        (selector: string) =>
          document.querySelector<HTMLInputElement>(`${selector} input[type="radio"]`)?.value ?? '',
        [fieldSelector(field.path)],
      );
    case 'checkbox':
      return true;
    case 'date':
      return app.evaluate(localToday, []);
    default:
      return `Test ${field.path.split('.').pop() ?? field.path}`;
  }
}

/**
 * Fills the fields of the current step: first `values` (by data path, for the fields shown
 * here), then every required field still empty with a plausible value.
 */
export async function fillStep(
  app: DovraneSession,
  values: Readonly<Record<string, string | boolean>> = {},
): Promise<void> {
  for (const field of await app.evaluate(fieldsOnStep, [])) {
    const wanted = values[field.path];
    if (wanted === undefined) continue;
    if ((await app.evaluate(fieldValue, [field.path])) === wanted) continue;
    if (field.kind === 'signature') {
      if (field.empty) await drawSignature(app, field.path);
      continue;
    }
    await setField(app, field.path, field.kind, wanted);
  }
  for (const field of await app.evaluate(fieldsOnStep, [])) {
    if (!field.required || !field.empty) continue;
    await setField(app, field.path, field.kind, await valueFor(app, field));
  }
}

/** The messages of the step's error box, or [] when it shows none. */
export const stepErrors = () =>
  Array.from(document.querySelectorAll<HTMLElement>('.form-error-box li')).map((item) =>
    item.innerText.trim(),
  );

/** Presses "Next"; answers the step then shown and the errors the step showed, if any. */
export async function pressNext(
  app: DovraneSession,
): Promise<{ step: string | null; errors: string[] }> {
  const before = await app.evaluate(currentStepKey, []);
  await click(app, 'Next');
  return waitFor(
    async () => {
      const step = await app.evaluate(currentStepKey, []);
      const errors = await app.evaluate(stepErrors, []);
      if (step !== before || errors.length > 0) return { step, errors };
      return undefined;
    },
    15_000,
    `leaving the step ${before ?? ''}`,
    100,
  );
}

/**
 * Fills each step and goes on until the step `target` (e.g. "review") is on screen. A step
 * that still refuses after a second filling fails with its own error messages.
 */
export async function advanceTo(
  app: DovraneSession,
  target: string,
  values: Readonly<Record<string, string | boolean>> = {},
): Promise<void> {
  let refused: { step: string | null; times: number } = { step: null, times: 0 };
  for (let pages = 0; pages < 60; pages += 1) {
    const step = await app.evaluate(currentStepKey, []);
    if (step === target) return;
    if (step === 'review') throw new Error(`reached the review without passing ${target}`);
    await fillStep(app, values);
    const outcome = await pressNext(app);
    if (outcome.step !== step) continue;
    refused = { step, times: refused.step === step ? refused.times + 1 : 1 };
    if (refused.times >= 2) {
      throw new Error(`the step ${step ?? '?'} stays: ${outcome.errors.join('; ')}`);
    }
  }
  throw new Error(`the step ${target} was never reached`);
}

/**
 * Page function: whether the device's draft store answers an open within `ms`, for telling a
 * form stuck on "Loading..." from one still waiting for the backend.
 */
export const probeDraftStore = (ms: number) =>
  new Promise<string>((resolve) => {
    const timer = setTimeout(() => resolve(`no answer within ${ms} ms`), ms);
    const opening = indexedDB.open('dovrane-drafts');
    const settle = (outcome: string) => {
      clearTimeout(timer);
      resolve(outcome);
    };
    opening.onsuccess = () => {
      opening.result.close();
      settle('opens');
    };
    opening.onerror = () => settle(`fails: ${String(opening.error)}`);
    opening.onblocked = () => settle('blocked');
  });

/** Opens a new form and waits until its first step (or the resume question) is shown. */
export async function openForm(app: DovraneSession, query: Record<string, string>): Promise<void> {
  await app.load(formAddress(query));
  try {
    await waitFor(
      async () =>
        (await app.evaluate(
          () =>
            document.querySelector('[data-step-key]') !== null ||
            document.body.innerText.includes('Resume your unfinished draft?'),
          [],
        ))
          ? true
          : undefined,
      30_000,
      'the form or the resume question',
      100,
    );
  } catch (error) {
    const shown = (await app.evaluate(() => document.body.innerText, [])).slice(0, 200);
    const store = await app.evaluate(probeDraftStore, [3_000]);
    throw new Error(
      `${String(error)}; the window shows ${JSON.stringify(shown)}; the device's draft store ${store}`,
    );
  }
}

/** What the screen shows after an issue. */
export interface IssuedOnScreen {
  certificateId: string;
  /** The file name the detail screen's document card is headed by. */
  fileName: string | null;
}

/**
 * Page function: the issued certificate's detail screen, once it shows the "created" banner
 * and its document card (from the backend or this device).
 */
export const issuedOnScreen = (): IssuedOnScreen | null => {
  const holder = document.querySelector<HTMLElement>('[data-certificate-id]');
  const card = holder?.querySelector<HTMLElement>('[data-file-name]');
  if (!holder || !card || !document.body.innerText.includes('Certificate created successfully'))
    return null;
  return {
    certificateId: holder.dataset.certificateId ?? '',
    fileName: card.dataset.fileName ?? null,
  };
};

/** Page function: the red notices shown while the submit button is ready again. */
export const submitFailure = () => {
  const ready = Array.from(document.querySelectorAll('button')).some(
    (b) => b.innerText.trim() === 'Submit certificate' && !b.disabled,
  );
  const alerts = Array.from(document.querySelectorAll<HTMLElement>('[role="alert"]'))
    .map((alert) => alert.innerText.trim())
    .filter((text) => text !== '');
  return ready && alerts.length > 0 ? alerts.join(' | ') : null;
};

/**
 * Presses "Submit certificate" on the review page and waits for the new certificate's detail
 * screen; a refused issue fails with the screen's own error text.
 */
export async function submitCertificate(app: DovraneSession): Promise<IssuedOnScreen> {
  await click(app, 'Submit certificate');
  const outcome = await waitFor(
    async () => {
      const issued = await app.evaluate(issuedOnScreen, []);
      if (issued) return { issued };
      const failure = await app.evaluate(submitFailure, []);
      return failure === null ? undefined : { failure };
    },
    90_000,
    "the issued certificate's detail screen with its document",
    250,
  );
  if ('failure' in outcome) throw new Error(`the issue was refused: ${outcome.failure}`);
  return outcome.issued;
}

/** Answers "Resume your unfinished draft?" with `choice`. */
export async function answerResume(
  app: DovraneSession,
  choice: 'Resume draft' | 'Start over',
): Promise<void> {
  await waitForText(app, 'Resume your unfinished draft?');
  await click(app, choice);
  await waitFor(
    async () => ((await app.evaluate(currentStepKey, [])) !== null ? true : undefined),
    15_000,
    'the form after the resume question',
    100,
  );
}

/** Sets a CSV file on a group's file chooser, the way choosing it in the dialog does. */
export async function chooseCsvFile(
  app: DovraneSession,
  groupKey: string,
  file: string,
): Promise<void> {
  const [input] = await app.driver.findElements(
    By.css(`[data-group-key="${groupKey}"] input[type="file"]`),
  );
  if (!input) throw new Error(`no file chooser in the group ${groupKey}`);
  await withTimeout(input.sendKeys(file), 10_000, `choosing ${file}`);
}

/** Page function: the data paths of a group's items that hold `key`, in order. */
export const itemPaths = (groupKey: string, key: string) =>
  Array.from(
    document.querySelectorAll<HTMLElement>(`[data-group-key="${groupKey}"] [data-field-path]`),
  )
    .map((wrapper) => wrapper.dataset.fieldPath ?? '')
    .filter((path) => path.startsWith(`${groupKey}.`) && path.endsWith(`.${key}`));
