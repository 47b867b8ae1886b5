// @vitest-environment node
import { QueryClient, QueryObserver } from '@tanstack/react-query';
import { describe, expect, it, vi } from 'vitest';
import {
  invalidateAfterCertificateChange,
  invalidateAfterCertificateCreate,
  invalidateAfterCertificatePhotoChange,
  invalidateAfterClientActivity,
  invalidateAfterClientChange,
  invalidateAfterClientCreate,
  invalidateAfterInviteCreate,
  invalidateAfterInviteResponse,
  invalidateAfterInvoiceCreate,
  invalidateAfterInvoiceDelete,
  invalidateAfterInvoiceUpdate,
  invalidateAfterJobCreate,
  invalidateAfterJobDelete,
  invalidateAfterJobPhotoChange,
  invalidateAfterJobTaskChange,
  invalidateAfterJobUpdate,
  invalidateAfterJoinRequestChange,
  invalidateAfterMembershipChange,
  invalidateAfterOrganisationUpdate,
  invalidateAfterProfileChange,
  invalidateAfterPropertyChange,
  invalidateAfterPropertyCreate,
  invalidateAfterQbSync,
  invalidateAfterQuoteCreate,
  invalidateAfterQuoteDelete,
  invalidateAfterQuoteUpdate,
  invalidateAfterShareLinkCreate,
  invalidateAfterXeroSync,
  invalidateQbConnection,
  invalidateStripeConnection,
  invalidateTemplates,
  invalidateXeroConnection,
  type InvalidationSet,
} from './query-invalidation';
import { queryKeys } from './query-keys';

// One cached entry per key the interface builds, named by the family it belongs to.
const cachedEntries: Record<string, readonly unknown[]> = {
  properties: queryKeys.properties('u1', 'o1'),
  property: queryKeys.property('p1'),
  certificates: queryKeys.certificates('u1'),
  certificate: queryKeys.certificate('c1'),
  certificatesForProperty: queryKeys.certificatesForProperty('p1'),
  pendingInvites: queryKeys.pendingInvites('a@b.test'),
  invitesForProperty: queryKeys.invitesForProperty('p1', 'u1'),
  clients: queryKeys.clients('u1', 'o1'),
  client: queryKeys.client('k1'),
  jobs: queryKeys.jobs('u1'),
  job: queryKeys.job('j1'),
  jobsForClient: queryKeys.jobsForClient('k1'),
  certificatesForJob: queryKeys.certificatesForJob('j1'),
  hasSharedCertificate: queryKeys.hasSharedCertificate('u1'),
  clientActivities: queryKeys.clientActivities('k1'),
  jobTasks: queryKeys.jobTasks('j1'),
  jobPhotos: queryKeys.jobPhotos('j1'),
  jobTemplates: queryKeys.jobTemplates(),
  quotes: queryKeys.quotes('u1', 'o1'),
  quote: queryKeys.quote('q1'),
  quotesForJob: queryKeys.quotesForJob('j1'),
  quotesForClient: queryKeys.quotesForClient('k1'),
  quoteTemplates: queryKeys.quoteTemplates(),
  invoices: queryKeys.invoices('u1'),
  invoice: queryKeys.invoice('i1'),
  invoicesForJob: queryKeys.invoicesForJob('j1'),
  invoicesForClient: queryKeys.invoicesForClient('k1'),
  invoicesForQuote: queryKeys.invoicesForQuote('q1'),
  invoiceTemplates: queryKeys.invoiceTemplates(),
  organisation: queryKeys.organisation('o1'),
  orgJoinRequests: queryKeys.orgJoinRequests('o1'),
  'admin users': queryKeys.adminUsers(),
  'admin orgs': queryKeys.adminOrgs(),
  'admin certs': queryKeys.adminCerts(),
  'admin props': queryKeys.adminProps(),
  'admin referrals': queryKeys.adminReferrals(),
  'admin weeklyStats': queryKeys.adminWeeklyStats(),
  'admin funnelStats': queryKeys.adminFunnelStats(),
  'admin entityCounts': queryKeys.adminEntityCounts(),
  referralCode: queryKeys.referralCode('u1'),
  referralStats: queryKeys.referralStats('u1'),
  referrals: queryKeys.referrals('u1'),
  portfolio: queryKeys.portfolio('u1'),
  notifications: queryKeys.notifications('u1'),
  unreadNotificationCount: queryKeys.unreadNotificationCount('u1'),
  qbConnection: queryKeys.qbConnection('u1', 'o1'),
  qbInvoiceSync: queryKeys.qbInvoiceSync('i1'),
  xeroConnection: queryKeys.xeroConnection('u1'),
  xeroInvoiceSync: queryKeys.xeroInvoiceSync('i1'),
  stripeConnection: queryKeys.stripeConnection('u1'),
};

async function staleAfter(run: InvalidationSet): Promise<string[]> {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } });
  for (const key of Object.values(cachedEntries)) client.setQueryData(key, 'cached');
  await run(client);
  return Object.entries(cachedEntries)
    .filter(([, key]) => client.getQueryState(key)?.isInvalidated)
    .map(([family]) => family)
    .sort();
}

