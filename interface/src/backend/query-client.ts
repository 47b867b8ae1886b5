// The one query cache of the interface, created before anything renders.
import { QueryClient } from '@tanstack/react-query';

/** A cached result younger than this is served without asking the backend again. */
export const STALE_TIME_MS = 300_000;

export function createQueryClient(): QueryClient {
  return new QueryClient({
    defaultOptions: {
      queries: {
        staleTime: STALE_TIME_MS,
        // Returning to the window does not refetch (the notification queries opt back in).
        refetchOnWindowFocus: false,
        retry: 1,
        // The first attempt runs even when the device says it is offline; a retry waits for
        // the connection to come back.
        networkMode: 'offlineFirst',
      },
    },
  });
}

export const queryClient = createQueryClient();
