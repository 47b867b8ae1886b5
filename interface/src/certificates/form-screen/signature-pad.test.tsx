import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SignaturePad } from './signature-pad';

const PNG = 'data:image/png;base64,iVBORw0KGgo=';

function fakeContext() {
  return {
    setTransform: vi.fn(),
    beginPath: vi.fn(),
    moveTo: vi.fn(),
    lineTo: vi.fn(),
    stroke: vi.fn(),
    drawImage: vi.fn(),
  } as unknown as CanvasRenderingContext2D;
}

let context: CanvasRenderingContext2D;
beforeEach(() => {
  context = fakeContext();
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(() => context as never);
  vi.spyOn(HTMLCanvasElement.prototype, 'toDataURL').mockReturnValue(PNG);
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('SignaturePad', () => {
  it('draws 2 px round strokes and exports the surface when a stroke ends', () => {
    const onChange = vi.fn();
    render(<SignaturePad value="" onChange={onChange} labelId="label" invalid={false} />);
    expect(screen.getByText('Draw signature above')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Clear' })).toBeNull();
    expect(context.lineWidth).toBe(2);
    expect(context.lineCap).toBe('round');
    expect(context.lineJoin).toBe('round');

    const pad = screen.getByTestId('signature-pad');
    fireEvent.pointerDown(pad, { isPrimary: true, pointerId: 1, clientX: 5, clientY: 5 });
    fireEvent.pointerMove(pad, { isPrimary: true, pointerId: 1, clientX: 40, clientY: 30 });
    expect(onChange).not.toHaveBeenCalled();
    fireEvent.pointerUp(pad, { isPrimary: true, pointerId: 1 });
    expect(context.stroke).toHaveBeenCalled();
    expect(onChange).toHaveBeenCalledWith(PNG);
    expect(screen.getByText('Signature captured')).toBeTruthy();
  });

  it('exports nothing for a tap without movement', () => {
    const onChange = vi.fn();
    render(<SignaturePad value="" onChange={onChange} labelId="label" invalid={false} />);
    const pad = screen.getByTestId('signature-pad');
    fireEvent.pointerDown(pad, { isPrimary: true, pointerId: 1 });
    fireEvent.pointerUp(pad, { isPrimary: true, pointerId: 1 });
    expect(onChange).not.toHaveBeenCalled();
  });

  it('shows a stored signature as captured and clears it to ""', () => {
    const onChange = vi.fn();
    render(<SignaturePad value={PNG} onChange={onChange} labelId="label" invalid={false} />);
    expect(screen.getByText('Signature captured')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
    expect(onChange).toHaveBeenCalledWith('');
  });
});
