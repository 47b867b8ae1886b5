// How the photo viewer answers keys and swipes. Neither wraps around: the caller clamps.

export type ViewerStep = -1 | 0 | 1 | 'close';

/** A swipe must cover more than this many pixels sideways to change the photo. */
export const SWIPE_THRESHOLD_PX = 60;

export function viewerStep(key: string): ViewerStep {
  switch (key) {
    case 'Escape':
      return 'close';
    case 'ArrowLeft':
      return -1;
    case 'ArrowRight':
      return 1;
    default:
      return 0;
  }
}

/** Left (the finger moving towards smaller x) shows the next photo, right the previous. */
export function swipeStep(startX: number, endX: number): -1 | 0 | 1 {
  const distance = endX - startX;
  if (!Number.isFinite(distance)) return 0;
  if (distance < -SWIPE_THRESHOLD_PX) return 1;
  if (distance > SWIPE_THRESHOLD_PX) return -1;
  return 0;
}

/** The index a step leads to among `count` photos, staying at the ends. */
export function stepIndex(index: number, step: -1 | 0 | 1, count: number): number {
  return Math.min(Math.max(index + step, 0), Math.max(count - 1, 0));
}