const documentUpdate = ['quote', 'quotes', 'quotesForClient', 'quotesForJob'];
const invoiceUpdate = [
  'invoice',
  'invoices',
  'invoicesForClient',
  'invoicesForJob',
  'invoicesForQuote',
];

describe('invalidation sets', () => {
  it.each<[string, InvalidationSet, string[]]>([
    [
      'certificate create',
      invalidateAfterCertificateCreate,
      ['admin certs', 'certificates', 'certificatesForProperty', 'portfolio'],
    ],
    [
      'certificate change',
      invalidateAfterCertificateChange,
      ['admin certs', 'certificate', 'certificates', 'certificatesForProperty', 'portfolio'],
    ],
    [
      'property change',
      invalidateAfterPropertyChange,
      ['admin props', 'portfolio', 'properties', 'property'],
    ],
    [
      'invite response',
      invalidateAfterInviteResponse,
      ['invitesForProperty', 'pendingInvites', 'properties'],
    ],
    ['client create', invalidateAfterClientCreate, ['clients']],
    ['client change', invalidateAfterClientChange, ['client', 'clients']],
    ['job create', invalidateAfterJobCreate, ['jobs', 'jobsForClient']],
    ['job update', invalidateAfterJobUpdate, ['job', 'jobs', 'jobsForClient']],
    ['job delete', invalidateAfterJobDelete, ['job', 'jobs', 'jobsForClient']],
    ['quote create', invalidateAfterQuoteCreate, ['quotes', 'quotesForClient', 'quotesForJob']],
    ['quote update', invalidateAfterQuoteUpdate, documentUpdate],
    ['quote delete', invalidateAfterQuoteDelete, documentUpdate],
    [
      'invoice create',
      invalidateAfterInvoiceCreate,
      ['invoices', 'invoicesForClient', 'invoicesForJob', 'invoicesForQuote'],
    ],
    ['invoice update', invalidateAfterInvoiceUpdate, invoiceUpdate],
    ['invoice delete', invalidateAfterInvoiceDelete, invoiceUpdate],
    ['templates', invalidateTemplates, ['invoiceTemplates', 'quoteTemplates']],
    ['QuickBooks connection', invalidateQbConnection, ['qbConnection']],
    ['Xero connection', invalidateXeroConnection, ['xeroConnection']],
    ['card-payment connection', invalidateStripeConnection, ['stripeConnection']],
    ['QuickBooks sync', invalidateAfterQbSync, ['invoice', 'invoices', 'qbInvoiceSync']],
    ['Xero sync', invalidateAfterXeroSync, ['invoice', 'invoices', 'xeroInvoiceSync']],
    // Writes whose refresh this layer adds: each touches only what the write changes.
    ['certificate photo change', invalidateAfterCertificatePhotoChange, ['certificate']],
    ['share link create', invalidateAfterShareLinkCreate, ['hasSharedCertificate']],
    ['property create', invalidateAfterPropertyCreate, ['admin props', 'portfolio', 'properties']],
    ['invite create', invalidateAfterInviteCreate, ['invitesForProperty', 'pendingInvites']],
    ['client activity', invalidateAfterClientActivity, ['clientActivities']],
    ['job task change', invalidateAfterJobTaskChange, ['jobTasks']],
    ['job photo change', invalidateAfterJobPhotoChange, ['jobPhotos']],
    ['organisation update', invalidateAfterOrganisationUpdate, ['admin orgs', 'organisation']],
    [
      'membership change',
      invalidateAfterMembershipChange,
      ['admin orgs', 'admin users', 'orgJoinRequests', 'organisation'],
    ],
    ['join request change', invalidateAfterJoinRequestChange, ['orgJoinRequests']],
    ['profile change', invalidateAfterProfileChange, ['admin users']],
  ])('after %s marks exactly its families stale', async (_name, set, expected) => {
    expect(await staleAfter(set)).toEqual(expected);
  });

  it('keeps cached data in place: invalidation only marks it stale', async () => {
    const client = new QueryClient();
    client.setQueryData(queryKeys.quote('q1'), 'kept');
    await invalidateAfterQuoteUpdate(client);
    expect(client.getQueryData(queryKeys.quote('q1'))).toBe('kept');
  });

  it('refetches an entry a screen observes at once and leaves an unobserved one for later', async () => {
    const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } });
    const reads: string[] = [];
    const read = (id: string) => () => {
      reads.push(id);
      return Promise.resolve(id);
    };
    const observer = new QueryObserver(client, {
      queryKey: queryKeys.client('shown'),
      queryFn: read('shown'),
    });
    const stopObserving = observer.subscribe(() => undefined);
    await client.fetchQuery({ queryKey: queryKeys.client('hidden'), queryFn: read('hidden') });
    await vi.waitFor(() => expect(reads.sort()).toEqual(['hidden', 'shown']));

    await invalidateAfterClientChange(client);
    expect(reads.sort()).toEqual(['hidden', 'shown', 'shown']);
    expect(client.getQueryState(queryKeys.client('hidden'))?.isInvalidated).toBe(true);
    stopObserving();
  });
});
