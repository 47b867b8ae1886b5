// Built from Liberation Sans at build time by tools/pdf-font (a Vite plugin); base64 faces.
declare module 'virtual:pdf-font-subset' {
  export const regular: string;
  export const bold: string;
  export const italic: string;
  /** Covered code points as "32-126,160-383,…". */
  export const coveredRanges: string;
}
