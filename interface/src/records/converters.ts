// Converters from backend rows to records, and the share-link snapshot that goes the other
// way. Each converter reads its record's field table, so reads and writes share one mapping
// of fields to columns (writes use `toRow` with the same table).
import {
  userProfileFields,
  organisationFields,
  orgJoinRequestFields,
  notificationFields,
} from './account';
import type { UserProfile, Organisation, OrgJoinRequest, Notification } from './account';
import {
  qbConnectionFields,
  qbInvoiceSyncFields,
  stripeConnectionFields,
  xeroConnectionFields,
  xeroInvoiceSyncFields,
} from './accounting';
import type {
  QbConnection,
  QbInvoiceSync,
  StripeConnection,
  XeroConnection,
  XeroInvoiceSync,
} from './accounting';
import { certificateFields, type Certificate, type CertificateFormData } from './certificate';
import { clientActivityFields, clientFields, type Client, type ClientActivity } from './client';
import { expiryStatus, toDate } from './dates';
import { readRow, type Row } from './field-table';
import {
  invoiceFields,
  invoiceTemplateFields,
  type Invoice,
  type InvoiceTemplate,
} from './invoice';
import { jobFields, jobPhotoFields, jobTaskFields, jobTemplateFields } from './job';
import type { Job, JobPhoto, JobTask, JobTemplate } from './job';
import { invoiceLineItemFields, quoteLineItemFields } from './line-item';
import type { InvoiceLineItem, QuoteLineItem } from './line-item';
import {
  propertyFields,
  propertyInviteFields,
  type Property,
  type PropertyInvite,
} from './property';
import { quoteFields, quoteTemplateFields, type Quote, type QuoteTemplate } from './quote';
import { referralCodeFields, referralFields, type Referral, type ReferralCode } from './referral';
import { shareLinkFields } from './share-link';
import type { SharedCertificate, SharedCertificateDetails, ShareLinkSnapshot } from './share-link';

export { expiryStatus, toDate };

export function toUserProfile(row: Row): UserProfile {
  const profile = readRow(userProfileFields, row);
  return { ...profile, displayName: profile.displayName ?? defaultDisplayName(profile.email) };
}

/** The local part of the e-mail address, or "User" when there is no address. */
function defaultDisplayName(email: string | null | undefined): string {
  if (!email) return 'User';
  return email.split('@')[0] ?? email;
}

export function toOrganisation(row: Row): Organisation {
  return readRow(organisationFields, row);
}

export function toProperty(row: Row): Property {
  return readRow(propertyFields, row);
}

export function toCertificate(row: Row): Certificate {
  const certificate = readRow(certificateFields, row);
  return { ...certificate, status: expiryStatus(certificate.expiryDate) };
}

export function toPropertyInvite(row: Row): PropertyInvite {
  return readRow(propertyInviteFields, row);
}

export function toNotification(row: Row): Notification {
  return readRow(notificationFields, row);
}

export function toReferralCode(row: Row): ReferralCode {
  return readRow(referralCodeFields, row);
}

export function toReferral(row: Row): Referral {
  return readRow(referralFields, row);
}

export function toOrgJoinRequest(row: Row): OrgJoinRequest {
  return readRow(orgJoinRequestFields, row);
}

export function toClient(row: Row): Client {
  return readRow(clientFields, row);
}

export function toClientActivity(row: Row): ClientActivity {
  return readRow(clientActivityFields, row);
}

export function toJob(row: Row): Job {
  return readRow(jobFields, row);
}

export function toJobTask(row: Row): JobTask {
  return readRow(jobTaskFields, row);
}

export function toJobPhoto(row: Row): JobPhoto {
  return readRow(jobPhotoFields, row);
}

export function toQuoteLineItem(row: Row): QuoteLineItem {
  return readRow(quoteLineItemFields, row);
}

export function toInvoiceLineItem(row: Row): InvoiceLineItem {
  return readRow(invoiceLineItemFields, row);
}

/** A quote; `items` is present only when the caller loaded them. */
export function toQuote(row: Row, items?: QuoteLineItem[]): Quote {
  const quote = readRow(quoteFields, row);
  return items ? { ...quote, items } : quote;
}

/** An invoice; `items` is present only when the caller loaded them. */
export function toInvoice(row: Row, items?: InvoiceLineItem[]): Invoice {
  const invoice = readRow(invoiceFields, row);
  return items ? { ...invoice, items } : invoice;
}

