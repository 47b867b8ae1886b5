// @vitest-environment node
import { QueryClient } from '@tanstack/react-query';
import { describe, expect, it } from 'vitest';
import { keyPrefixes, queryKeys, type KeyFamily } from './query-keys';

describe('queryKeys', () => {
  it.each([
    [queryKeys.properties('u1', 'o1'), ['properties', 'u1', 'o1']],
    [queryKeys.properties('u1'), ['properties', 'u1', '']],
    [queryKeys.certificates('u1', undefined), ['certificates', 'u1', '']],
    [queryKeys.invitesForProperty('p1', 'u1'), ['invitesForProperty', 'p1', 'u1']],
    [queryKeys.stripeConnection('u1', null), ['stripeConnection', 'u1', '']],
    [queryKeys.quoteTemplates(), ['quoteTemplates']],
    [queryKeys.adminCerts(), ['admin', 'certs']],
    [queryKeys.adminEntityCounts(), ['admin', 'entityCounts']],
  ])('builds %j', (key, expected) => {
    expect(key).toEqual(expected);
  });

  it('starts every key of a family with that family’s prefix, so invalidation reaches it', () => {
    for (const [family, build] of Object.entries(queryKeys)) {
      const key = (build as (...args: string[]) => readonly unknown[])('x', 'y');
      const prefix = keyPrefixes[family as KeyFamily];
      expect(key.slice(0, prefix.length)).toEqual(prefix);
    }
  });

  it('invalidating "admin","certs" leaves "admin","users" fresh', async () => {
    const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } });
    client.setQueryData(queryKeys.adminCerts(), 1);
    client.setQueryData(queryKeys.adminUsers(), 2);
    await client.invalidateQueries({ queryKey: keyPrefixes.adminCerts });
    expect(client.getQueryState(queryKeys.adminCerts())?.isInvalidated).toBe(true);
    expect(client.getQueryState(queryKeys.adminUsers())?.isInvalidated).toBe(false);
  });
});
