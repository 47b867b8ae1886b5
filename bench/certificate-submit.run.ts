// Benchmark (j): issuing a certificate in the real program against the real local backend, from
// pressing "Submit certificate" on the review page to the new certificate's detail screen
// showing its PDF card: GB EL-01 with 64 circuits against GB GS-01 with one appliance. Both
// forms are filled the same way (a complete draft put in place and resumed, then walked to the
// review), so only what is issued differs. The time is taken inside the page, from the click
// to the frame after the card appears. To show where it goes, the run also prints when the
// submit button names each stage and the detail screen each loading step, the main-thread
// blocks seen meanwhile, and the same PDFs drawn alone. Nothing here asserts a duration; the
// checks only make sure each round issued its certificate.
import { beforeAll, expect, test } from 'vitest';

import type { FilledForm } from '../e2e/fixtures/form-bench-page/page-api';
import { draftFormType } from '../interface/src/certificates/form/draft-keys';
import { BackendApi, type Row } from '../e2e/harness/backend-api';
import { signedInEngineer } from '../e2e/harness/certificate-detail';
import { advanceTo, answerResume, openForm, submitFailure } from '../e2e/harness/certificate-form';
import { click } from '../e2e/harness/screen';
import { dovraneSuite } from '../e2e/harness/session';
import { testBackendSuite } from '../e2e/harness/test-backend';
import { sleep, waitFor } from '../e2e/harness/time-limit';
import { inTurn, median, ms, openFormBenchPage, verdict } from './rounds';

const backend = testBackendSuite();
const app = dovraneSuite('bench-certificate-submit');
const api = () => new BackendApi(backend().url);

// Each round issues a certificate from a fresh account: a few rounds, taken in turn.
const rounds = Number(process.env.BENCH_SUBMIT_ROUNDS ?? 3);
const signatures = 2;

// The window's first page reads the local stores as it starts; leaving it before that is done
// can leave them stuck.
beforeAll(async () => {
  await sleep(3_000);
});

interface Scenario {
  label: string;
  typeCode: string;
  groupKey: string;
  count: number;
}

const circuits: Scenario = {
  label: 'GB EL-01, 64 circuits',
  typeCode: 'EL-01',
  groupKey: 'circuits',
  count: 64,
};
const oneAppliance: Scenario = {
  label: 'GB GS-01, 1 appliance',
  typeCode: 'GS-01',
  groupKey: 'appliances',
  count: 1,
};

/** The stage names the submit button shows while the certificate is issued, in order. */
const stageTexts = ['Generating PDF...', 'Uploading...', 'Saving...'] as const;
/** What the detail screen shows while it reads the certificate, then its document. */
const loadingTexts = ['Loading certificate...', 'Loading certificate file...'] as const;

/** Page times (performance.now()) of what a round saw, from the press on. */
interface SubmitMarks {
  pressed?: number;
  /** When each stage name or loading text was first seen. */
  stages: Record<string, number>;
  /** The address became the new certificate's detail screen. */
  detail?: number;
  /** The stored form data the certificate was made from appeared on the detail screen. */
  formData?: number;
  /** The PDF card appeared under the certificate. */
  card?: number;
  /** The frame after that was drawn. */
  painted?: number;
  pdfSource?: string | null;
  fileName?: string | null;
  /** Main-thread blocks over 50 ms after the press: when they began and how long they were. */
  blocks: { at: number; ms: number }[];
}

/**
 * Page function: starts watching for the press of "Submit certificate", the stages its button
 * names, the detail screen's address and its PDF card; the marks are kept on the window.
 */
