import { describe, expect, it } from 'vitest';
import { isPrintable, printableText } from './pdf-font';

describe('printable text', () => {
  it('has the measurement signs and letters the standard PDF fonts lack', () => {
    for (const character of 'ΩΔ≤≥₂−µ°²³–—’•…Łłő€') {
      expect(isPrintable(character.codePointAt(0)!), character).toBe(true);
    }
    expect(isPrintable('✓'.codePointAt(0)!)).toBe(false);
  });

  it.each([
    ['Łukasz Ω ≤ 5 MΩ', 'Łukasz Ω ≤ 5 MΩ'],
    ['Tick ✓ here', 'Tick ? here'],
    ['Smile 😀!', 'Smile ?!'],
    ['Line one\nline two', 'Line one\nline two'],
    ['Tab\there\r\n', 'Tab here\n'],
    // A letter typed with a combining accent finds the composed glyph.
    ['Cafe\u0301', 'Café'],
  ])('prints %j as %j, replacing only what the font lacks', (input, printed) => {
    expect(printableText(input)).toBe(printed);
  });
});
