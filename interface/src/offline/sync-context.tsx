import { useQueryClient } from '@tanstack/react-query';
import {
  createContext,
  useContext,
  useEffect,
  useMemo,
  useState,
  useSyncExternalStore,
  type ReactNode,
} from 'react';
import {
  invalidateAfterCertificateChange,
  invalidateAfterInvoiceCreate,
  invalidateAfterQuoteCreate,
} from '../backend/query-invalidation';
import { isDeviceOnline, onConnectionChange } from './connection';
import type { SyncManager, SyncStatus } from './sync-engine';

// Hands the sync manager's state and actions, and the device's connection flag, to every screen.

export interface SyncContextValue {
  isOffline: boolean;
  syncState: SyncStatus;
  triggerSync: () => void;
  clearError: () => void;
  clearAllPending: () => Promise<void>;
  refreshPendingCount: () => Promise<void>;
  /** Tells the sync manager who is signed in (nobody: null); only their work is handled. */
  setAccount: (uid: string | null) => void;
}

const idleState: SyncStatus = { status: 'idle', pendingCount: 0 };

const SyncContext = createContext<SyncContextValue>({
  isOffline: false,
  syncState: idleState,
  triggerSync: () => undefined,
  clearError: () => undefined,
  clearAllPending: async () => undefined,
  refreshPendingCount: async () => undefined,
  setAccount: () => undefined,
});

export function useSync(): SyncContextValue {
  return useContext(SyncContext);
}

function loadSyncManager(): Promise<SyncManager> {
  return import('./sync-manager').then((module) => module.syncManager);
}

export interface SyncProviderProps {
  children: ReactNode;
  /** Where the manager comes from; the running interface loads its one instance. */
  loadManager?: () => Promise<SyncManager>;
}

export function SyncProvider({ children, loadManager = loadSyncManager }: SyncProviderProps) {
  const queryClient = useQueryClient();
  const isOffline = !useSyncExternalStore(onConnectionChange, isDeviceOnline);
  const [syncState, setSyncState] = useState<SyncStatus>(idleState);
  const [manager, setManager] = useState<SyncManager | null>(null);
  // Unknown until the authentication state says; then also passed on to a manager that loads later.
  const [account, setAccount] = useState<string | null | undefined>(undefined);

  useEffect(() => {
    if (account !== undefined) manager?.setAccount(account);
  }, [manager, account]);

  useEffect(() => {
    let stopped = false;
    let stop: (() => void) | undefined;
    void loadManager().then((loaded) => {
      if (stopped) return;
      setManager(loaded);
      let previous = loaded.getState().status;
      const unsubscribe = loaded.subscribe((state) => {
        // Lists then show the documents a drain just created and the PDFs and photos it just
        // uploaded; a drain that failed changed nothing.
        if (previous === 'syncing' && state.status === 'idle') {
          void invalidateAfterQuoteCreate(queryClient);
          void invalidateAfterInvoiceCreate(queryClient);
          void invalidateAfterCertificateChange(queryClient);
        }
        previous = state.status;
        setSyncState(state);
      });
      const stopAutoSync = loaded.startAutoSync();
      stop = () => {
        unsubscribe();
        stopAutoSync();
      };
    });
    return () => {
      stopped = true;
      stop?.();
    };
  }, [loadManager, queryClient]);

  const value = useMemo<SyncContextValue>(
    () => ({
      isOffline,
      syncState,
      triggerSync: () => manager?.triggerSync(),
      clearError: () => manager?.clearError(),
      clearAllPending: async () => manager?.clearAllPending(),
      refreshPendingCount: async () => manager?.refreshPendingCount(),
      setAccount,
    }),
    [isOffline, syncState, manager],
  );

  return <SyncContext.Provider value={value}>{children}</SyncContext.Provider>;
}
