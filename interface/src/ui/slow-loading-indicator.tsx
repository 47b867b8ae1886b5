import { LoaderCircle, TriangleAlert } from 'lucide-react';
import { useEffect, useState } from 'react';

export interface SlowLoadingIndicatorProps {
  label?: string;
  /** Seconds before the slow-connection notice appears. */
  thresholdSeconds?: number;
  onRetry?: () => void;
}

/** A spinner that owns up, after a while, to taking longer than it should. */
export function SlowLoadingIndicator({
  label = 'Loading...',
  thresholdSeconds = 8,
  onRetry,
}: SlowLoadingIndicatorProps) {
  const [slow, setSlow] = useState(false);

  useEffect(() => {
    const timer = setTimeout(() => setSlow(true), thresholdSeconds * 1000);
    return () => clearTimeout(timer);
  }, [thresholdSeconds]);

  return (
    <div className="slow-loading" role="status">
      <LoaderCircle className="spinner" aria-hidden="true" />
      <p>{label}</p>
      {slow && (
        <div className="slow-loading-notice">
          <TriangleAlert className="icon-warning" aria-hidden="true" />
          <p className="slow-loading-heading">Taking longer than expected</p>
          <p>This could be a network issue. Check your connection and try again.</p>
          {onRetry && (
            <button type="button" className="button button-secondary" onClick={onRetry}>
              Retry
            </button>
          )}
        </div>
      )}
    </div>
  );
}
