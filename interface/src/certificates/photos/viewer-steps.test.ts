import { describe, expect, it } from 'vitest';
import { stepIndex, swipeStep, viewerStep } from './viewer-steps';

describe('viewerStep', () => {
  it.each([
    ['Escape', 'close'],
    ['ArrowLeft', -1],
    ['ArrowRight', 1],
    ['ArrowUp', 0],
    ['Enter', 0],
    [' ', 0],
    ['escape', 0],
    ['', 0],
  ])('%j → %s', (key, expected) => {
    expect(viewerStep(key)).toBe(expected);
  });
});

describe('swipeStep', () => {
  it.each([
    [300, 239, 1], // 61 px to the left: next
    [300, 240, 0], // exactly 60 px is not more than 60
    [300, 361, -1], // 61 px to the right: previous
    [300, 360, 0],
    [300, 300, 0],
    [0, -500, 1],
    [Number.NaN, 10, 0],
    [0, Number.POSITIVE_INFINITY, 0],
  ])('from %d to %d → %d', (startX, endX, expected) => {
    expect(swipeStep(startX, endX)).toBe(expected);
  });
});

describe('stepIndex', () => {
  it.each([
    [0, -1, 3, 0], // no wrap-around at the start
    [2, 1, 3, 2], // nor at the end
    [1, 1, 3, 2],
    [1, -1, 3, 0],
    [0, 1, 1, 0],
    [0, 1, 0, 0],
  ])('%d stepping %d among %d → %d', (index, step, count, expected) => {
    expect(stepIndex(index, step as -1 | 0 | 1, count)).toBe(expected);
  });
});
