// What each write refreshes: one named set of key families per kind of change. Invalidating a
// family marks every cached entry under its prefix stale; entries a mounted screen observes
// refetch at once, the others on their next use. Nothing is removed from the cache and nothing
// is written into it.
import type { QueryClient } from '@tanstack/react-query';
import { keyPrefixes, type KeyFamily } from './query-keys';

const invalidationSets = {
  invalidateAfterCertificateCreate: [
    'certificates',
    'certificatesForProperty',
    'adminCerts',
    'portfolio',
  ],
  invalidateAfterCertificateChange: [
    'certificates',
    'certificatesForProperty',
    'certificate',
    'adminCerts',
    'portfolio',
  ],
  invalidateAfterCertificatePhotoChange: ['certificate'],
  invalidateAfterShareLinkCreate: ['hasSharedCertificate'],
  invalidateAfterPropertyCreate: ['properties', 'adminProps', 'portfolio'],
  invalidateAfterPropertyChange: ['properties', 'property', 'adminProps', 'portfolio'],
  invalidateAfterInviteCreate: ['invitesForProperty', 'pendingInvites'],
  invalidateAfterInviteResponse: ['pendingInvites', 'properties', 'invitesForProperty'],
  invalidateAfterClientCreate: ['clients'],
  invalidateAfterClientChange: ['clients', 'client'],
  invalidateAfterClientActivity: ['clientActivities'],
  invalidateAfterJobCreate: ['jobs', 'jobsForClient'],
  invalidateAfterJobUpdate: ['jobs', 'job', 'jobsForClient'],
  invalidateAfterJobDelete: ['jobs', 'job', 'jobsForClient'],
  invalidateAfterJobTaskChange: ['jobTasks'],
  invalidateAfterJobPhotoChange: ['jobPhotos'],
  invalidateAfterQuoteCreate: ['quotes', 'quotesForJob', 'quotesForClient'],
  invalidateAfterQuoteUpdate: ['quotes', 'quote', 'quotesForJob', 'quotesForClient'],
  invalidateAfterQuoteDelete: ['quotes', 'quote', 'quotesForJob', 'quotesForClient'],
  invalidateAfterInvoiceCreate: [
    'invoices',
    'invoicesForJob',
    'invoicesForClient',
    'invoicesForQuote',
  ],
  invalidateAfterInvoiceUpdate: [
    'invoices',
    'invoice',
    'invoicesForJob',
    'invoicesForClient',
    'invoicesForQuote',
  ],
  invalidateAfterInvoiceDelete: [
    'invoices',
    'invoice',
    'invoicesForJob',
    'invoicesForClient',
    'invoicesForQuote',
  ],
  invalidateTemplates: ['quoteTemplates', 'invoiceTemplates'],
  invalidateAfterOrganisationUpdate: ['organisation', 'adminOrgs'],
  invalidateAfterMembershipChange: ['organisation', 'orgJoinRequests', 'adminOrgs', 'adminUsers'],
  invalidateAfterJoinRequestChange: ['orgJoinRequests'],
  // The profile itself lives with the signed-in session, which reloads it; only the
  // administrators' user list caches users rows.
  invalidateAfterProfileChange: ['adminUsers'],
  invalidateQbConnection: ['qbConnection'],
  invalidateXeroConnection: ['xeroConnection'],
  invalidateStripeConnection: ['stripeConnection'],
  invalidateAfterQbSync: ['qbInvoiceSync', 'invoices', 'invoice'],
  invalidateAfterXeroSync: ['xeroInvoiceSync', 'invoices', 'invoice'],
} as const satisfies Record<string, readonly KeyFamily[]>;

/** Refreshes what a screen may show after one kind of change. */
export type InvalidationSet = (queryClient: QueryClient) => Promise<void>;

function invalidationSet(name: keyof typeof invalidationSets): InvalidationSet {
  const families: readonly KeyFamily[] = invalidationSets[name];
  return async (queryClient) => {
    await Promise.all(
      families.map((family) => queryClient.invalidateQueries({ queryKey: keyPrefixes[family] })),
    );
  };
}

export const invalidateAfterCertificateCreate = invalidationSet('invalidateAfterCertificateCreate');
export const invalidateAfterCertificateChange = invalidationSet('invalidateAfterCertificateChange');
export const invalidateAfterCertificatePhotoChange = invalidationSet(
  'invalidateAfterCertificatePhotoChange',
);
export const invalidateAfterShareLinkCreate = invalidationSet('invalidateAfterShareLinkCreate');
export const invalidateAfterPropertyCreate = invalidationSet('invalidateAfterPropertyCreate');
export const invalidateAfterPropertyChange = invalidationSet('invalidateAfterPropertyChange');
export const invalidateAfterInviteCreate = invalidationSet('invalidateAfterInviteCreate');
export const invalidateAfterInviteResponse = invalidationSet('invalidateAfterInviteResponse');
export const invalidateAfterClientCreate = invalidationSet('invalidateAfterClientCreate');
export const invalidateAfterClientChange = invalidationSet('invalidateAfterClientChange');
export const invalidateAfterClientActivity = invalidationSet('invalidateAfterClientActivity');
export const invalidateAfterJobCreate = invalidationSet('invalidateAfterJobCreate');
export const invalidateAfterJobUpdate = invalidationSet('invalidateAfterJobUpdate');
export const invalidateAfterJobDelete = invalidationSet('invalidateAfterJobDelete');
export const invalidateAfterJobTaskChange = invalidationSet('invalidateAfterJobTaskChange');
export const invalidateAfterJobPhotoChange = invalidationSet('invalidateAfterJobPhotoChange');
export const invalidateAfterQuoteCreate = invalidationSet('invalidateAfterQuoteCreate');
export const invalidateAfterQuoteUpdate = invalidationSet('invalidateAfterQuoteUpdate');
export const invalidateAfterQuoteDelete = invalidationSet('invalidateAfterQuoteDelete');
export const invalidateAfterInvoiceCreate = invalidationSet('invalidateAfterInvoiceCreate');
export const invalidateAfterInvoiceUpdate = invalidationSet('invalidateAfterInvoiceUpdate');
export const invalidateAfterInvoiceDelete = invalidationSet('invalidateAfterInvoiceDelete');
export const invalidateTemplates = invalidationSet('invalidateTemplates');
export const invalidateAfterOrganisationUpdate = invalidationSet(
  'invalidateAfterOrganisationUpdate',
);
export const invalidateAfterMembershipChange = invalidationSet('invalidateAfterMembershipChange');
export const invalidateAfterJoinRequestChange = invalidationSet('invalidateAfterJoinRequestChange');
export const invalidateAfterProfileChange = invalidationSet('invalidateAfterProfileChange');
export const invalidateQbConnection = invalidationSet('invalidateQbConnection');
export const invalidateXeroConnection = invalidationSet('invalidateXeroConnection');
export const invalidateStripeConnection = invalidationSet('invalidateStripeConnection');
export const invalidateAfterQbSync = invalidationSet('invalidateAfterQbSync');
export const invalidateAfterXeroSync = invalidationSet('invalidateAfterXeroSync');
