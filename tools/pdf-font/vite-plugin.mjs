// Gives the interface the PDF font subset as the module "virtual:pdf-font-subset": the three
// faces as base64 text and the covered code points as ranges. Only the lazily loaded PDF code
// imports it, so the fonts never weigh on the first page load.
// Every build, test run and dev-server start checks the inputs again: a schema edit that adds
// a character rebuilds the subset then.
import { ensureFontSubset } from './font-subset.mjs';

const moduleId = 'virtual:pdf-font-subset';
const resolvedId = `\0${moduleId}`;

/** "32-126,160-383": sorted code points folded into ranges. */
export function toRanges(codePoints) {
  const ranges = [];
  for (const point of codePoints) {
    const last = ranges.at(-1);
    if (last && point === last[1] + 1) last[1] = point;
    else ranges.push([point, point]);
  }
  return ranges.map(([from, to]) => (from === to ? `${from}` : `${from}-${to}`)).join(',');
}

export function pdfFontSubset() {
  return {
    name: 'dovrane-pdf-font-subset',
    resolveId(id) {
      return id === moduleId ? resolvedId : undefined;
    },
    load(id) {
      if (id !== resolvedId) return undefined;
      const { faces, covered } = ensureFontSubset();
      return [
        `export const regular = ${JSON.stringify(faces.regular.toString('base64'))};`,
        `export const bold = ${JSON.stringify(faces.bold.toString('base64'))};`,
        `export const italic = ${JSON.stringify(faces.italic.toString('base64'))};`,
        `export const coveredRanges = ${JSON.stringify(toRanges(covered))};`,
      ].join('\n');
    },
  };
}
