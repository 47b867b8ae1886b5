// Benchmark (g): the certificate form in the real program, signed in against a real local
// backend. Every figure is a ratio against a baseline measured in the same run:
//   (g1) keystroke to the next frame in a field of the last card of a long group, against
//        the same form with one item (and the p95 in milliseconds);
//   (g2) certificate PDF drawing per page, against a bare table call on the same rows;
//   (g3) CSV import (parse, map, preview) of 1 000 rows, against the CSV library alone;
//   (g4) draft saves while typing and after pauses, and the longest main-thread gap during a
//        save of a long form with signatures, against a one-field form.
// Nothing here asserts a duration; the checks only make sure each figure measured what it says.
import { beforeAll, expect, test } from 'vitest';

import type { FilledForm } from '../e2e/fixtures/form-bench-page/page-api';
import { BackendApi, type Account } from '../e2e/harness/backend-api';
import { signInThroughScreen } from '../e2e/harness/flows';
import { click, element, visibleText, waitForText } from '../e2e/harness/screen';
import { dovraneSuite } from '../e2e/harness/session';
import { testBackendSuite } from '../e2e/harness/test-backend';
import { sleep, waitFor } from '../e2e/harness/time-limit';
import { inTurn, median, ms, openFormBenchPage, percentile, verdict } from './rounds';

// Every request the backend answers is logged, so the draft uploads can be counted.
process.env.DOVRANE_LOG_REQUESTS = '1';
const backend = testBackendSuite();
const app = dovraneSuite('bench-certificate-form');
const api = () => new BackendApi(backend().url);

// The window's first page reads the local stores as it starts; leaving it before that is done
// can leave them stuck for the draft saves measured here.
beforeAll(async () => {
  await sleep(3_000);
});

const rounds = Number(process.env.BENCH_ROUNDS ?? 5);
const keystrokeSamples = 60;
const keystrokeWarmup = 10;
const screenPasses = 2;
// Timings of whole documents and files in this web view swing with its garbage collection:
// more rounds, taken in turn.
const pdfRounds = Math.max(rounds, 9);
const csvRounds = Math.max(rounds, 11);
const csvRepeat = 10;
const benchName = 'Bench Engineer';

const ratioLine = (label: string, ratio: number, target: number) =>
  `${label}: ${ratio.toFixed(3)} (target <= ${target}: ${verdict(ratio <= target)})`;

// ---- the benchmark page: the interface's own modules, timed inside the web view ----

const filledForm = (typeCode: string, groupKey: string, count: number, signatures: number) =>
  app().evaluate(
    (t: string, g: string, c: number, s: number) => window.e2eFormBench.filledForm(t, g, c, s),
    [typeCode, groupKey, count, signatures],
    60_000,
  );

async function newAccountSignedIn(): Promise<Account> {
  const account = await api().createAccount({
    email: api().newEmail('bench'),
    displayName: benchName,
  });
  await signInThroughScreen(app(), account.email, account.password);
  await waitForText(app(), `Welcome, ${benchName}`);
  // Leaving a screen while its start-up still reads the local stores can leave them stuck.
  await sleep(1_000);
  return account;
}

