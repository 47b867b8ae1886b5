import js from '@eslint/js';
import tseslint from 'typescript-eslint';
import reactHooks from 'eslint-plugin-react-hooks';
import importX from 'eslint-plugin-import-x';
import { createTypeScriptImportResolver } from 'eslint-import-resolver-typescript';

// Paths in the import rules are read from this folder, wherever eslint is started from.
const here = import.meta.dirname;

// Folders of one product area each. Their screens are composed by app/ and by nobody else.
const featureFolders = [
  'auth',
  'offline',
  'certificates',
  'clients',
  'properties',
  'work',
  'payments',
  'account',
  'admin',
  'public',
];

// A screen is a routed page: a file named `*-page.tsx` or `*-screen.tsx`. Other .tsx files of
// a feature (a trade selector, a sync banner) are shared components and may be imported.
const screenFiles = '**/*-{page,screen}.tsx';

const testOnlyFiles = ['src/testing/**', 'src/**/*.test.{ts,tsx}', 'src/**/*.test-support.ts'];

const layering = [
  {
    target: 'src/records',
    from: 'src',
    except: ['./records'],
    message: 'Records are plain data: they import nothing else of ours.',
  },
  {
    target: 'src/backend',
    from: ['app', ...featureFolders.filter((f) => f !== 'certificates')].map((f) => `src/${f}`),
    message: 'The data layer sits below the features and the app: it never imports them.',
  },
  {
    target: 'src/backend',
    from: ['src/!(backend)/**/*.tsx'],
    message: 'The data layer imports no screen or component from outside backend/.',
  },
  ...featureFolders.map((feature) => ({
    target: `src/${feature}`,
    from: featureFolders
      .filter((other) => other !== feature)
      .map((other) => `src/${other}/${screenFiles}`),
    message: "A feature never imports another feature's screens; app/ composes them.",
  })),
  {
    target: ['src/records', 'src/ui', 'src/backend', ...featureFolders.map((f) => `src/${f}`)],
    from: 'src/app',
    message: 'Only app/ itself imports from app/: it composes everything else.',
  },
  {
    target: 'src/ui',
    from: featureFolders.map((folder) => `src/${folder}`),
    message: 'Shared components import no feature.',
  },
  {
    target: 'src',
    from: testOnlyFiles,
    message: 'Product code never imports test-only code.',
  },
];

export default tseslint.config(
  { ignores: ['dist', 'node_modules', 'src/generated'] },
  js.configs.recommended,
  ...tseslint.configs.strict,
  {
    files: ['**/*.{ts,tsx}'],
    plugins: { 'react-hooks': reactHooks },
    rules: {
      ...reactHooks.configs.recommended.rules,
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
    },
  },
  {
    files: ['src/**/*.{ts,tsx}'],
    plugins: { 'import-x': importX },
    settings: {
      ...importX.flatConfigs.typescript.settings,
      'import-x/resolver-next': [
        createTypeScriptImportResolver({ project: `${here}/tsconfig.json` }),
      ],
    },
    rules: {
      // Through type-only imports too: a type shared both ways belongs in a file of its own.
      // No depth limit: following every chain of src costs a few seconds, and a long loop is
      // as much a knot as a short one.
      'import-x/no-cycle': ['error', { maxDepth: '∞', ignoreExternal: true, includeTypes: true }],
    },
  },
  {
    // Product code only: tests may reach across layers and use the test-only helpers.
    files: ['src/**/*.{ts,tsx}'],
    ignores: testOnlyFiles,
    rules: {
      'import-x/no-restricted-paths': ['error', { basePath: here, zones: layering }],
    },
  },
  {
    // Tests assert the shape of what they just built; a failed assertion says more than a guard.
    files: ['**/*.test.ts', '**/*.test.tsx'],
    rules: { '@typescript-eslint/no-non-null-assertion': 'off' },
  },
);
