// @vitest-environment jsdom
import { QueryClientProvider, type QueryClient } from '@tanstack/react-query';
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { signUpUser } from '../../server/integration/harness/backend';
import { addClient } from '../src/backend/clients/clients';
import { useAddClient, useClient, useClients } from '../src/backend/clients/hooks';
import { addJob } from '../src/backend/jobs/jobs';
import { createQueryClient } from '../src/backend/query-client';
import { invalidateAfterQuoteCreate } from '../src/backend/query-invalidation';
import { queryKeys } from '../src/backend/query-keys';
import { useAddQuote, useQuotesForJob } from '../src/backend/quotes/hooks';
import { addQuote } from '../src/backend/quotes/quotes';
import type { Quote } from '../src/records/quote';
import { SessionScopeProvider, type SessionScope } from '../src/backend/session-scope';
import { signedInUser, type TestUser } from './accounts';
import { requestsTo } from './network';

let user: TestUser;
let clientId: string;

beforeAll(async () => {
  user = await signedInUser();
  clientId = await addClient({ createdByUid: user.uid, name: 'Two Panels Ltd' });
});

/** The cache and the signed-in scope, as the application's providers hand them down. */
function withCache(queryClient: QueryClient, scope: SessionScope = {}) {
  return ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={queryClient}>
      <SessionScopeProvider {...scope}>{children}</SessionScopeProvider>
    </QueryClientProvider>
  );
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 50));

async function newJob(title: string): Promise<string> {
  return addJob({ createdByUid: user.uid, clientId, title, status: 'draft' });
}

describe('read hooks', () => {
  it('serves two panels showing the same client from one request', async () => {
    const before = requestsTo('GET', '/rest/v1/clients').length;
    const { result } = renderHook(() => [useClient(clientId), useClient(clientId)] as const, {
      wrapper: withCache(createQueryClient()),
    });
    await waitFor(() =>
      expect(result.current[0].isSuccess && result.current[1].isSuccess).toBe(true),
    );
    expect(result.current[0].data?.name).toBe('Two Panels Ltd');
    expect(result.current[1].data).toBe(result.current[0].data);
    expect(requestsTo('GET', '/rest/v1/clients').length - before).toBe(1);
  });

  it('stays idle without an id and reports no error', async () => {
    const before = requestsTo('GET', '/rest/v1/clients').length;
    const { result } = renderHook(() => useClient(undefined), {
      wrapper: withCache(createQueryClient()),
    });
    await settle();
    expect(result.current).toMatchObject({ fetchStatus: 'idle', error: null, data: undefined });
    expect(requestsTo('GET', '/rest/v1/clients').length).toBe(before);
  });

  it('leaves a user’s list idle while nobody is signed in', async () => {
    const before = requestsTo('GET', '/rest/v1/clients').length;
    const { result } = renderHook(() => useClients(), { wrapper: withCache(createQueryClient()) });
    await settle();
    expect(result.current).toMatchObject({ fetchStatus: 'idle', error: null, data: undefined });
    expect(requestsTo('GET', '/rest/v1/clients').length).toBe(before);
  });

  it('reads the signed-in user’s list under their id and organisation', async () => {
    const queryClient = createQueryClient();
    const { result } = renderHook(() => useClients(), {
      wrapper: withCache(queryClient, { uid: user.uid }),
    });
    await waitFor(() => expect(result.current.isSuccess).toBe(true));
    expect(result.current.data?.map((client) => client.id)).toContain(clientId);
    expect(queryClient.getQueryData(queryKeys.clients(user.uid, ''))).toBe(result.current.data);
  });

  it('refetches a job’s quote list on screen after a quote is created for the job', async () => {
    const jobId = await newJob('Quoted job');
    const queryClient = createQueryClient();
    const { result } = renderHook(() => useQuotesForJob(jobId), {
      wrapper: withCache(queryClient),
    });
    await waitFor(() => expect(result.current.data).toEqual([]));

    const quoteId = await addQuote({ createdByUid: user.uid, clientId, jobId, items: [] });
    await invalidateAfterQuoteCreate(queryClient);
    await waitFor(() => expect(result.current.data?.map((quote) => quote.id)).toEqual([quoteId]));
  });
});

describe('mutation hooks', () => {
  it('settle once the job’s quote list on screen holds the new quote', async () => {
    const jobId = await newJob('Quoted through the hook');
    const queryClient = createQueryClient();
    const { result } = renderHook(() => ({ list: useQuotesForJob(jobId), add: useAddQuote() }), {
      wrapper: withCache(queryClient),
    });
    await waitFor(() => expect(result.current.list.data).toEqual([]));

    let quoteId = '';
    await act(async () => {
      quoteId = await result.current.add.mutateAsync([
        { createdByUid: user.uid, clientId, jobId, items: [] },
      ]);
    });
    const cached = queryClient.getQueryData<Quote[]>(queryKeys.quotesForJob(jobId));
    expect(cached?.map((quote) => quote.id)).toEqual([quoteId]);
  });

  it('report a refused write as the error and refresh nothing', async () => {
    const stranger = await signUpUser('tradesman', 'Stranger');
    const queryClient = createQueryClient();
    const { result } = renderHook(() => ({ list: useClients(), add: useAddClient() }), {
      wrapper: withCache(queryClient, { uid: user.uid }),
    });
    await waitFor(() => expect(result.current.list.isSuccess).toBe(true));
    const reads = requestsTo('GET', '/rest/v1/clients').length;

    let failure: unknown;
    await act(async () => {
      // A client recorded as made by someone else: the backend refuses it.
      failure = await result.current.add
        .mutateAsync([{ createdByUid: stranger.uid, name: 'Forged Ltd' }])
        .catch((error: unknown) => error);
    });
    expect(failure).toMatchObject({ code: '42501' });
    await waitFor(() => expect(result.current.add.error).toBe(failure));
    expect(requestsTo('GET', '/rest/v1/clients').length).toBe(reads);
    expect(queryClient.getQueryState(queryKeys.clients(user.uid, ''))?.isInvalidated).toBe(false);
  });
});