test('(g2) certificate PDF against a bare table call on the same rows', async () => {
  await openFormBenchPage(app());
  const forms: { label: string; typeCode: string; groupKey: string; form: FilledForm }[] = [
    {
      label: 'GB EL-01, 64 circuits',
      typeCode: 'EL-01',
      groupKey: 'circuits',
      form: await filledForm('EL-01', 'circuits', 64, 2),
    },
    {
      label: 'GB SE-01, 200 devices',
      typeCode: 'SE-01',
      groupKey: 'devices',
      form: await filledForm('SE-01', 'devices', 200, 2),
    },
  ];

  // The renderer's chunk is loaded once per page: the first call pays for it.
  const [first] = forms;
  const firstUse = await app().evaluate(
    (t: string, d: Record<string, unknown>) => window.e2eFormBench.pdfFirstUse(t, d),
    [first!.typeCode, first!.form.data],
    180_000,
  );
  expect(firstUse.pages).toBeGreaterThan(0);
  console.log(
    `(g2) first use, ${first!.label}: ${ms(firstUse.ms)} including ${ms(firstUse.loadMs)} loading the renderer chunk (${firstUse.pages} pages)`,
  );

  for (const { label, typeCode, groupKey, form } of forms) {
    const certificate: number[] = [];
    const bare: number[] = [];
    let pages = { certificate: 0, bare: 0 };
    const renderCertificate = () =>
      app().evaluate(
        (t: string, d: Record<string, unknown>) => window.e2eFormBench.renderPdf(t, d),
        [typeCode, form.data],
        180_000,
      );
    const renderBare = () =>
      app().evaluate(
        (t: string, g: string, d: Record<string, unknown>) =>
          window.e2eFormBench.bareTablePdf(t, g, d),
        [typeCode, groupKey, form.data],
        180_000,
      );
    for (let i = 0; i < pdfRounds; i++) {
      const [drawn, table] = await inTurn(i, renderCertificate, renderBare);
      expect(drawn.pages).toBeGreaterThan(0);
      expect(table.pages).toBeGreaterThan(0);
      certificate.push(drawn.ms / drawn.pages);
      bare.push(table.ms / table.pages);
      pages = { certificate: drawn.pages, bare: table.pages };
    }
    console.log(
      `(g2) ${label}: certificate ${ms(median(certificate))} per page (${pages.certificate} pages), bare table ${ms(median(bare))} per page (${pages.bare} pages) (medians of ${pdfRounds})`,
    );
    console.log(
      ratioLine(
        `(g2) ${label}, ratio per page certificate / bare table`,
        median(certificate) / median(bare),
        1.3,
      ),
    );
  }
}, 900_000);

test('(g3) CSV import of 1 000 rows against the CSV library alone', async () => {
  await openFormBenchPage(app());
  // GB EL-03's circuit has 26 importable fields: one column each.
  const text = await app().evaluate(
    (t: string, g: string, n: number) => window.e2eFormBench.csvText(t, g, n),
    ['EL-03', 'circuits', 1000],
  );
  const columns = text.slice(0, text.indexOf('\r\n')).split(',').length;
  const imported: number[] = [];
  const library: number[] = [];
  let preview = '';
  const importOwn = () =>
    app().evaluate(
      (t: string, g: string, csv: string, n: number) => window.e2eFormBench.csvImport(t, g, csv, n),
      ['EL-03', 'circuits', text, csvRepeat],
      60_000,
    );
  const importAlone = () =>
    app().evaluate(
      (csv: string, n: number) => window.e2eFormBench.csvLibraryOnly(csv, n),
      [text, csvRepeat],
      60_000,
    );
  for (let i = 0; i < csvRounds; i++) {
    const [own, alone] = await inTurn(i, importOwn, importAlone);
    expect(own.items).toBe(1000);
    expect(alone.items).toBe(1001);
    imported.push(own.ms);
    library.push(alone.ms);
    preview = own.preview;
  }
  console.log(
    `(g3) 1000 rows x ${columns} columns: import ${ms(median(imported))}, library alone ${ms(median(library))} (medians of ${csvRounds} rounds of ${csvRepeat}); preview "${preview}"`,
  );
  console.log(
    ratioLine('(g3) ratio import / library alone', median(imported) / median(library), 1.5),
  );
}, 600_000);

