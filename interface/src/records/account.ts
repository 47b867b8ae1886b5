import type { CountryCode, JoinRequestStatus, UserRole } from './enums';
import {
  copied,
  list,
  optional,
  optionalList,
  optionalPlainTimestamp,
  optionalTimestamp,
  plainTimestamp,
  timestamp,
  withDefault,
  type Field,
  type FieldTable,
} from './field-table';
import { toDate } from './dates';

/** The engineer's registration details kept on the profile and printed on certificates. */
export interface EngineerProfile {
  engineerName?: string;
  gasSafeRegNumber?: string;
  gasSafeIdNumber?: string;
  companyName?: string;
  companyAddress?: string;
  companyPhone?: string;
  engineerId?: string;
  competentPersonScheme?: string;
  schemeMembershipNumber?: string;
  oftecRegNumber?: string;
}

export interface UserProfile {
  uid: string;
  email: string;
  displayName: string;
  role: UserRole;
  country?: CountryCode;
  company?: string;
  phone?: string;
  orgId?: string;
  /** Trade keys of the user's country; absent rather than empty. */
  trades?: string[];
  engineerProfile?: EngineerProfile;
  isAdmin: boolean;
  calendarToken?: string;
  lastLoginAt?: Date;
  createdAt: Date;
}

/** The profile as its columns hold it: the display name may be missing there. */
export type UserProfileColumns = Omit<UserProfile, 'displayName'> & { displayName?: string };

// A profile row without a creation time belongs to a user who has just signed up.
const createdNowWhenMissing: Field<Date> = {
  ...timestamp('created_at'),
  read: (value) => (value === null || value === undefined ? new Date() : toDate(value)),
};

export const userProfileFields: FieldTable<UserProfileColumns> = {
  uid: copied('uid'),
  email: copied('email'),
  displayName: optional('display_name'),
  role: copied('role'),
  country: optional('country'),
  company: optional('company'),
  phone: optional('phone'),
  orgId: optional('org_id'),
  trades: optionalList('trades'),
  engineerProfile: optional('engineer_profile'),
  isAdmin: withDefault('is_admin', false),
  calendarToken: optional('calendar_token'),
  lastLoginAt: optionalTimestamp('last_login_at'),
  createdAt: createdNowWhenMissing,
};

export interface Organisation {
  id: string;
  name: string;
  logoUrl?: string;
  logoPath?: string;
  phone?: string;
  email?: string;
  website?: string;
  address?: string;
  /** The organisation's owner. */
  createdByUid: string;
  memberUids: string[];
  createdAt: Date;
  updatedAt: Date;
}

export const organisationFields: FieldTable<Organisation> = {
  id: copied('id'),
  name: copied('name'),
  logoUrl: optional('logo_url'),
  logoPath: optional('logo_path'),
  phone: optional('phone'),
  email: optional('email'),
  website: optional('website'),
  address: optional('address'),
  createdByUid: copied('created_by_uid'),
  memberUids: list('member_uids'),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};

export interface OrgJoinRequest {
  id: string;
  orgId: string;
  userId: string;
  userName?: string;
  userEmail?: string;
  status: JoinRequestStatus;
  createdAt: Date;
  respondedAt?: Date;
}

export const orgJoinRequestFields: FieldTable<OrgJoinRequest> = {
  id: copied('id'),
  orgId: copied('org_id'),
  userId: copied('user_id'),
  userName: optional('user_name'),
  userEmail: optional('user_email'),
  status: copied('status'),
  createdAt: plainTimestamp('created_at'),
  respondedAt: optionalPlainTimestamp('responded_at'),
};

export interface Notification {
  id: string;
  userId: string;
  /** The client writes only "org_join_request"; the backend writes other types. */
  type: string;
  title: string;
  body?: string;
  /** An in-app route such as "/account". */
  link?: string;
  read: boolean;
  createdAt: Date;
}

export const notificationFields: FieldTable<Notification> = {
  id: copied('id'),
  userId: copied('user_id'),
  type: copied('type'),
  title: copied('title'),
  body: optional('body'),
  link: optional('link'),
  read: copied('read'),
  createdAt: plainTimestamp('created_at'),
};