export function toQuoteTemplate(row: Row): QuoteTemplate {
  return readRow(quoteTemplateFields, row);
}

export function toInvoiceTemplate(row: Row): InvoiceTemplate {
  return readRow(invoiceTemplateFields, row);
}

export function toJobTemplate(row: Row): JobTemplate {
  return readRow(jobTemplateFields, row);
}

export function toQbConnection(row: Row): QbConnection {
  return readRow(qbConnectionFields, row);
}

export function toQbInvoiceSync(row: Row): QbInvoiceSync {
  return readRow(qbInvoiceSyncFields, row);
}

export function toXeroConnection(row: Row): XeroConnection {
  return readRow(xeroConnectionFields, row);
}

export function toXeroInvoiceSync(row: Row): XeroInvoiceSync {
  return readRow(xeroInvoiceSyncFields, row);
}

export function toStripeConnection(row: Row): StripeConnection {
  return readRow(stripeConnectionFields, row);
}

/** A share link row as the public viewer reads it. */
export function toSharedCertificate(row: Row): SharedCertificate {
  const { certificate, ...link } = readRow(shareLinkFields, row);
  return isRecord(certificate)
    ? { ...link, certificate: toSharedCertificateDetails(certificate) }
    : link;
}

function toSharedCertificateDetails(
  snapshot: Partial<ShareLinkSnapshot>,
): SharedCertificateDetails {
  const details: SharedCertificateDetails = {
    typeName: snapshot.typeName ?? '',
    typeCode: snapshot.typeCode ?? '',
    country: snapshot.country || 'GB',
    issuedByName: snapshot.issuedByName ?? '',
    issueDate: toDate(snapshot.issueDate),
  };
  // An empty value in the snapshot means the certificate had none.
  if (snapshot.expiryDate) details.expiryDate = toDate(snapshot.expiryDate);
  if (snapshot.notes) details.notes = snapshot.notes;
  if (snapshot.fileUrl) details.fileUrl = snapshot.fileUrl;
  if (snapshot.fileName) details.fileName = snapshot.fileName;
  if (isRecord(snapshot.formData)) details.formData = snapshot.formData;
  return details;
}

/** The text that stands for a drawn signature in a shared snapshot. */
export const signatureOnFile = '[signature on file]';

/**
 * The snapshot stored in a share link: a frozen copy of the certificate, its PDF reachable
 * only through the given signed address, and no signature images.
 */
export function buildShareLinkSnapshot(
  certificate: Certificate,
  fileUrl?: string,
): ShareLinkSnapshot {
  return {
    typeName: certificate.typeName,
    typeCode: certificate.typeCode,
    country: certificate.country || 'GB',
    issuedByName: certificate.issuedByName,
    issueDate: certificate.issueDate.toISOString(),
    expiryDate: certificate.expiryDate ? certificate.expiryDate.toISOString() : null,
    notes: certificate.notes ?? null,
    fileName: certificate.fileName ?? null,
    ...(fileUrl ? { fileUrl } : {}),
    formData: certificate.formData ? maskSignatureImages(certificate.formData) : null,
  };
}

/**
 * A copy of form data in which every image under a key naming a signature is replaced by a
 * marker text. Repeating groups and nested records are searched too, so a signature kept in
 * an item never leaks through a public link.
 */
export function maskSignatureImages(formData: CertificateFormData): CertificateFormData {
  return maskObject(formData);
}

function maskObject(record: Readonly<Record<string, unknown>>): Record<string, unknown> {
  return Object.fromEntries(
    Object.entries(record).map(([key, value]) => [key, maskValue(key, value)]),
  );
}

function maskValue(key: string, value: unknown): unknown {
  if (typeof value === 'string') {
    return /signature/i.test(key) && value.startsWith('data:') ? signatureOnFile : value;
  }
  // A list takes the key it is stored under, so a list of signatures is masked as a whole.
  if (Array.isArray(value)) return value.map((element) => maskValue(key, element));
  if (isRecord(value)) return maskObject(value);
  return value;
}

/** A plain JSON object (not a list, a date or another class instance). */
function isRecord(value: unknown): value is Record<string, unknown> {
  if (typeof value !== 'object' || value === null) return false;
  const prototype: unknown = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null;
}