test('(g4) main-thread gap during a draft save, long form against one field', async () => {
  const account = await newAccountSignedIn();
  await openFormBenchPage(app());
  const { data } = await filledForm('EL-01', 'circuits', 64, 2);
  const oneField = { engineerName: benchName };
  const save = (formType: string, formData: Record<string, unknown>) =>
    app().evaluate(
      (uid: string, type: string, d: Record<string, unknown>) =>
        window.e2eFormBench.draftSaveGap(uid, type, d),
      [account.uid, formType, formData],
      60_000,
    );
  await save('GB_EL-01', data); // warm-up of both paths
  await save('GB_GS-01', oneField);
  const long = { gap: [] as number[], save: [] as number[], task: [] as number[] };
  const short = { gap: [] as number[], save: [] as number[], task: [] as number[] };
  for (let i = 0; i < rounds; i++) {
    for (const [into, type, formData] of [
      [long, 'GB_EL-01', data],
      [short, 'GB_GS-01', oneField],
    ] as const) {
      const watched = await save(type, formData);
      into.gap.push(watched.longestGapMs);
      into.save.push(watched.saveMs);
      if (watched.longestTaskMs !== null) into.task.push(watched.longestTaskMs);
    }
  }
  // The saves really reached the backend (the window is online), so the gap includes the upload.
  const rows = await api().serviceSelect(
    'form_drafts',
    `user_id=eq.${account.uid}&select=form_type`,
  );
  expect(rows.map((row) => row.form_type).sort()).toEqual(['GB_EL-01', 'GB_GS-01']);
  const size = JSON.stringify(data).length;
  console.log(
    `(g4) draft save, GB EL-01 with 64 circuits and two signatures (${(size / 1024).toFixed(0)} KB): longest frame gap ${ms(median(long.gap))}, save ${ms(median(long.save))}; one-field form: longest frame gap ${ms(median(short.gap))}, save ${ms(median(short.save))} (medians of ${rounds})`,
  );
  if (long.task.length > 0) {
    console.log(`(g4) longest task: ${ms(median(long.task))} against ${ms(median(short.task))}`);
  } else {
    console.log('(g4) long tasks: not reported by this web view (frame gaps only)');
  }
  console.log(
    `(g4) ratio longest frame gap long / one field: ${(median(long.gap) / median(short.gap)).toFixed(3)}`,
  );
}, 600_000);

// ---- the real form screen ----

interface Scenario {
  typeCode: string;
  groupKey: string;
  /** A text field of the group's item, typed into in the last card. */
  field: string;
  count: number;
  itemWord: string;
}

const stepKey = () =>
  app().evaluate(
    () => document.querySelector('[data-step-key]')?.getAttribute('data-step-key') ?? null,
    [],
  );

const screenState = () =>
  app().evaluate(() => {
    if (document.querySelector('[data-step-key]')) return 'form';
    const buttons = Array.from(document.querySelectorAll('button'));
    return buttons.some((b) => b.textContent?.trim() === 'Resume draft') ? 'draft offer' : null;
  }, []);

const lastCardField = (s: Scenario) =>
  `[data-field-path="${s.groupKey}.${s.count - 1}.${s.field}"] input`;

/**
 * A fresh account whose remote draft holds the filled form, the form screen opened on it and
 * walked with Next to the group's step.
 */
async function openFilledForm(s: Scenario): Promise<Account> {
  const account = await newAccountSignedIn();
  await openFormBenchPage(app());
  const filled = await filledForm(s.typeCode, s.groupKey, s.count, 2);
  if (filled.blockingErrors.length > 0) {
    throw new Error(
      `the filled ${s.typeCode} would not pass Next: ${filled.blockingErrors.join('; ')}`,
    );
  }
  await api().insertAs(account, 'form_drafts', [
    {
      user_id: account.uid,
      form_type: `GB_${s.typeCode}`,
      form_data: filled.data,
      updated_at: new Date().toISOString(),
    },
  ]);
  await app().load(`/certificates/new/form?type=${s.typeCode}`);
  // A found draft is offered first; the form starts once it is resumed.
  const shown = await waitFor(
    async () => (await screenState()) ?? undefined,
    60_000,
    `the draft offer or the first step of ${s.typeCode}`,
  );
  if (shown === 'draft offer') await click(app(), 'Resume draft');
  await waitFor(
    async () => (await stepKey()) ?? undefined,
    60_000,
    `the first step of ${s.typeCode}`,
  );
  for (let step = 0; step < filled.groupStep; step++) {
    const before = await stepKey();
    await click(app(), 'Next');
    await waitFor(
      async () => {
        const now = await stepKey();
        if (now !== null && now !== before) return now;
        const text = await visibleText(app());
        if (/needs? attention/.test(text)) {
          throw new Error(`Next stayed on step ${before}: ${text.slice(0, 600)}`);
        }
        return undefined;
      },
      60_000,
      `the step after ${before}`,
    );
  }
  // The last card exists only when the draft with the filled group was restored.
  await element(app(), lastCardField(s), 60_000);
  await sleep(1_000);
  return account;
}

/**
 * Keystrokes into one field, each timed from the value change to the end of the next frame (a
 * task queued from that frame's animation callback runs once the frame is painted); also
 * the window's idle frame interval (the longest any such time waits for its frame), and whether the card title,
 * which shows the field, followed the typing (so the screen really took every keystroke).
 */
