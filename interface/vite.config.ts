/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { inPagePolicy, loadBuildSettings } from '../tools/settings/build-settings.mjs';
import { pdfFontSubset } from '../tools/pdf-font/vite-plugin.mjs';

// settings.env at the repository root is the one source of every build setting (an
// environment variable of the same name overrides it); Vite exposes them to the code as
// import.meta.env and to index.html as %NAME%.
const settings = loadBuildSettings();
for (const [name, value] of Object.entries(settings)) process.env[name] = value;
process.env.VITE_IN_PAGE_POLICY = inPagePolicy(settings);

// jsPDF reaches for these only in its HTML and SVG drawing, which we never use; left outside
// the build, their never-taken dynamic imports emit no chunk into the stored asset set.
const jspdfOptionalModules = new Set(['html2canvas', 'dompurify', 'canvg']);

export default defineConfig({
  plugins: [react(), pdfFontSubset()],
  // Absolute asset paths: every route, however deep, loads the same scripts.
  base: '/',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    rolldownOptions: {
      external: (source, importer) =>
        jspdfOptionalModules.has(source) &&
        importer !== undefined &&
        /node_modules[\\/]jspdf[\\/]/.test(importer),
      output: {
        // Two shared vendor modules: React itself, and every other library.
        codeSplitting: {
          groups: [
            { name: 'react-vendor', test: /node_modules[\\/](react|react-dom|scheduler)[\\/]/ },
            // The PDF fonts (plain data) in a chunk of their own beside the renderer's.
            { name: 'pdf-font', test: /virtual:pdf-font-subset/ },
            // The PDF writer is left out: it loads on demand with the renderer's own chunk, not
            // with the shared module of the first page.
            {
              name: 'vendor',
              test: /node_modules[\\/](?!(jspdf|jspdf-autotable|fflate|fast-png|iobuffer|pako)[\\/])/,
            },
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
