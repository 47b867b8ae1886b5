// The one factory of query keys, so that every screen and every invalidation set builds the
// same arrays. Invalidation matches by prefix: ['quotes'] covers every ['quotes', uid, orgId].

/** An organisation id as keys carry it: empty text when there is none. */
function org(orgId: string | undefined | null): string {
  return orgId ?? '';
}

export const queryKeys = {
  properties: (uid: string, orgId?: string | null) => ['properties', uid, org(orgId)] as const,
  property: (id: string) => ['property', id] as const,
  certificates: (uid: string, orgId?: string | null) => ['certificates', uid, org(orgId)] as const,
  certificate: (id: string) => ['certificate', id] as const,
  certificatesForProperty: (id: string) => ['certificatesForProperty', id] as const,
  pendingInvites: (email: string) => ['pendingInvites', email] as const,
  invitesForProperty: (propertyId: string, uid: string) =>
    ['invitesForProperty', propertyId, uid] as const,
  clients: (uid: string, orgId?: string | null) => ['clients', uid, org(orgId)] as const,
  client: (id: string) => ['client', id] as const,
  jobs: (uid: string, orgId?: string | null) => ['jobs', uid, org(orgId)] as const,
  job: (id: string) => ['job', id] as const,
  jobsForClient: (id: string) => ['jobsForClient', id] as const,
  certificatesForJob: (id: string) => ['certificatesForJob', id] as const,
  hasSharedCertificate: (uid: string) => ['hasSharedCertificate', uid] as const,
  clientActivities: (clientId: string) => ['clientActivities', clientId] as const,
  jobTasks: (jobId: string) => ['jobTasks', jobId] as const,
  jobPhotos: (jobId: string) => ['jobPhotos', jobId] as const,
  jobTemplates: () => ['jobTemplates'] as const,
  quotes: (uid: string, orgId?: string | null) => ['quotes', uid, org(orgId)] as const,
  quote: (id: string) => ['quote', id] as const,
  quotesForJob: (id: string) => ['quotesForJob', id] as const,
  quotesForClient: (id: string) => ['quotesForClient', id] as const,
  quoteTemplates: () => ['quoteTemplates'] as const,
  invoices: (uid: string, orgId?: string | null) => ['invoices', uid, org(orgId)] as const,
  invoice: (id: string) => ['invoice', id] as const,
  invoicesForJob: (id: string) => ['invoicesForJob', id] as const,
  invoicesForClient: (id: string) => ['invoicesForClient', id] as const,
  invoicesForQuote: (id: string) => ['invoicesForQuote', id] as const,
  invoiceTemplates: () => ['invoiceTemplates'] as const,
  organisation: (id: string) => ['organisation', id] as const,
  orgJoinRequests: (orgId: string) => ['orgJoinRequests', orgId] as const,
  adminUsers: () => ['admin', 'users'] as const,
  adminOrgs: () => ['admin', 'orgs'] as const,
  adminCerts: () => ['admin', 'certs'] as const,
  adminProps: () => ['admin', 'props'] as const,
  adminReferrals: () => ['admin', 'referrals'] as const,
  adminWeeklyStats: () => ['admin', 'weeklyStats'] as const,
  adminFunnelStats: () => ['admin', 'funnelStats'] as const,
  adminEntityCounts: () => ['admin', 'entityCounts'] as const,
  referralCode: (uid: string) => ['referralCode', uid] as const,
  referralStats: (uid: string) => ['referralStats', uid] as const,
  referrals: (uid: string) => ['referrals', uid] as const,
  portfolio: (uid: string) => ['portfolio', uid] as const,
  notifications: (uid: string) => ['notifications', uid] as const,
  unreadNotificationCount: (uid: string) => ['unreadNotificationCount', uid] as const,
  qbConnection: (uid: string, orgId?: string | null) => ['qbConnection', uid, org(orgId)] as const,
  qbInvoiceSync: (invoiceId: string) => ['qbInvoiceSync', invoiceId] as const,
  xeroConnection: (uid: string, orgId?: string | null) =>
    ['xeroConnection', uid, org(orgId)] as const,
  xeroInvoiceSync: (invoiceId: string) => ['xeroInvoiceSync', invoiceId] as const,
  stripeConnection: (uid: string, orgId?: string | null) =>
    ['stripeConnection', uid, org(orgId)] as const,
};

type KeyFactories = typeof queryKeys;

/** A key family: the name of one of the factories above. */
export type KeyFamily = keyof KeyFactories;

/** The fixed leading elements of a key: up to its first element that varies (an id, a uid). */
type FixedHead<Key extends readonly unknown[]> = Key extends readonly [infer First, ...infer Rest]
  ? string extends First
    ? []
    : [First, ...FixedHead<Rest>]
  : [];

type PrefixOf<Family extends KeyFamily> = Readonly<FixedHead<ReturnType<KeyFactories[Family]>>>;

/**
 * The prefix that covers every key of a family, for invalidation. Its type is computed from
 * the factory's key, so a prefix that does not lead its family's keys fails to compile.
 */
export const keyPrefixes: { readonly [Family in KeyFamily]: PrefixOf<Family> } = {
  properties: ['properties'],
  property: ['property'],
  certificates: ['certificates'],
  certificate: ['certificate'],
  certificatesForProperty: ['certificatesForProperty'],
  pendingInvites: ['pendingInvites'],
  invitesForProperty: ['invitesForProperty'],
  clients: ['clients'],
  client: ['client'],
  jobs: ['jobs'],
  job: ['job'],
  jobsForClient: ['jobsForClient'],
  certificatesForJob: ['certificatesForJob'],
  hasSharedCertificate: ['hasSharedCertificate'],
  clientActivities: ['clientActivities'],
  jobTasks: ['jobTasks'],
  jobPhotos: ['jobPhotos'],
  jobTemplates: ['jobTemplates'],
  quotes: ['quotes'],
  quote: ['quote'],
  quotesForJob: ['quotesForJob'],
  quotesForClient: ['quotesForClient'],
  quoteTemplates: ['quoteTemplates'],
  invoices: ['invoices'],
  invoice: ['invoice'],
  invoicesForJob: ['invoicesForJob'],
  invoicesForClient: ['invoicesForClient'],
  invoicesForQuote: ['invoicesForQuote'],
  invoiceTemplates: ['invoiceTemplates'],
  organisation: ['organisation'],
  orgJoinRequests: ['orgJoinRequests'],
  adminUsers: ['admin', 'users'],
  adminOrgs: ['admin', 'orgs'],
  adminCerts: ['admin', 'certs'],
  adminProps: ['admin', 'props'],
  adminReferrals: ['admin', 'referrals'],
  adminWeeklyStats: ['admin', 'weeklyStats'],
  adminFunnelStats: ['admin', 'funnelStats'],
  adminEntityCounts: ['admin', 'entityCounts'],
  referralCode: ['referralCode'],
  referralStats: ['referralStats'],
  referrals: ['referrals'],
  portfolio: ['portfolio'],
  notifications: ['notifications'],
  unreadNotificationCount: ['unreadNotificationCount'],
  qbConnection: ['qbConnection'],
  qbInvoiceSync: ['qbInvoiceSync'],
  xeroConnection: ['xeroConnection'],
  xeroInvoiceSync: ['xeroInvoiceSync'],
  stripeConnection: ['stripeConnection'],
};