const keystrokeFrames = async (selector: string, warmup: number, samples: number) => {
  const find = () => {
    const found = document.querySelector<HTMLInputElement>(selector);
    if (!found) throw new Error(`no field ${selector}`);
    return found;
  };
  // React notices a value only when it is set through the element's own setter.
  const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set;
  if (!setValue) throw new Error('no value setter on input elements');
  const frame = () => new Promise<void>((resolve) => requestAnimationFrame(() => resolve()));
  const painted = () =>
    new Promise<void>((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(null);
    });
  const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));
  // In view and focused, as the field is for a person typing into it.
  find().scrollIntoView({ block: 'center' });
  find().focus();
  await frame();
  const idle: number[] = [];
  let last = performance.now();
  for (let i = 0; i < 30; i++) {
    await frame();
    const now = performance.now();
    idle.push(now - last);
    last = now;
  }
  idle.sort((a, b) => a - b);
  const base = find().value;
  const times: number[] = [];
  let typed = base;
  for (let i = 0; i < warmup + samples; i++) {
    const field = find();
    typed = `${base} ${'typing'.slice(0, (i % 6) + 1)}${i}`;
    const start = performance.now();
    setValue.call(field, typed);
    field.dispatchEvent(new Event('input', { bubbles: true }));
    await frame();
    await painted();
    if (i >= warmup) times.push(performance.now() - start);
    await pause(20);
  }
  const group = find().closest('[data-group-key]');
  return {
    times,
    idleFrameMs: idle[Math.floor(idle.length / 2)] ?? NaN,
    shownInTitle: group?.textContent?.includes(typed) ?? false,
  };
};

/** One keystroke, then the longest time between frames while its draft save runs. */
const gapAroundSave = async (selector: string, watchMs: number) => {
  const field = document.querySelector<HTMLInputElement>(selector);
  const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set;
  if (!field || !setValue) throw new Error(`no field ${selector}`);
  const frame = () => new Promise<void>((resolve) => requestAnimationFrame(() => resolve()));
  setValue.call(field, `${field.value}!`);
  field.dispatchEvent(new Event('input', { bubbles: true }));
  await frame();
  await frame();
  let last = performance.now();
  let longest = 0;
  const end = last + watchMs;
  while (last < end) {
    await frame();
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
  }
  return longest;
};

/** Keys typed every `everyMs` for `durationMs`; returns how many. */
const typeSteadily = async (selector: string, durationMs: number, everyMs: number) => {
  const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set;
  if (!setValue) throw new Error('no value setter on input elements');
  const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));
  const end = performance.now() + durationMs;
  let keys = 0;
  while (performance.now() < end) {
    const field = document.querySelector<HTMLInputElement>(selector);
    if (!field) throw new Error(`no field ${selector}`);
    setValue.call(field, `${field.value.slice(0, 40)}${keys % 10}`);
    field.dispatchEvent(new Event('input', { bubbles: true }));
    keys++;
    await pause(everyMs);
  }
  return keys;
};

const draftUploads = () =>
  backend()
    .requests()
    .filter((line) => line.startsWith('POST /rest/v1/form_drafts')).length;

interface ScreenFigures {
  keystrokes: number[];
  /** Median time between two frames of the idle window. */
  idleFrameMs: number;
  saveGaps: number[];
}

async function measureScreen(s: Scenario): Promise<ScreenFigures> {
  await openFilledForm(s);
  const typing = await app().evaluate(
    keystrokeFrames,
    [lastCardField(s), keystrokeWarmup, keystrokeSamples],
    300_000,
  );
  expect(typing.times).toHaveLength(keystrokeSamples);
  expect(typing.shownInTitle, 'the card title shows what was typed').toBe(true);
  await sleep(1_500);
  const saveGaps: number[] = [];
  for (let i = 0; i < 3; i++) {
    saveGaps.push(await app().evaluate(gapAroundSave, [lastCardField(s), 1_500], 60_000));
    await sleep(500);
  }
  return { keystrokes: typing.times, idleFrameMs: typing.idleFrameMs, saveGaps };
}

