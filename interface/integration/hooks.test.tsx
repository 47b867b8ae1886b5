// @vitest-environment jsdom
import { QueryClientProvider, type QueryClient } from '@tanstack/react-query';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { addClient } from '../src/backend/data/clients';
import { addJob } from '../src/backend/data/jobs';
import { addQuote } from '../src/backend/data/quotes';
import { useClient } from '../src/backend/hooks/use-clients';
import { useQuotesForJob } from '../src/backend/hooks/use-quotes';
import { invalidateAfterQuoteCreate } from '../src/backend/invalidation/invalidate-after-quote-create';
import { createQueryClient } from '../src/backend/query-client';
import { signedInUser, type TestUser } from './accounts';
import { requestsTo } from './network';

let user: TestUser;
let clientId: string;

beforeAll(async () => {
  user = await signedInUser();
  clientId = await addClient({ createdByUid: user.uid, name: 'Two Panels Ltd' });
});

function withCache(queryClient: QueryClient) {
  return ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={queryClient}>{children}</QueryClientProvider>
  );
}

describe('data hooks', () => {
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
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(result.current).toMatchObject({ fetchStatus: 'idle', error: null, data: undefined });
    expect(requestsTo('GET', '/rest/v1/clients').length).toBe(before);
  });

  it('refetches a job’s quote list on screen after a quote is created for the job', async () => {
    const jobId = await addJob({
      createdByUid: user.uid,
      clientId,
      title: 'Quoted job',
      status: 'draft',
    });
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
