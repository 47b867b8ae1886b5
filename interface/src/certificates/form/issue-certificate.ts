import type { IdentifiedCertificate } from '../../backend/certificates/certificates';
import type { Organisation, UserProfile } from '../../records/account';
import type { Property } from '../../records/property';
import type { PendingPdfUpload } from '../../offline/photo-store';
import { findCertificateType } from '../catalogue';
import type { CertificatePdfOptions } from '../pdf/certificate-pdf-options';
import { getPath } from '../format-value';
import { compliancePasses, evaluateCompliance } from '../schema/compliance';
import { localDateString } from '../schema/defaults';
import type { FormData, FormSchema } from '../schema/types';
import { withoutDroppedValues } from '../schema/visible-values';
import type { FormParams } from './form-params';
import { addMonthsClamped, calendarDayFrom, dateOnlyToDate, issueDateFrom } from './issue-dates';

// Issuing a certificate: the PDF is made on the device, uploaded when possible, and the
// record created; a PDF that could not be uploaded waits in the pending store, so a
// certificate issued on site without signal is complete once the device is back online.
// The certificate's id is chosen by the caller once per issue attempt and sent with every
// retry of it: a save that timed out but landed, pressed again, finds its certificate and its
// uploaded PDF instead of making second ones.

export type IssueStage = 'generating' | 'uploading' | 'saving';

export interface IssueDeps {
  renderPdf(
    schema: FormSchema,
    data: FormData,
    options: CertificatePdfOptions,
  ): Promise<Uint8Array>;
  fetchLogoDataUrl(url: string): Promise<string | undefined>;
  isOnline(): boolean;
  uploadCertificateFile(uid: string, file: File, certificateId: string): Promise<string>;
  addCertificate(certificate: IdentifiedCertificate): Promise<string>;
  /** Creates the corrected certificate and supersedes the original in one backend call. */
  issueCorrection(originalId: string, certificate: IdentifiedCertificate): Promise<string>;
  putPendingPdf(upload: PendingPdfUpload): Promise<void>;
  /** Counts the stored PDF and asks the sync manager to upload it. */
  pendingPdfStored(): void | Promise<void>;
  /** Invalidation + draft clear. */
  afterIssue(): Promise<void> | void;
  now(): Date;
  onStage(stage: IssueStage): void;
}

export interface IssueInput {
  /** The new certificate's id, chosen once per issue attempt and kept across its retries. */
  certificateId: string;
  schema: FormSchema;
  data: FormData;
  params: FormParams;
  user: { id: string; email?: string } | undefined;
  profile: UserProfile | undefined;
  organisation?: Organisation;
  /** The chosen property; for a correction, the corrected certificate's. */
  propertyId?: string;
  properties: readonly Property[];
  /** Advisory checks the user acknowledged: checklist field → the reason they gave. */
  acknowledged: ReadonlyMap<string, string>;
}

export interface IssuedCertificate {
  id: string;
  fileName: string;
  pdf: Uint8Array;
  uploaded: boolean;
}

export const NOT_SIGNED_IN_MESSAGE = 'Not signed in.';
export const NO_PROPERTY_MESSAGE = 'Please go back and ensure a property is selected.';
export const CHECKLIST_FAILED_MESSAGE =
  'Cannot submit: compliance requirements not met. Please review the checklist above.';
export const SUBMIT_FAILED_MESSAGE = 'Failed to submit. Please try again.';

/** Where the form data keeps the reasons given for proceeding despite an advisory check. */
export const ACKNOWLEDGEMENTS_KEY = 'complianceAcknowledgements';

const COMPANY_KEYS = [
  'companyName',
  'orgName',
  'engineerCompany',
  'installerCompany',
  'contractorCompany',
  'sweepCompany',
  'issuerCompany',
];

