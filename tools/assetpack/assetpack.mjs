#!/usr/bin/env node
// Turns the interface's built directory into the asset table compiled into the shell:
//   node assetpack.mjs [--gperf PATH] --out OUTDIR DIST_DIR [OVERLAY_DIR...]
// Files of an overlay directory are added to the build, replacing any file at the same path.
import { parseArgs } from 'node:util';

import { buildAssetSet } from './asset-set.mjs';
import { emitTable } from './emit-table.mjs';

const usage = 'usage: assetpack.mjs [--gperf PATH] --out OUTDIR DIST_DIR [OVERLAY_DIR...]';

try {
  const { values, positionals } = parseArgs({
    options: { out: { type: 'string' }, gperf: { type: 'string' } },
    allowPositionals: true,
  });
  if (!values.out || positionals.length === 0) throw new Error(usage);
  const assetSet = await buildAssetSet(positionals);
  emitTable(assetSet, { outDir: values.out, gperf: values.gperf });
  const compressed = assetSet.assets.reduce((sum, a) => sum + a.compressed.length, 0);
  console.log(`assetpack: ${assetSet.assets.length} files, ${compressed} bytes compressed`);
} catch (error) {
  console.error(`assetpack: ${error instanceof Error ? error.message : String(error)}`);
  process.exit(1);
}
