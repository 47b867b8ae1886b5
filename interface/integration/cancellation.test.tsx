// @vitest-environment jsdom
// Reads stopped by their caller: the signal travels through the backend client and its fetch
// to the request itself, and the read fails with the abort rather than a backend error.
import { QueryClientProvider } from '@tanstack/react-query';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { addClient, getClient, getClientsForUser } from '../src/backend/clients/clients';
import { useClient } from '../src/backend/clients/hooks';
import { useJobsForClient } from '../src/backend/jobs/hooks';
import { getJobsForClient } from '../src/backend/jobs/jobs';
import {
  createOrganisation,
  searchOrganisationsPublic,
} from '../src/backend/organisations/organisations';
import { createQueryClient } from '../src/backend/query-client';
import { queryKeys } from '../src/backend/query-keys';
import { signedInUser, uniqueName, type TestUser } from './accounts';
import { holdRequests, sentRequests, type SentRequest } from './network';

let user: TestUser;
let orgId: string;
let clientId: string;
let releaseHeld: (() => void) | undefined;

beforeAll(async () => {
  user = await signedInUser();
  orgId = await createOrganisation(uniqueName('Cancelled Ltd'), user.uid);
  clientId = await addClient({ createdByUid: user.uid, orgId, name: 'Ada Lovelace' });
});

afterEach(() => releaseHeld?.());

/** Holds requests to one backend path back; the requests made from now on are returned. */
function holdPath(path: string): () => SentRequest[] {
  const from = sentRequests().length;
  releaseHeld = holdRequests((request) => request.url.pathname === path);
  return () =>
    sentRequests()
      .slice(from)
      .filter((request) => request.url.pathname === path);
}

const abortError = { name: 'AbortError' };

describe('a read given an abort signal', () => {
  it('fails with the abort when the signal was aborted before it started', async () => {
    const controller = new AbortController();
    controller.abort();
    await expect(getClient(clientId, controller.signal)).rejects.toMatchObject(abortError);
  });

  it.each<[string, string, number, (signal: AbortSignal) => Promise<unknown>]>([
    ['one row', '/rest/v1/clients', 1, (signal) => getClient(clientId, signal)],
    ['a list', '/rest/v1/jobs', 1, (signal) => getJobsForClient(clientId, signal)],
    [
      'both halves of a merged list',
      '/rest/v1/clients',
      2,
      (signal) => getClientsForUser(user.uid, orgId, signal),
    ],
    [
      'a procedure',
      '/rest/v1/rpc/search_organisations_public',
      1,
      (signal) => searchOrganisationsPublic('Cancelled', signal),
    ],
  ])('stops %s on its way and fails with the abort', async (_shape, path, count, read) => {
    const sent = holdPath(path);
    const controller = new AbortController();
    const result = read(controller.signal);
    await waitFor(() => expect(sent()).toHaveLength(count));

    controller.abort();
    releaseHeld?.();
    await expect(result).rejects.toMatchObject(abortError);
    expect(sent().map((request) => request.signal.aborted)).toEqual(Array(count).fill(true));
  });

  it('answers as usual while its signal is not aborted', async () => {
    const signal = new AbortController().signal;
    const clients = await getClientsForUser(user.uid, orgId, signal);
    expect(clients.map((client) => client.id)).toEqual([clientId]);
  });
});

describe('a data hook whose query is no longer wanted', () => {
  function withCache(queryClient = createQueryClient()) {
    const wrapper = ({ children }: { children: ReactNode }) => (
      <QueryClientProvider client={queryClient}>{children}</QueryClientProvider>
    );
    return { queryClient, wrapper };
  }

  it('aborts its request when the query is cancelled, and reports no error', async () => {
    const sent = holdPath('/rest/v1/clients');
    const { queryClient, wrapper } = withCache();
    const { result } = renderHook(() => useClient(clientId), { wrapper });
    await waitFor(() => expect(sent()).toHaveLength(1));

    await queryClient.cancelQueries({ queryKey: queryKeys.client(clientId) });
    expect(sent()[0]?.signal.aborted).toBe(true);
    await waitFor(() => expect(result.current.fetchStatus).toBe('idle'));
    expect(result.current.error).toBeNull();
  });

  it('aborts its request when the screen showing it goes away', async () => {
    const sent = holdPath('/rest/v1/jobs');
    const { wrapper } = withCache();
    const { unmount } = renderHook(() => useJobsForClient(clientId), { wrapper });
    await waitFor(() => expect(sent()).toHaveLength(1));

    unmount();
    await waitFor(() => expect(sent()[0]?.signal.aborted).toBe(true));
  });
});
