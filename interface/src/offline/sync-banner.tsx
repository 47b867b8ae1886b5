import { X } from 'lucide-react';
import './sync-banner.css';
import { isNetworkErrorText, NETWORK_ERROR_MESSAGE } from './error-utils';
import { useSync } from './sync-context';

// The bar above every screen that tells how pending work is doing.

export const CLEAR_PENDING_QUESTION =
  'Clear stuck sync items? Certificates are already saved but attached files will need re-uploading. Pending quotes and invoices will be lost.';

function items(count: number, noun: string): string {
  return `${count} ${noun}${count === 1 ? '' : 's'}`;
}

/** How a drain's error reads to the user: transport failures get one plain sentence. */
function errorDetail(lastError: string): string {
  return isNetworkErrorText(lastError) ? NETWORK_ERROR_MESSAGE : lastError;
}

export function SyncBanner() {
  const { isOffline, syncState, triggerSync, clearError, clearAllPending } = useSync();
  const { status, pendingCount, lastError } = syncState;

  if (!isOffline && status === 'syncing') {
    return (
      <div className="sync-banner sync-banner-syncing" role="status">
        <span className="sync-spinner" aria-hidden="true" />
        <span>{`Syncing ${items(pendingCount, 'item')}...`}</span>
      </div>
    );
  }

  if (!isOffline && status === 'error' && pendingCount > 0) {
    const clear = () => {
      if (window.confirm(CLEAR_PENDING_QUESTION)) void clearAllPending();
    };
    return (
      <div className="sync-banner sync-banner-error" role="alert">
        <div className="sync-banner-row">
          <span>{`Sync failed for ${items(pendingCount, 'item')}.`}</span>
          <span className="sync-banner-actions">
            <button type="button" onClick={triggerSync}>
              Retry
            </button>
            <button type="button" onClick={clear}>
              Clear
            </button>
            <button type="button" aria-label="Dismiss" onClick={clearError}>
              <X aria-hidden="true" />
            </button>
          </span>
        </div>
        {lastError && <div className="sync-banner-detail">{errorDetail(lastError)}</div>}
      </div>
    );
  }

  if (isOffline) {
    const pending = pendingCount > 0 ? ` ${items(pendingCount, 'certificate')} pending sync.` : '';
    return (
      <div className="sync-banner sync-banner-offline" role="status">
        <span>{`You're offline.${pending}`}</span>
      </div>
    );
  }

  return null;
}
