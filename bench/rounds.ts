// Rounds of two measurements taken in turn, and the figures the benchmarks quote from them.
import type { DovraneSession } from '../e2e/harness/session';
import { waitFor } from '../e2e/harness/time-limit';

/**
 * Both measurements of a round, the first going first on even rounds and second on odd ones,
 * so neither always runs amid the garbage the other left behind; answered in the order given.
 */
export async function inTurn<A, B>(
  round: number,
  first: () => Promise<A>,
  second: () => Promise<B>,
): Promise<[A, B]> {
  if (round % 2 === 0) {
    const a = await first();
    return [a, await second()];
  }
  const b = await second();
  return [await first(), b];
}

export const median = (values: number[]) =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? NaN;

/** The nearest-rank percentile: the smallest value at least `p` per cent of values reach. */
export const percentile = (values: number[], p: number) =>
  [...values].sort((a, b) => a - b)[
    Math.min(values.length - 1, Math.ceil((p / 100) * values.length) - 1)
  ] ?? NaN;

export const ms = (value: number) => `${value.toFixed(1)} ms`;

export const verdict = (met: boolean) => (met ? 'met' : 'not met');

/** Opens the form benchmark page (the interface's own form modules) and waits for its API. */
export async function openFormBenchPage(app: DovraneSession): Promise<void> {
  await app.load('/e2e/form-bench/');
  await waitFor(
    async () =>
      (await app.evaluate(() => typeof window.e2eFormBench, [])) === 'object' ? true : undefined,
    15_000,
    'the form benchmark page',
  );
}
