/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { inPagePolicy, loadBuildSettings } from '../tools/settings/build-settings.mjs';

// settings.env at the repository root is the one source of every build setting (an
// environment variable of the same name overrides it); Vite exposes them to the code as
// import.meta.env and to index.html as %NAME%.
const settings = loadBuildSettings();
for (const [name, value] of Object.entries(settings)) process.env[name] = value;
process.env.VITE_IN_PAGE_POLICY = inPagePolicy(settings);

export default defineConfig({
  plugins: [react()],
  // Absolute asset paths: every route, however deep, loads the same scripts.
  base: '/',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    rolldownOptions: {
      output: {
        // Two shared vendor modules: React itself, and every other library.
        codeSplitting: {
          groups: [
            { name: 'react-vendor', test: /node_modules[\\/](react|react-dom|scheduler)[\\/]/ },
            { name: 'vendor', test: /node_modules[\\/]/ },
          ],
        },
      },
    },
  },
  test: {
    environment: 'jsdom',
    // Time-zone tests set process.env.TZ per file, which needs one process per test file.
    pool: 'forks',
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx'],
    setupFiles: ['./vitest.setup.ts'],
  },
});
