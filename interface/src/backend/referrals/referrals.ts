// Referral codes and referrals. Loaded on demand: sign-up and the referral card need it only
// when a referral is involved. A referral qualifies in the backend, when the referred user's
// first certificate is stored.
import { toReferral, toReferralCode } from '../../records/converters';
import type { Referral, ReferralCode } from '../../records/referral';
import { backend } from '../backend-client';
import { callProcedure, readOptionalRow, readRows, write } from '../common/backend-calls';
import { generateReferralCode } from './referral-code';
import { getUserNames } from '../users/users';

const codeAttempts = 3;
const uniqueViolation = '23505';

export interface ReferralLookup {
  valid: boolean;
  referrerName?: string;
  referrerUid?: string;
}

export interface ReferralStats {
  total: number;
  pending: number;
  qualified: number;
  rewarded: number;
}

/** A referral with the referred user's name; absent when that user's row is gone. */
export type ReferralWithName = Referral & { referredName?: string };

/** The user's code, made on first use; a code already taken by someone else is made again. */
export async function getOrCreateReferralCode(
  uid: string,
  name?: string,
  signal?: AbortSignal,
): Promise<ReferralCode> {
  const existing = await readOptionalRow(
    backend.from('referral_codes').select('*').eq('user_id', uid),
    signal,
  );
  if (existing) return toReferralCode(existing);
  for (let attempt = 0; attempt < codeAttempts; attempt += 1) {
    const { data, error } = await backend
      .from('referral_codes')
      .insert({ user_id: uid, code: generateReferralCode(name) })
      .select('*')
      .single();
    if (!error) return toReferralCode(data as Record<string, unknown>);
    if (error.code !== uniqueViolation) throw error;
  }
  throw new Error(`Failed to generate a unique referral code after ${codeAttempts} attempts`);
}

/**
 * Who owns a code, for the sign-up banner. The backend answers for the exact code only, so
 * codes cannot be listed; any failure reads as an unknown code.
 */
export async function lookupReferralCode(
  code: string,
  signal?: AbortSignal,
): Promise<ReferralLookup> {
  let owners: { referrer_uid: string; referrer_name: string | null }[] | null;
  try {
    owners = await callProcedure(
      'lookup_referral_code',
      { p_code: code.trim().toUpperCase() },
      signal,
    );
  } catch (error) {
    // A lookup its caller stopped has no answer, not a negative one.
    if (signal?.aborted) throw error;
    return { valid: false };
  }
  const owner = owners?.[0];
  if (!owner) return { valid: false };
  return {
    valid: true,
    referrerName: owner.referrer_name || 'a Dovrane user',
    referrerUid: owner.referrer_uid,
  };
}

export function createReferral(
  referrerUid: string,
  referredUid: string,
  code: string,
): Promise<void> {
  return write(
    backend
      .from('referrals')
      .insert({ referrer_uid: referrerUid, referred_uid: referredUid, referral_code: code }),
  );
}

export async function getReferralStats(uid: string, signal?: AbortSignal): Promise<ReferralStats> {
  const rows = await readRows(
    backend.from('referrals').select('status').eq('referrer_uid', uid),
    signal,
  );
  const count = (status: string) => rows.filter((row) => row['status'] === status).length;
  return {
    total: rows.length,
    pending: count('pending'),
    qualified: count('qualified'),
    rewarded: count('rewarded'),
  };
}

/** The user's referrals, newest first, each with the referred user's display name. */
export async function getMyReferrals(
  uid: string,
  signal?: AbortSignal,
): Promise<ReferralWithName[]> {
  const rows = await readRows(
    backend
      .from('referrals')
      .select('*')
      .eq('referrer_uid', uid)
      .order('created_at', { ascending: false }),
    signal,
  );
  const referrals = rows.map(toReferral);
  if (referrals.length === 0) return [];
  const users = await getUserNames(
    referrals.map((referral) => referral.referredUid),
    signal,
  );
  const names = new Map(users.map((user) => [user.uid, user.displayName]));
  return referrals.map((referral) => {
    if (!names.has(referral.referredUid)) return referral;
    return { ...referral, referredName: names.get(referral.referredUid) || 'Unknown' };
  });
}
