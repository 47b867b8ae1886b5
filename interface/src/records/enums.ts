// The closed value sets that records carry, each as a list (for pickers and validation) and,
// where screens show them, the label of each value.

export const countryCodes = ['GB', 'IE', 'AU', 'US'] as const;
export type CountryCode = (typeof countryCodes)[number];

export const userRoles = ['tradesman', 'landlord', 'pm'] as const;
export type UserRole = (typeof userRoles)[number];
export const userRoleLabels: Readonly<Record<UserRole, string>> = {
  tradesman: 'Tradesman / Engineer',
  landlord: 'Landlord / Property Owner',
  pm: 'Project Manager / Surveyor',
};

export const propertyTypes = ['house', 'flat', 'bungalow', 'hmo', 'commercial', 'other'] as const;
export type PropertyType = (typeof propertyTypes)[number];
export const propertyTypeLabels: Readonly<Record<PropertyType, string>> = {
  house: 'House',
  flat: 'Flat',
  bungalow: 'Bungalow',
  hmo: 'HMO',
  commercial: 'Commercial',
  other: 'Other',
};

export const certificateStatuses = ['valid', 'expiring', 'expired', 'no_expiry'] as const;
export type CertificateStatus = (typeof certificateStatuses)[number];
/** Labels in certificate lists. */
export const certificateStatusLabels: Readonly<Record<CertificateStatus, string>> = {
  valid: 'Valid',
  expiring: 'Expiring',
  expired: 'Expired',
  no_expiry: 'No expiry',
};
/** Labels on the certificate detail screen and the shared page. */
export const certificateStatusDetailLabels: Readonly<Record<CertificateStatus, string>> = {
  valid: 'Valid',
  expiring: 'Expiring soon',
  expired: 'Expired',
  no_expiry: 'No expiry',
};

export const inviteRoles = ['owner', 'tradesman'] as const;
export type InviteRole = (typeof inviteRoles)[number];

export const inviteStatuses = ['pending', 'accepted', 'declined'] as const;
export type InviteStatus = (typeof inviteStatuses)[number];

export const joinRequestStatuses = ['pending', 'approved', 'rejected'] as const;
export type JoinRequestStatus = (typeof joinRequestStatuses)[number];

export const referralStatuses = ['pending', 'qualified', 'rewarded', 'rejected'] as const;
export type ReferralStatus = (typeof referralStatuses)[number];
export const referralStatusLabels: Readonly<Record<ReferralStatus, string>> = {
  pending: 'Pending',
  qualified: 'Qualified',
  rewarded: 'Rewarded',
  rejected: 'Rejected',
};

export const jobStatuses = ['draft', 'scheduled', 'in_progress', 'completed', 'cancelled'] as const;
export type JobStatus = (typeof jobStatuses)[number];
export const jobStatusLabels: Readonly<Record<JobStatus, string>> = {
  draft: 'Draft',
  scheduled: 'Scheduled',
  in_progress: 'In Progress',
  completed: 'Completed',
  cancelled: 'Cancelled',
};

export const recurrenceRules = ['MONTHLY', 'QUARTERLY', 'ANNUALLY'] as const;
export type RecurrenceRule = (typeof recurrenceRules)[number];
export const recurrenceRuleLabels: Readonly<Record<RecurrenceRule, string>> = {
  MONTHLY: 'Monthly',
  QUARTERLY: 'Quarterly',
  ANNUALLY: 'Annually',
};

export const quoteStatuses = ['draft', 'sent', 'accepted', 'rejected', 'expired'] as const;
export type QuoteStatus = (typeof quoteStatuses)[number];
export const quoteStatusLabels: Readonly<Record<QuoteStatus, string>> = {
  draft: 'Draft',
  sent: 'Sent',
  accepted: 'Accepted',
  rejected: 'Rejected',
  expired: 'Expired',
};

export const invoiceStatuses = [
  'draft',
  'sent',
  'paid',
  'partially_paid',
  'overdue',
  'cancelled',
  'void',
] as const;
export type InvoiceStatus = (typeof invoiceStatuses)[number];
export const invoiceStatusLabels: Readonly<Record<InvoiceStatus, string>> = {
  draft: 'Draft',
  sent: 'Sent',
  paid: 'Paid',
  partially_paid: 'Partial',
  overdue: 'Overdue',
  cancelled: 'Cancelled',
  void: 'Void',
};

export const accountingSyncStatuses = ['pending', 'synced', 'failed', 'payment_updated'] as const;
export type AccountingSyncStatus = (typeof accountingSyncStatuses)[number];

/**
 * The label of a value of an enumeration, or the value itself when a row carries one the
 * program does not know (screens show such values raw rather than failing).
 */
export function enumLabel<V extends string>(
  labels: Readonly<Record<V, string>>,
  value: string,
): string {
  return Object.hasOwn(labels, value) ? labels[value as V] : value;
}
