import type { ReferralStatus } from './enums';
import {
  copied,
  optional,
  optionalNumeric,
  optionalPlainTimestamp,
  plainTimestamp,
  type FieldTable,
} from './field-table';

export interface ReferralCode {
  id: string;
  userId: string;
  code: string;
  createdAt: Date;
}

export const referralCodeFields: FieldTable<ReferralCode> = {
  id: copied('id'),
  userId: copied('user_id'),
  code: copied('code'),
  createdAt: plainTimestamp('created_at'),
};

export interface Referral {
  id: string;
  referrerUid: string;
  referredUid: string;
  referralCode: string;
  status: ReferralStatus;
  qualifiedAt?: Date;
  rewardedAt?: Date;
  /** Minor currency units. */
  rewardAmount?: number;
  /** ISO currency code, any case. */
  rewardCurrency?: string;
  createdAt: Date;
}

export const referralFields: FieldTable<Referral> = {
  id: copied('id'),
  referrerUid: copied('referrer_uid'),
  referredUid: copied('referred_uid'),
  referralCode: copied('referral_code'),
  status: copied('status'),
  qualifiedAt: optionalPlainTimestamp('qualified_at'),
  rewardedAt: optionalPlainTimestamp('rewarded_at'),
  rewardAmount: optionalNumeric('reward_amount'),
  rewardCurrency: optional('reward_currency'),
  createdAt: plainTimestamp('created_at'),
};
