import type { Factor, Session } from '@supabase/supabase-js';
import { describe, expect, test } from 'vitest';
import { assuranceLevels, sessionLacksSecondFactor } from './assurance';

function token(claims: object): string {
  const encode = (value: object) => btoa(JSON.stringify(value)).replace(/=+$/, '');
  return `${encode({ alg: 'HS256' })}.${encode(claims)}.signature`;
}

function session(aal: string | undefined, statuses: Factor['status'][]): Session {
  return {
    access_token: token(aal ? { aal, sub: 'u1' } : { sub: 'u1' }),
    user: {
      id: 'u1',
      factors: statuses.map((status, i) => ({ id: `f${i}`, factor_type: 'totp', status })),
    },
  } as unknown as Session;
}

describe('a session and its second factor', () => {
  test.each([
    ['password only, no factor', session('aal1', []), 'aal1', 'aal1', false],
    ['password only, an unverified factor', session('aal1', ['unverified']), 'aal1', 'aal1', false],
    ['password only, a verified factor', session('aal1', ['verified']), 'aal1', 'aal2', true],
    ['code given', session('aal2', ['verified']), 'aal2', 'aal2', false],
    [
      'no level in the token, a verified factor',
      session(undefined, ['verified']),
      null,
      'aal2',
      true,
    ],
  ])('%s', (_, given, current, next, lacking) => {
    expect(assuranceLevels(given)).toEqual({ currentLevel: current, nextLevel: next });
    expect(sessionLacksSecondFactor(given)).toBe(lacking);
  });
});
