import { ChevronLeft, ChevronRight, LoaderCircle, X } from 'lucide-react';
import { useEffect, useRef, useState, type MouseEvent } from 'react';
import { stepIndex, swipeStep, viewerStep } from '../../photos/viewer-steps';
import './photos.css';

export interface ViewerPhoto {
  /** Stable across renders: the storage path, or the pending record's id. */
  key: string;
  /** Absent while the photo's address is still being fetched. */
  src?: string;
}

export interface PhotoViewerProps {
  photos: readonly ViewerPhoto[];
  startIndex: number;
  onClose: () => void;
}

/** One photo at a time over a dark page, stepped through by buttons, arrow keys or swipes. */
export function PhotoViewer({ photos, startIndex, onClose }: PhotoViewerProps) {
  const count = photos.length;
  const [index, setIndex] = useState(() => stepIndex(startIndex, 0, count));
  const touchStartX = useRef<number | undefined>(undefined);
  // The list can shrink while open (a photo deleted elsewhere): stay on one that exists.
  const shown = stepIndex(index, 0, count);
  const photo = photos[shown];

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const step = viewerStep(event.key);
      if (step === 'close') onClose();
      else if (step !== 0) setIndex((current) => stepIndex(current, step, count));
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [onClose, count]);

  useEffect(() => {
    const body = document.body;
    const previous = body.style.overflow;
    body.style.overflow = 'hidden';
    return () => {
      body.style.overflow = previous;
    };
  }, []);

  if (!photo) return null;

  const go = (step: -1 | 1) => (event: MouseEvent) => {
    event.stopPropagation();
    setIndex(stepIndex(shown, step, count));
  };
  const position = `${shown + 1} / ${count}`;

  return (
    <div
      className="photo-viewer"
      role="dialog"
      aria-modal="true"
      aria-label="Photo viewer"
      onClick={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
      onTouchStart={(event) => {
        touchStartX.current = event.changedTouches[0]?.clientX;
      }}
      onTouchEnd={(event) => {
        const start = touchStartX.current;
        const end = event.changedTouches[0]?.clientX;
        touchStartX.current = undefined;
        if (start === undefined || end === undefined) return;
        const step = swipeStep(start, end);
        if (step !== 0) setIndex(stepIndex(shown, step, count));
      }}
    >
      {photo.src ? (
        <img
          className="photo-viewer-image"
          src={photo.src}
          alt={`Photo ${shown + 1} of ${count}`}
          onClick={(event) => event.stopPropagation()}
        />
      ) : (
        <LoaderCircle
          className="spinner photo-viewer-spinner"
          role="status"
          aria-label="Loading photo"
        />
      )}
      <button
        type="button"
        className="photo-viewer-button photo-viewer-close"
        aria-label="Close"
        onClick={(event) => {
          event.stopPropagation();
          onClose();
        }}
      >
        <X aria-hidden="true" />
      </button>
      {count > 1 && shown > 0 && (
        <button
          type="button"
          className="photo-viewer-button photo-viewer-previous"
          aria-label="Previous photo"
          onClick={go(-1)}
        >
          <ChevronLeft aria-hidden="true" />
        </button>
      )}
      {count > 1 && shown < count - 1 && (
        <button
          type="button"
          className="photo-viewer-button photo-viewer-next"
          aria-label="Next photo"
          onClick={go(1)}
        >
          <ChevronRight aria-hidden="true" />
        </button>
      )}
      {count > 1 && <p className="photo-viewer-position">{position}</p>}
    </div>
  );
}