const watchSubmit = (stages: readonly string[], loading: readonly string[]) => {
  const marks: SubmitMarks = { stages: {}, blocks: [] };
  // Frames that come late show where the main thread was held, and for how long.
  let lastFrame = performance.now();
  const onFrame = () => {
    const now = performance.now();
    if (marks.pressed !== undefined && now - lastFrame > 50) {
      marks.blocks.push({ at: lastFrame, ms: now - lastFrame });
    }
    lastFrame = now;
    if (marks.painted === undefined) requestAnimationFrame(onFrame);
  };
  requestAnimationFrame(onFrame);
  (window as unknown as { benchSubmit: SubmitMarks }).benchSubmit = marks;
  document.addEventListener(
    'click',
    (event) => {
      const button = (event.target as Element | null)?.closest('button');
      if (marks.pressed === undefined && button?.textContent?.trim() === 'Submit certificate') {
        marks.pressed = performance.now();
      }
    },
    { capture: true },
  );
  const observer = new MutationObserver(() => {
    if (marks.pressed === undefined || marks.card !== undefined) return;
    const now = performance.now();
    const labels = Array.from(document.querySelectorAll('button'), (b) => b.textContent ?? '');
    for (const stage of stages) {
      if (marks.stages[stage] === undefined && labels.some((label) => label.includes(stage))) {
        marks.stages[stage] = now;
      }
    }
    if (marks.detail === undefined && /^\/certificates\/[0-9a-f-]{36}$/.test(location.pathname)) {
      marks.detail = now;
    }
    if (marks.detail !== undefined) {
      const shown = document.body.textContent ?? '';
      for (const text of loading) {
        if (marks.stages[text] === undefined && shown.includes(text)) marks.stages[text] = now;
      }
      if (marks.formData === undefined && document.querySelector('[aria-label="Form data"]')) {
        marks.formData = now;
      }
    }
    const card = document.querySelector<HTMLElement>('[data-certificate-id] [data-file-name]');
    if (marks.detail === undefined || !card) return;
    marks.card = now;
    marks.fileName = card.dataset.fileName ?? null;
    marks.pdfSource =
      card.dataset.pdfSource ??
      card.querySelector<HTMLElement>('[data-pdf-source]')?.dataset.pdfSource ??
      card.closest<HTMLElement>('[data-pdf-source]')?.dataset.pdfSource ??
      null;
    observer.disconnect();
    requestAnimationFrame(() => {
      marks.painted = performance.now();
    });
  });
  observer.observe(document.documentElement, {
    subtree: true,
    childList: true,
    characterData: true,
    attributes: true,
  });
  return true;
};

const submitMarks = () => (window as unknown as { benchSubmit?: SubmitMarks }).benchSubmit ?? null;

/**
 * A fresh engineer with a property, whose remote draft holds the scenario's filled form, and
 * the form resumed from it and walked to the review page.
 */
async function reviewPageOf(
  s: Scenario,
  round: number,
): Promise<{ account: { uid: string }; data: FilledForm['data'] }> {
  const {
    account,
    propertyIds: [propertyId = ''],
  } = await signedInEngineer(app(), api(), {
    label: `submit-${s.typeCode.toLowerCase()}-${round}`,
    displayName: 'Bench Engineer',
    gasSafeRegNumber: '512345',
    properties: [{ address: `${round + 1} Bench Street` }],
  });
  // Leaving a screen while its start-up still reads the local stores can leave them stuck.
  await sleep(1_000);
  await openFormBenchPage(app());
  const filled: FilledForm = await app().evaluate(
    (t: string, g: string, c: number, n: number) => window.e2eFormBench.filledForm(t, g, c, n),
    [s.typeCode, s.groupKey, s.count, signatures],
    60_000,
  );
  await api().insertAs(account, 'form_drafts', [
    {
      user_id: account.uid,
      // The key the form opened for this property reads its draft under.
      form_type: draftFormType('GB', s.typeCode, { kind: 'property', propertyId }),
      form_data: filled.data,
      updated_at: new Date().toISOString(),
    },
  ]);
  await openForm(app(), { type: s.typeCode, propertyId });
  // The filled draft is offered first; only resumed is the form the one measured.
  await answerResume(app(), 'Resume draft');
  await advanceTo(app(), 'review');
  // The review page settles (its draft save and images) before the press.
  await sleep(1_500);
  return { account, data: filled.data };
}

interface Submitted {
  /** Main-thread blocks over 50 ms, from the press: "start+length" in milliseconds. */
  blocks: string[];
  /** The form data the draft held, for drawing its PDF alone afterwards. */
  data: FilledForm['data'];
  totalMs: number;
  /** From the press to each stage the button named, to the detail screen and to its card. */
  stageMs: Record<string, number>;
  detailMs: number;
  formDataMs: number;
  pdfSource: string | null;
  pdfBytes: number;
  pdfPages: number;
}

/** Page objects of a PDF file (the page tree's own node is "/Pages"). */
const pageCount = (pdf: Buffer) =>
  pdf.toString('latin1').match(/\/Type\s*\/Page(?![a-zA-Z])/g)?.length ?? 0;

