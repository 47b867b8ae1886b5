import type { CertificateStatus, CountryCode } from './enums';
import {
  copied,
  dateOnly,
  optional,
  optionalDateOnly,
  timestamp,
  withDefault,
  type FieldTable,
} from './field-table';

/** A filled form: field keys to values, repeating groups as lists of item records. */
export type CertificateFormData = Record<string, unknown>;

/** One work photo of a certificate, kept in the certificate's `photos` list. */
export interface CertificatePhoto {
  /** Storage path in the `dovrane` bucket. */
  path: string;
  fileName: string;
  /** Milliseconds since the epoch. */
  createdAt: number;
}

export interface Certificate {
  id: string;
  typeCode: string;
  typeName: string;
  country: CountryCode;
  propertyId: string;
  jobId?: string;
  issuedByUid: string;
  issuedByName: string;
  issueDate: Date;
  /** Absent when the certificate does not expire. */
  expiryDate?: Date;
  /** Derived from the expiry date when the row was read; never stored. */
  status: CertificateStatus;
  /** Storage path of the PDF in the `dovrane` bucket (not an address). */
  pdfUrl?: string;
  fileName?: string;
  notes?: string;
  formData?: CertificateFormData;
  photos?: CertificatePhoto[];
  orgId?: string;
  customerReminder?: boolean;
  supersededBy?: string;
  isSuperseded: boolean;
  createdAt: Date;
  updatedAt: Date;
}

export type CertificateColumns = Omit<Certificate, 'status'>;

export const certificateFields: FieldTable<CertificateColumns> = {
  id: copied('id'),
  typeCode: copied('type_code'),
  typeName: copied('type_name'),
  country: withDefault<CountryCode>('country', 'GB'),
  propertyId: copied('property_id'),
  jobId: optional('job_id'),
  issuedByUid: copied('issued_by_uid'),
  issuedByName: copied('issued_by_name'),
  issueDate: dateOnly('issue_date'),
  expiryDate: optionalDateOnly('expiry_date'),
  pdfUrl: optional('pdf_url'),
  fileName: optional('file_name'),
  notes: optional('notes'),
  formData: optional('form_data'),
  photos: optional('photos'),
  orgId: optional('org_id'),
  customerReminder: optional('customer_reminder'),
  supersededBy: optional('superseded_by'),
  isSuperseded: withDefault('is_superseded', false),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};
