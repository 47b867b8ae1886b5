// @vitest-environment node
import { ESLint } from 'eslint';
import { fileURLToPath } from 'node:url';
import { beforeAll, describe, expect, it } from 'vitest';

// The import rules of the project's lint configuration, run by ESLint itself on one-line files
// placed in the folders they govern. Every imported path exists, and no-unresolved is switched
// on, so an allowed case cannot pass merely because its import went nowhere.

const interfaceDir = fileURLToPath(new URL('../..', import.meta.url));

interface Case {
  file: string;
  imports: string;
}

const forbidden: (Case & { rule: string })[] = [
  { file: 'src/records/x.ts', imports: '../backend/settings', rule: 'no-restricted-paths' },
  { file: 'src/records/x.ts', imports: '../certificates/catalogue', rule: 'no-restricted-paths' },
  { file: 'src/backend/x.ts', imports: '../auth/auth-context', rule: 'no-restricted-paths' },
  { file: 'src/backend/x.ts', imports: '../offline/connection', rule: 'no-restricted-paths' },
  { file: 'src/backend/x.ts', imports: '../app/navigation', rule: 'no-restricted-paths' },
  {
    file: 'src/backend/x.ts',
    imports: '../certificates/trade-selector',
    rule: 'no-restricted-paths',
  },
  { file: 'src/certificates/x.ts', imports: '../auth/login-page', rule: 'no-restricted-paths' },
  { file: 'src/offline/x.tsx', imports: '../auth/sign-up-page', rule: 'no-restricted-paths' },
  { file: 'src/auth/x.ts', imports: '../app/navigation', rule: 'no-restricted-paths' },
  { file: 'src/ui/x.tsx', imports: '../auth/auth-context', rule: 'no-restricted-paths' },
  {
    file: 'src/certificates/x.ts',
    imports: '../testing/schema-checker',
    rule: 'no-restricted-paths',
  },
  { file: 'src/app/x.tsx', imports: '../testing/fake-sync-world', rule: 'no-restricted-paths' },
  { file: 'src/records/x.ts', imports: './dates.test', rule: 'no-restricted-paths' },
  // catalogue.ts imports catalogue-types.ts, so the reverse import closes a loop.
  { file: 'src/certificates/catalogue-types.ts', imports: './catalogue', rule: 'no-cycle' },
];

const allowed: Case[] = [
  { file: 'src/records/x.ts', imports: './enums' },
  { file: 'src/backend/x.ts', imports: '../records/account' },
  { file: 'src/backend/x.ts', imports: '../certificates/catalogue' },
  { file: 'src/auth/x.ts', imports: '../certificates/trade-selector' },
  { file: 'src/auth/x.ts', imports: '../offline/error-utils' },
  { file: 'src/auth/x.ts', imports: './login-page' },
  { file: 'src/app/x.tsx', imports: '../auth/login-page' },
  { file: 'src/ui/x.tsx', imports: '../backend/settings' },
  { file: 'src/offline/x.test.ts', imports: '../testing/fake-sync-world' },
  { file: 'src/testing/x.ts', imports: '../offline/sync-engine' },
  { file: 'src/certificates/x.ts', imports: './catalogue' },
];

const importRuleReports = new Map<Case, string[]>();

beforeAll(async () => {
  const eslint = new ESLint({
    cwd: interfaceDir,
    overrideConfigFile: `${interfaceDir}/eslint.config.js`,
    overrideConfig: { files: ['src/**'], rules: { 'import-x/no-unresolved': 'error' } },
  });
  for (const c of [...forbidden, ...allowed]) {
    const [result] = await eslint.lintText(`import '${c.imports}';\n`, { filePath: c.file });
    const reports = (result?.messages ?? [])
      .filter((m) => m.fatal || m.ruleId?.startsWith('import-x/'))
      .map((m) => `${m.ruleId?.replace('import-x/', '') ?? 'fatal'}: ${m.message}`);
    importRuleReports.set(c, reports);
  }
}, 120_000);

describe('import rules of the interface', () => {
  it.each(forbidden)('$file may not import $imports ($rule)', (c) => {
    const reports = importRuleReports.get(c) ?? [];
    expect(reports.length).toBeGreaterThan(0);
    for (const report of reports) expect(report).toMatch(new RegExp(`^${c.rule}: `));
  });

  it.each(allowed)('$file may import $imports', (c) => {
    expect(importRuleReports.get(c)).toEqual([]);
  });
});