async function timedSubmit(s: Scenario, round: number): Promise<Submitted> {
  const { account, data } = await reviewPageOf(s, round);
  await app().evaluate(watchSubmit, [stageTexts, loadingTexts]);
  await click(app(), 'Submit certificate');
  const marks = await waitFor(
    async () => {
      const seen = await app().evaluate(submitMarks, []);
      if (seen?.painted !== undefined) return seen;
      const failure = await app().evaluate(submitFailure, []);
      if (failure !== null) throw new Error(`the issue of ${s.label} was refused: ${failure}`);
      return undefined;
    },
    180_000,
    `the detail screen of the issued ${s.label} with its PDF card`,
    100,
  );
  const id = /^\/certificates\/([0-9a-f-]{36})$/.exec(
    new URL(await app().currentUrl()).pathname,
  )?.[1];
  const row: Row | undefined = id ? await api().certificate(id) : undefined;
  expect(row, `the issued ${s.label} is on the backend`).toMatchObject({
    type_code: s.typeCode,
    issued_by_uid: account.uid,
    file_name: marks.fileName,
  });
  const pdf = await api().downloadObject('dovrane', String(row?.pdf_url));
  const pressed = marks.pressed ?? NaN;
  return {
    blocks: marks.blocks.map((b) => `${(b.at - pressed).toFixed(0)}+${b.ms.toFixed(0)}`),
    data,
    pdfBytes: pdf.length,
    pdfPages: pageCount(pdf),
    totalMs: (marks.painted ?? NaN) - pressed,
    stageMs: Object.fromEntries(
      Object.entries(marks.stages).map(([stage, at]) => [stage, at - pressed]),
    ),
    detailMs: (marks.detail ?? NaN) - pressed,
    formDataMs: (marks.formData ?? NaN) - pressed,
    pdfSource: marks.pdfSource ?? null,
  };
}

function stageLine(label: string, runs: Submitted[]): string {
  const at = (pick: (r: Submitted) => number) => ms(median(runs.map(pick)));
  const seen = (texts: readonly string[]) =>
    texts.map((text) => `"${text}" at ${at((r) => r.stageMs[text] ?? NaN)}`).join(', ');
  const sources = runs.map((r) => r.pdfSource ?? '?').join('/');
  const last = runs.at(-1);
  const blocks = runs.map((r) => r.blocks.join(' ') || 'none').join('; ');
  return `(j) ${label}, main-thread blocks over 50 ms per round (start+length ms from the press): ${blocks}\n(j) ${label}, medians from the press: ${seen(stageTexts)}, detail screen at ${at((r) => r.detailMs)}, ${seen(loadingTexts)}, stored form data shown at ${at((r) => r.formDataMs)}, PDF card painted at ${at((r) => r.totalMs)} (card source ${sources}; PDF ${last?.pdfPages ?? '?'} pages, ${((last?.pdfBytes ?? NaN) / 1024).toFixed(0)} KB)`;
}

/** The issued forms' PDFs drawn alone in the form benchmark page, in turn: the drawing's share. */
async function drawingAlone(many: Submitted, one: Submitted): Promise<string> {
  await openFormBenchPage(app());
  const draw = (s: Scenario, run: Submitted) => () =>
    app().evaluate(
      (t: string, d: Record<string, unknown>) => window.e2eFormBench.renderPdf(t, d),
      [s.typeCode, run.data],
      180_000,
    );
  // The first call loads the renderer's chunk, as the first issue after a page load does.
  await draw(oneAppliance, one)();
  const long: number[] = [];
  const short: number[] = [];
  for (let i = 0; i < 3; i++) {
    const [a, b] = await inTurn(i, draw(circuits, many), draw(oneAppliance, one));
    long.push(a.ms);
    short.push(b.ms);
  }
  return `(j) the same PDFs drawn alone (medians of 3, renderer loaded): ${circuits.label} ${ms(median(long))}, ${oneAppliance.label} ${ms(median(short))}`;
}

test('(j) submit to the detail screen: GB EL-01 with 64 circuits against GB GS-01 with one appliance', async () => {
  const long: Submitted[] = [];
  const short: Submitted[] = [];
  for (let i = 0; i < rounds; i++) {
    const [many, one] = await inTurn(
      i,
      () => timedSubmit(circuits, i),
      () => timedSubmit(oneAppliance, i),
    );
    long.push(many);
    short.push(one);
  }
  const ratio = median(long.map((r) => r.totalMs)) / median(short.map((r) => r.totalMs));
  console.log(
    `(j) "Submit certificate" to the detail screen's PDF card: ${circuits.label} median ${ms(median(long.map((r) => r.totalMs)))} (rounds ${long.map((r) => r.totalMs.toFixed(0)).join(', ')} ms); ${oneAppliance.label} median ${ms(median(short.map((r) => r.totalMs)))} (rounds ${short.map((r) => r.totalMs.toFixed(0)).join(', ')} ms); ${rounds} rounds each in turn`,
  );
  console.log(stageLine(circuits.label, long));
  console.log(stageLine(oneAppliance.label, short));
  console.log(await drawingAlone(long.at(-1)!, short.at(-1)!));
  console.log(
    `(j) ratio ${circuits.label} / ${oneAppliance.label}: ${ratio.toFixed(3)} (target <= 2: ${verdict(ratio <= 2)})`,
  );
}, 1_800_000);