function text(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

/** "GS-01_12_High_St__AB1_2CD_2025-06-01.pdf": type, a place from the address, the local date. */
export function certificateFileName(typeCode: string, data: FormData, now: Date): string {
  const place = text(data.propertyAddress) || text(data.addressLine1) || 'property';
  const safePlace = place.replace(/[^A-Za-z0-9]/g, '_').slice(0, 30);
  return `${typeCode}_${safePlace}_${localDateString(now)}.pdf`;
}

function chooseProperty(input: IssueInput): string | undefined {
  if (input.params.edit !== undefined) return input.propertyId;
  const chosen = input.propertyId ?? input.params.propertyId;
  if (chosen !== undefined) return chosen;
  const address = text(input.data.propertyAddress);
  if (address === '') return undefined;
  return input.properties.find(
    (property) =>
      `${property.address}, ${property.postcode}` === address || property.address === address,
  )?.id;
}

/** The reasons of acknowledged checks that are still unmet and advisory, non-blank only. */
function acknowledgedReasons(input: PdfSourceInput): Record<string, string> {
  const reasons: Record<string, string> = {};
  for (const result of evaluateCompliance(input.schema.complianceChecklist, input.data)) {
    const reason = input.acknowledged.get(result.field)?.trim();
    if (!result.met && result.severity === 'advisory' && reason) reasons[result.field] = reason;
  }
  return reasons;
}

/** The company name and logo the PDF's header prints, from the form or else the account. */
export function certificatePdfOptions(
  data: FormData,
  profile: UserProfile,
  organisation: Organisation | undefined,
  logoDataUrl: string | undefined,
): CertificatePdfOptions {
  const companyName =
    COMPANY_KEYS.map((key) => text(data[key])).find((value) => value !== '') ||
    text(organisation?.name) ||
    text(profile.engineerProfile?.companyName) ||
    text(profile.company);
  const options: CertificatePdfOptions = {};
  if (logoDataUrl) options.logoDataUrl = logoDataUrl;
  if (companyName) options.companyName = companyName;
  return options;
}

/** The organisation's logo as a data address, or none when it cannot be had. */
export async function fetchLogo(
  organisation: Organisation | undefined,
  fetchLogoDataUrl: IssueDeps['fetchLogoDataUrl'],
): Promise<string | undefined> {
  const url = organisation?.logoUrl;
  if (!url) return undefined;
  try {
    return await fetchLogoDataUrl(url);
  } catch {
    return undefined;
  }
}

/** The failure's own text: "{code}: {message}" when it has a code. */
export function failureText(error: unknown): string {
  if (typeof error === 'object' && error !== null) {
    const { code, message } = error as { code?: unknown; message?: unknown };
    const messageText = typeof message === 'string' ? message : '';
    if (typeof code === 'string' && code !== '' && messageText !== '')
      return `${code}: ${messageText}`;
    if (messageText !== '') return messageText;
  }
  return SUBMIT_FAILED_MESSAGE;
}

async function upload(input: IssueInput & { user: { id: string } }, file: File, deps: IssueDeps) {
  if (!deps.isOnline()) return undefined;
  try {
    return await deps.uploadCertificateFile(input.user.id, file, input.certificateId);
  } catch {
    // The PDF goes to the pending store below and is uploaded by the sync manager.
    return undefined;
  }
}

function issuerName(profile: UserProfile, email: string | undefined): string {
  const fromEmail = email?.split('@')[0] ?? '';
  return text(profile.displayName) || fromEmail || 'Unknown';
}

/**
 * The record's expiry: the form's own next-due date when the schema prints one and it is
 * filled (it may follow a shorter cycle than the catalogue's), else the issue date plus the
 * validity; none without either.
 */
function expiryDateOf(
  schema: FormSchema,
  data: FormData,
  issueDate: string,
  validityMonths: number | undefined,
): string | undefined {
  const nextDueField = schema.pdf.expiryDateField;
  const nextDue = nextDueField ? calendarDayFrom(getPath(data, nextDueField)) : undefined;
  if (nextDue !== undefined) return nextDue;
  return validityMonths === undefined ? undefined : addMonthsClamped(issueDate, validityMonths);
}

export type PdfSourceInput = Pick<IssueInput, 'schema' | 'data' | 'acknowledged' | 'organisation'>;

/**
 * What the PDF is drawn from and the record keeps: the form data (less the values dropped while
 * hidden), with the reasons given for acknowledged checks, and the header's company name and
 * logo. The form also draws from it ahead of Submit.
 */
export async function pdfSource(
  input: PdfSourceInput & { profile: UserProfile },
  fetchLogoDataUrl: IssueDeps['fetchLogoDataUrl'],
): Promise<{ data: FormData; options: CertificatePdfOptions }> {
  const reasons = acknowledgedReasons(input);
  const shown = withoutDroppedValues(input.schema, input.data);
  const data: FormData =
    Object.keys(reasons).length > 0 ? { ...shown, [ACKNOWLEDGEMENTS_KEY]: reasons } : shown;
  const logo = await fetchLogo(input.organisation, fetchLogoDataUrl);
  return { data, options: certificatePdfOptions(data, input.profile, input.organisation, logo) };
}

/**
 * Issues the certificate; throws an Error whose message is the text to show. The stages are
 * reported as they start; the caller returns to idle however this ends.
 */
export async function issueCertificate(
  input: IssueInput,
  deps: IssueDeps,
): Promise<IssuedCertificate> {
  const { schema, params, user, profile } = input;
  if (!user || !profile) throw new Error(NOT_SIGNED_IN_MESSAGE);
  const propertyId = chooseProperty(input);
  if (propertyId === undefined) throw new Error(NO_PROPERTY_MESSAGE);
  const results = evaluateCompliance(schema.complianceChecklist, input.data);
  const reasons = acknowledgedReasons(input);
  if (!compliancePasses(results, new Set(Object.keys(reasons)))) {
    throw new Error(CHECKLIST_FAILED_MESSAGE);
  }

  try {
    deps.onStage('generating');
    const now = deps.now();
    const signedIn = { ...input, user, profile };
    const { data, options } = await pdfSource(signedIn, deps.fetchLogoDataUrl);
    const pdf = await deps.renderPdf(schema, data, options);
    const fileName = certificateFileName(schema.typeCode, data, now);

    deps.onStage('uploading');
    const file = new File([pdf as Uint8Array<ArrayBuffer>], fileName, { type: 'application/pdf' });
    const storagePath = await upload(signedIn, file, deps);

    deps.onStage('saving');
    const issueDate = issueDateFrom(getPath(data, schema.issueDateField), now);
    const catalogueEntry = findCertificateType(schema.country, schema.typeCode);
    const validityMonths = schema.defaultValidityMonths ?? catalogueEntry?.defaultValidityMonths;
    const certificate: IdentifiedCertificate = {
      id: input.certificateId,
      typeCode: schema.typeCode,
      typeName: catalogueEntry?.name ?? schema.title,
      country: schema.country,
      propertyId,
      issuedByUid: user.id,
      issuedByName: issuerName(profile, user.email),
      issueDate: dateOnlyToDate(issueDate),
      fileName,
      formData: data,
    };
    const expiryDate = expiryDateOf(schema, data, issueDate, validityMonths);
    if (expiryDate !== undefined) certificate.expiryDate = dateOnlyToDate(expiryDate);
    if (storagePath !== undefined) certificate.pdfUrl = storagePath;
    if (profile.orgId) certificate.orgId = profile.orgId;
    if (params.jobId !== undefined) certificate.jobId = params.jobId;
    const id =
      params.edit !== undefined
        ? await deps.issueCorrection(params.edit, certificate)
        : await deps.addCertificate(certificate);

    if (storagePath === undefined) {
      try {
        await deps.putPendingPdf({
          certificateId: id,
          blob: file,
          fileName,
          userId: user.id,
          ownerUid: user.id,
          createdAt: now.getTime(),
          synced: false,
        });
        await deps.pendingPdfStored();
      } catch (error) {
        console.error('Failed to store PDF locally, cert still saved:', error);
      }
    }
    try {
      await deps.afterIssue();
    } catch (error) {
      // The certificate stands; a stale list or a leftover draft is not worth failing it for.
      console.error('Failed to refresh after issuing:', error);
    }
    return { id, fileName, pdf, uploaded: storagePath !== undefined };
  } catch (error) {
    console.error(`Failed to submit ${schema.typeCode}:`, error);
    throw new Error(failureText(error), { cause: error });
  }
}
