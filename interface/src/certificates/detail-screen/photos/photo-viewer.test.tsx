import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { PhotoViewer, type ViewerPhoto } from './photo-viewer';

afterEach(cleanup);

const three: ViewerPhoto[] = [
  { key: 'a', src: 'blob:a' },
  { key: 'b', src: 'blob:b' },
  { key: 'c', src: 'blob:c' },
];

function open(photos: ViewerPhoto[] = three, startIndex = 0) {
  const onClose = vi.fn();
  render(<PhotoViewer photos={photos} startIndex={startIndex} onClose={onClose} />);
  return onClose;
}

const shown = () => screen.getByRole('img');
const button = (name: string) => screen.queryByRole('button', { name });
const backdrop = () => screen.getByRole('dialog');

function swipe(fromX: number, toX: number) {
  fireEvent.touchStart(shown(), { changedTouches: [{ clientX: fromX, clientY: 100 }] });
  fireEvent.touchEnd(shown(), { changedTouches: [{ clientX: toX, clientY: 100 }] });
}

describe('PhotoViewer', () => {
  it('shows the photo it opened at, with its alternative text and position', () => {
    open(three, 1);
    expect(shown()).toHaveProperty('src', 'blob:b');
    expect(shown().getAttribute('alt')).toBe('Photo 2 of 3');
    expect(screen.getByText('2 / 3')).toBeTruthy();
  });

  it('offers Previous and Next only where there is a photo that way', () => {
    open(three, 0);
    expect(button('Previous photo')).toBeNull();
    expect(button('Next photo')).not.toBeNull();
    fireEvent.click(button('Next photo')!);
    expect(button('Previous photo')).not.toBeNull();
    expect(button('Next photo')).not.toBeNull();
    fireEvent.click(button('Next photo')!);
    expect(shown().getAttribute('alt')).toBe('Photo 3 of 3');
    expect(button('Next photo')).toBeNull();
    expect(button('Previous photo')).not.toBeNull();
  });

  it('shows one photo without arrows or position', () => {
    open([{ key: 'only', src: 'blob:only' }]);
    expect(shown().getAttribute('alt')).toBe('Photo 1 of 1');
    expect(button('Previous photo')).toBeNull();
    expect(button('Next photo')).toBeNull();
    expect(screen.queryByText('1 / 1')).toBeNull();
    expect(button('Close')).not.toBeNull();
  });

  it('steps with the arrow keys without wrapping, and Escape closes', () => {
    const onClose = open(three, 0);
    fireEvent.keyDown(document, { key: 'ArrowLeft' });
    expect(shown().getAttribute('alt')).toBe('Photo 1 of 3');
    fireEvent.keyDown(document, { key: 'ArrowRight' });
    fireEvent.keyDown(document, { key: 'ArrowRight' });
    fireEvent.keyDown(document, { key: 'ArrowRight' });
    expect(shown().getAttribute('alt')).toBe('Photo 3 of 3');
    fireEvent.keyDown(document, { key: 'ArrowLeft' });
    expect(shown().getAttribute('alt')).toBe('Photo 2 of 3');
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it.each([
    { name: 'left by more than 60 px shows the next', from: 300, to: 239, alt: 'Photo 3 of 3' },
    {
      name: 'right by more than 60 px shows the previous',
      from: 100,
      to: 161,
      alt: 'Photo 1 of 3',
    },
    { name: 'exactly 60 px changes nothing', from: 300, to: 240, alt: 'Photo 2 of 3' },
    { name: 'a short move changes nothing', from: 100, to: 130, alt: 'Photo 2 of 3' },
  ])('a swipe $name', ({ from, to, alt }) => {
    open(three, 1);
    swipe(from, to);
    expect(shown().getAttribute('alt')).toBe(alt);
  });

  it('closes on the backdrop, not on the photo or the arrows', () => {
    const onClose = open(three, 1);
    fireEvent.click(shown());
    fireEvent.click(button('Next photo')!);
    fireEvent.click(button('Previous photo')!);
    fireEvent.click(screen.getByText('2 / 3'));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(backdrop());
    expect(onClose).toHaveBeenCalledTimes(1);
    fireEvent.click(button('Close')!);
    expect(onClose).toHaveBeenCalledTimes(2);
  });

  it('stops the page scrolling while open and restores it afterwards', () => {
    document.body.style.overflow = 'auto';
    open();
    expect(document.body.style.overflow).toBe('hidden');
    cleanup();
    expect(document.body.style.overflow).toBe('auto');
  });

  it('shows a spinner for a photo whose address is not known yet', () => {
    open([{ key: 'a' }, { key: 'b', src: 'blob:b' }]);
    expect(screen.queryByRole('img')).toBeNull();
    expect(screen.getByRole('status', { name: 'Loading photo' })).toBeTruthy();
    fireEvent.keyDown(document, { key: 'ArrowRight' });
    expect(shown().getAttribute('alt')).toBe('Photo 2 of 2');
  });
});
