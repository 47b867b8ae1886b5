import type { AccountingSyncStatus } from './enums';
import {
  copied,
  optional,
  optionalNumeric,
  optionalTimestamp,
  timestamp,
  withDefault,
  type FieldTable,
} from './field-table';

/** Fields every accounting or payment connection has. A connection is live while `disconnectedAt` is absent. */
interface ConnectionBase {
  id: string;
  userUid: string;
  orgId?: string;
  connectedAt: Date;
  disconnectedAt?: Date;
  createdAt: Date;
  updatedAt: Date;
}

const connectionBaseFields: FieldTable<ConnectionBase> = {
  id: copied('id'),
  userUid: copied('user_uid'),
  orgId: optional('org_id'),
  connectedAt: timestamp('connected_at'),
  disconnectedAt: optionalTimestamp('disconnected_at'),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};

/** Fields every invoice sync record has, whichever accounting service it is for. */
interface InvoiceSyncBase {
  connectionId: string;
  invoiceId: string;
  syncStatus: AccountingSyncStatus;
  lastSyncedAt?: Date;
  lastError?: string;
  paymentCheckedAt?: Date;
  createdAt: Date;
  updatedAt: Date;
}

const invoiceSyncBaseFields: FieldTable<InvoiceSyncBase> = {
  connectionId: copied('connection_id'),
  invoiceId: copied('invoice_id'),
  syncStatus: copied('sync_status'),
  lastSyncedAt: optionalTimestamp('last_synced_at'),
  lastError: optional('last_error'),
  paymentCheckedAt: optionalTimestamp('payment_checked_at'),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};

export interface QbConnection extends ConnectionBase {
  realmId: string;
  companyName?: string;
  isSandbox: boolean;
}

export const qbConnectionFields: FieldTable<QbConnection> = {
  ...connectionBaseFields,
  realmId: copied('realm_id'),
  companyName: optional('company_name'),
  isSandbox: withDefault('is_sandbox', false),
};

export interface QbInvoiceSync extends InvoiceSyncBase {
  qbInvoiceId?: string;
  qbDocNumber?: string;
  qbBalance?: number;
  qbTotalPaid?: number;
}

export const qbInvoiceSyncFields: FieldTable<QbInvoiceSync> = {
  ...invoiceSyncBaseFields,
  qbInvoiceId: optional('qb_invoice_id'),
  qbDocNumber: optional('qb_doc_number'),
  qbBalance: optionalNumeric('qb_balance'),
  qbTotalPaid: optionalNumeric('qb_total_paid'),
};

export interface XeroConnection extends ConnectionBase {
  tenantId: string;
  companyName?: string;
}

export const xeroConnectionFields: FieldTable<XeroConnection> = {
  ...connectionBaseFields,
  tenantId: copied('tenant_id'),
  companyName: optional('company_name'),
};

export interface XeroInvoiceSync extends InvoiceSyncBase {
  xeroInvoiceId?: string;
  xeroInvoiceNumber?: string;
  xeroAmountDue?: number;
  xeroAmountPaid?: number;
}

export const xeroInvoiceSyncFields: FieldTable<XeroInvoiceSync> = {
  ...invoiceSyncBaseFields,
  xeroInvoiceId: optional('xero_invoice_id'),
  xeroInvoiceNumber: optional('xero_invoice_number'),
  xeroAmountDue: optionalNumeric('xero_amount_due'),
  xeroAmountPaid: optionalNumeric('xero_amount_paid'),
};

export interface StripeConnection extends ConnectionBase {
  stripeAccountId: string;
  accountName?: string;
  chargesEnabled: boolean;
}

export const stripeConnectionFields: FieldTable<StripeConnection> = {
  ...connectionBaseFields,
  stripeAccountId: copied('stripe_account_id'),
  accountName: optional('account_name'),
  chargesEnabled: copied('charges_enabled'),
};
