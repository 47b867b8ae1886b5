import type { Plugin } from 'vite';
export function toRanges(codePoints: readonly number[]): string;
export function pdfFontSubset(): Plugin;
