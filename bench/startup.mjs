// Benchmark (b): launch to DOMContentLoaded of dovrane against the smallest WebKitGTK program
// showing the same stored page from a custom scheme. Runs alternate so that machine noise hits
// both alike; each program prints its own launch-to-DOMContentLoaded time.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [dovrane, baseline] = process.argv.slice(2);
const rounds = Number(process.env.BENCH_ROUNDS ?? 9);

function launch(binary, home) {
  const run = spawnSync(binary, [], {
    encoding: 'utf8',
    timeout: 60_000,
    env: {
      ...process.env,
      HOME: home,
      XDG_DATA_HOME: join(home, 'data'),
      XDG_CACHE_HOME: join(home, 'cache'),
    },
  });
  const match = /dom-content-loaded-ms ([\d.]+)/.exec(run.stdout ?? '');
  if (!match) throw new Error(`${binary} printed no time (status ${run.status}): ${run.stderr}`);
  return Number(match[1]);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const homes = [
  mkdtempSync(join(tmpdir(), 'bench-dovrane-')),
  mkdtempSync(join(tmpdir(), 'bench-minimal-')),
];
try {
  launch(dovrane, homes[0]); // warm-up: caches, fonts, storage directories
  launch(baseline, homes[1]);
  const ours = [];
  const theirs = [];
  for (let i = 0; i < rounds; i++) {
    ours.push(launch(dovrane, homes[0]));
    theirs.push(launch(baseline, homes[1]));
  }
  console.log(
    `(b) launch to DOMContentLoaded: dovrane ${median(ours).toFixed(1)} ms, minimal WebKitGTK ${median(theirs).toFixed(1)} ms (medians of ${rounds})`,
  );
  console.log(
    `(b) ratio dovrane / minimal: ${(median(ours) / median(theirs)).toFixed(3)} (target <= 1.15)`,
  );
} finally {
  for (const home of homes) rmSync(home, { recursive: true, force: true });
}
