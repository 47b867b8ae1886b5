// Referral codes and referrals. Loaded on demand: sign-up and certificate creation need it
// only when a referral is involved.
import { toReferral, toReferralCode } from '../../records/converters';
import type { Referral, ReferralCode } from '../../records/referral';
import { backend } from '../backend-client';
import { readCount, readOptionalRow, readRows, write } from './backend-calls';
import { generateReferralCode } from './referral-code';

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
export async function getOrCreateReferralCode(uid: string, name?: string): Promise<ReferralCode> {
  const existing = await readOptionalRow(
    backend.from('referral_codes').select('*').eq('user_id', uid).maybeSingle(),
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

/** Who owns a code, for the sign-up banner; any failure reads as an unknown code. */
export async function lookupReferralCode(code: string): Promise<ReferralLookup> {
  let owner: Record<string, unknown> | null;
  try {
    owner = await readOptionalRow(
      backend
        .from('referral_codes')
        .select('user_id')
        .eq('code', code.trim().toUpperCase())
        .maybeSingle(),
    );
  } catch {
    return { valid: false };
  }
  if (!owner) return { valid: false };
  const referrerUid = String(owner['user_id']);
  return { valid: true, referrerName: await referrerDisplayName(referrerUid), referrerUid };
}

async function referrerDisplayName(uid: string): Promise<string> {
  try {
    const user = await readOptionalRow(
      backend.from('users').select('display_name').eq('uid', uid).maybeSingle(),
    );
    const name = user?.['display_name'];
    if (typeof name === 'string' && name) return name;
  } catch {
    // Someone signing up may not read other users' names; the banner still shows.
  }
  return 'a Dovrane user';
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

export async function getReferralStats(uid: string): Promise<ReferralStats> {
  const rows = await readRows(backend.from('referrals').select('status').eq('referrer_uid', uid));
  const count = (status: string) => rows.filter((row) => row['status'] === status).length;
  return {
    total: rows.length,
    pending: count('pending'),
    qualified: count('qualified'),
    rewarded: count('rewarded'),
  };
}

/** The user's referrals, newest first, each with the referred user's display name. */
export async function getMyReferrals(uid: string): Promise<ReferralWithName[]> {
  const rows = await readRows(
    backend
      .from('referrals')
      .select('*')
      .eq('referrer_uid', uid)
      .order('created_at', { ascending: false }),
  );
  const referrals = rows.map(toReferral);
  if (referrals.length === 0) return [];
  const users = await readRows(
    backend
      .from('users')
      .select('uid, display_name')
      .in(
        'uid',
        referrals.map((referral) => referral.referredUid),
      ),
  );
  const names = new Map(users.map((user) => [String(user['uid']), user['display_name']]));
  return referrals.map((referral) => {
    if (!names.has(referral.referredUid)) return referral;
    const name = names.get(referral.referredUid);
    return { ...referral, referredName: typeof name === 'string' && name ? name : 'Unknown' };
  });
}

/**
 * Qualifies the user's pending referral once their first certificate exists. Exactly one
 * certificate is required, so a later certificate never revives a referral that was rejected
 * in the meantime. Any failure ends the check silently.
 */
export async function qualifyReferralIfNeeded(uid: string): Promise<void> {
  try {
    const referral = await readOptionalRow(
      backend
        .from('referrals')
        .select('id, status')
        .eq('referred_uid', uid)
        .eq('status', 'pending')
        .maybeSingle(),
    );
    if (!referral) return;
    const certificates = await readCount(
      backend
        .from('certificates')
        .select('id', { count: 'exact', head: true })
        .eq('issued_by_uid', uid),
    );
    if (certificates !== 1) return;
    const now = new Date().toISOString();
    await write(
      backend
        .from('referrals')
        .update({ status: 'qualified', qualified_at: now, updated_at: now })
        .eq('id', String(referral['id'])),
    );
  } catch {
    // Qualification is best effort and never fails its caller.
  }
}
