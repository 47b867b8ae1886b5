import { createClient } from '@supabase/supabase-js';
import { backendFetch } from './backend-fetch';
import { settings } from './settings';

// The one backend client of the interface: every table, procedure, storage, function and
// auth call goes through it, and through the native bridge with its response-head limit.

/** Where the signed-in session is kept in local storage ("sb-" + first host label + "-auth-token"). */
export const sessionStorageKey = `sb-${new URL(settings.backendUrl).hostname.split('.')[0]}-auth-token`;

export const backend = createClient(settings.backendUrl, settings.backendAnonKey, {
  db: { schema: 'dovrane' },
  global: { fetch: backendFetch },
  auth: {
    persistSession: true,
    autoRefreshToken: true,
    detectSessionInUrl: true,
    storageKey: sessionStorageKey,
    // There is only one window, so session storage needs no cross-window lock.
    lock: (_name, _acquireTimeout, operation) => operation(),
  },
});
