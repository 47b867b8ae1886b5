import { useEffect, useLayoutEffect, useRef, useState, type PointerEvent } from 'react';

const PAD_HEIGHT = 160;

export interface SignaturePadProps {
  /** A PNG data URL, or "" when nothing is signed. */
  value: string;
  onChange: (value: string) => void;
  labelId: string;
  invalid: boolean;
}

/** Sizes the canvas to its displayed size times the pixel ratio so strokes stay sharp. */
function fitCanvas(canvas: HTMLCanvasElement): CanvasRenderingContext2D | null {
  const ratio = window.devicePixelRatio || 1;
  const width = canvas.clientWidth || canvas.parentElement?.clientWidth || 300;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(PAD_HEIGHT * ratio);
  const context = canvas.getContext('2d');
  if (!context) return null;
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.lineWidth = 2;
  context.lineCap = 'round';
  context.lineJoin = 'round';
  context.strokeStyle = '#000000';
  return context;
}

function drawStored(canvas: HTMLCanvasElement, context: CanvasRenderingContext2D, url: string) {
  if (!url) return;
  const image = new Image();
  image.onload = () => {
    const ratio = window.devicePixelRatio || 1;
    context.drawImage(image, 0, 0, canvas.width / ratio, canvas.height / ratio);
  };
  image.src = url;
}

/** A drawing surface for a signature; the value is the whole surface as a PNG data URL. */
export function SignaturePad({ value, onChange, labelId, invalid }: SignaturePadProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const contextRef = useRef<CanvasRenderingContext2D | null>(null);
  const strokeRef = useRef<{ active: boolean; drawn: boolean }>({ active: false, drawn: false });
  // The last value this pad knows of, so a resize can put the signature back.
  const valueRef = useRef(value);
  const [drawing, setDrawing] = useState(false);
  useLayoutEffect(() => {
    valueRef.current = value;
  }, [value]);

  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas) return undefined;
    const fit = () => {
      contextRef.current = fitCanvas(canvas);
      if (contextRef.current) drawStored(canvas, contextRef.current, valueRef.current);
    };
    fit();
    window.addEventListener('resize', fit);
    return () => window.removeEventListener('resize', fit);
  }, []);

  function point(event: PointerEvent<HTMLCanvasElement>) {
    const rect = event.currentTarget.getBoundingClientRect();
    return { x: event.clientX - rect.left, y: event.clientY - rect.top };
  }

  function start(event: PointerEvent<HTMLCanvasElement>) {
    if (!event.isPrimary) return;
    event.preventDefault();
    try {
      // Keeps the stroke going when the pointer strays outside the pad.
      event.currentTarget.setPointerCapture(event.pointerId);
    } catch {
      // A synthetic pointer cannot be captured; the stroke then ends at the pad's edge.
    }
    const { x, y } = point(event);
    strokeRef.current = { active: true, drawn: false };
    contextRef.current?.beginPath();
    contextRef.current?.moveTo(x, y);
  }

  function move(event: PointerEvent<HTMLCanvasElement>) {
    if (!strokeRef.current.active || !event.isPrimary) return;
    event.preventDefault();
    const { x, y } = point(event);
    contextRef.current?.lineTo(x, y);
    contextRef.current?.stroke();
    if (!strokeRef.current.drawn) {
      strokeRef.current.drawn = true;
      setDrawing(true);
    }
  }

  function end() {
    const stroke = strokeRef.current;
    if (!stroke.active) return;
    strokeRef.current = { active: false, drawn: false };
    const canvas = canvasRef.current;
    if (stroke.drawn && canvas) onChange(canvas.toDataURL('image/png'));
  }

  function clear() {
    const canvas = canvasRef.current;
    if (canvas) contextRef.current = fitCanvas(canvas);
    setDrawing(false);
    onChange('');
  }

  const captured = drawing || value !== '';
  return (
    <div className="signature">
      <canvas
        ref={canvasRef}
        data-testid="signature-pad"
        className={invalid ? 'signature-canvas invalid' : 'signature-canvas'}
        style={{ height: PAD_HEIGHT }}
        aria-labelledby={labelId}
        onPointerDown={start}
        onPointerMove={move}
        onPointerUp={end}
        onPointerLeave={end}
        onPointerCancel={end}
      />
      <div className="signature-status">
        <span className="muted">{captured ? 'Signature captured' : 'Draw signature above'}</span>
        {captured && (
          <button type="button" className="link-button" onClick={clear}>
            Clear
          </button>
        )}
      </div>
    </div>
  );
}