/** The machine's noise falls on both forms alike: the two take turns, each opened afresh. */
async function measureBoth(
  small: Scenario,
  large: Scenario,
): Promise<{ one: ScreenFigures; many: ScreenFigures }> {
  const runs: { one: ScreenFigures[]; many: ScreenFigures[] } = { one: [], many: [] };
  for (let pass = 0; pass < screenPasses; pass++) {
    runs.one.push(await measureScreen(small));
    runs.many.push(await measureScreen(large));
  }
  const merged = (figures: ScreenFigures[]): ScreenFigures => ({
    keystrokes: figures.flatMap((f) => f.keystrokes),
    idleFrameMs: median(figures.map((f) => f.idleFrameMs)),
    saveGaps: figures.flatMap((f) => f.saveGaps),
  });
  return { one: merged(runs.one), many: merged(runs.many) };
}

function reportKeystrokes(
  form: string,
  small: Scenario,
  large: Scenario,
  one: ScreenFigures,
  many: ScreenFigures,
  target: number,
): void {
  const ratio = median(many.keystrokes) / median(one.keystrokes);
  const p95 = percentile(many.keystrokes, 95);
  console.log(
    `(g1) keystroke to next frame, ${form}: ${large.count} ${large.itemWord}s ${ms(median(many.keystrokes))}, ${small.count} ${small.itemWord} ${ms(median(one.keystrokes))} (medians of ${screenPasses} x ${keystrokeSamples} after ${keystrokeWarmup} warm-up each)`,
  );
  console.log(ratioLine(`(g1) ${form}, ratio ${large.count} / ${small.count}`, ratio, target));
  console.log(
    `(g1) ${form}, p95 with ${large.count} ${large.itemWord}s: ${ms(p95)} (target < 50 ms: ${verdict(p95 < 50)}); p95 with ${small.count} ${small.itemWord}: ${ms(percentile(one.keystrokes, 95))}; idle frame interval ${ms(many.idleFrameMs)} / ${ms(one.idleFrameMs)}`,
  );
  console.log(
    `(g4) ${form}, longest frame gap around the draft save after a keystroke: ${large.count} ${large.itemWord}s ${ms(median(many.saveGaps))}, ${small.count} ${small.itemWord} ${ms(median(one.saveGaps))} (ratio ${(median(many.saveGaps) / median(one.saveGaps)).toFixed(3)}, medians of ${screenPasses} x 3)`,
  );
}

test('(g1, g4) GB EL-01 form screen: 64 circuits against 1, and draft saves while typing', async () => {
  const small: Scenario = {
    typeCode: 'EL-01',
    groupKey: 'circuits',
    field: 'designation',
    count: 1,
    itemWord: 'circuit',
  };
  const large: Scenario = { ...small, count: 64 };
  const { one, many } = await measureBoth(small, large);
  reportKeystrokes('GB EL-01', small, large, one, many, 1.5);

  // Still on the 64-circuit form: 5 s of steady typing, then pauses longer than the debounce.
  await sleep(2_000);
  const before = draftUploads();
  const keys = await app().evaluate(typeSteadily, [lastCardField(large), 5_000, 100], 30_000);
  const duringTyping = draftUploads() - before;
  await sleep(1_500);
  const afterFirstPause = draftUploads() - before;
  const savedNotice = (await visibleText(app())).includes('Saved to this device');
  const pauses = 4;
  for (let i = 0; i < pauses; i++) {
    await app().evaluate(typeSteadily, [lastCardField(large), 600, 100], 30_000);
    await sleep(1_500);
  }
  const afterPauses = draftUploads() - before;
  expect(keys).toBeGreaterThan(20);
  console.log(
    `(g4) draft saves (uploads seen by the backend), 64 circuits: ${duringTyping} during 5 s of typing (${keys} keys; expected 0), ${afterFirstPause} after the first pause (expected 1), ${afterPauses} after ${pauses} more typing bursts each followed by a pause (expected ${pauses + 1}); "Saved to this device" shown: ${savedNotice ? 'yes' : 'no'}`,
  );
}, 1_200_000);

test('(g1) GB SE-01 form screen: 200 devices against 1', async () => {
  const small: Scenario = {
    typeCode: 'SE-01',
    groupKey: 'devices',
    field: 'location',
    count: 1,
    itemWord: 'device',
  };
  const large: Scenario = { ...small, count: 200 };
  const { one, many } = await measureBoth(small, large);
  reportKeystrokes('GB SE-01', small, large, one, many, 2);
}, 1_200_000);
