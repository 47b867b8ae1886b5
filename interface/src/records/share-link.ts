import type { CountryCode } from './enums';
import type { CertificateFormData } from './certificate';
import { copied, optional, timestamp, type FieldTable } from './field-table';

/**
 * The frozen copy of a certificate stored in a share link, so that an anonymous viewer never
 * reads the certificates table. Dates are ISO-8601 text.
 */
export interface ShareLinkSnapshot {
  typeName: string;
  typeCode: string;
  country: CountryCode;
  issuedByName: string;
  issueDate: string;
  expiryDate: string | null;
  notes: string | null;
  fileName: string | null;
  /** A signed download address of the PDF, only when the certificate has one. */
  fileUrl?: string;
  /** The form data with signature images replaced by a marker text. */
  formData: CertificateFormData | null;
}

export interface ShareLinkOrganisation {
  name: string;
  logoUrl?: string;
}

/** The columns of a share link row. */
export interface ShareLinkColumns {
  /** 48 lower-case hexadecimal characters; also the link's token. */
  id: string;
  certificateId: string;
  createdByUid: string;
  expiresAt: Date;
  accessCount: number;
  active: boolean;
  certificate?: Partial<ShareLinkSnapshot>;
  propertyAddress?: string;
  propertyPostcode?: string;
  /** Present only when the issuer belongs to an organisation. */
  organisation?: ShareLinkOrganisation;
  createdAt: Date;
}

export const shareLinkFields: FieldTable<ShareLinkColumns> = {
  id: copied('id'),
  certificateId: copied('certificate_id'),
  createdByUid: copied('created_by_uid'),
  expiresAt: timestamp('expires_at'),
  accessCount: copied('access_count'),
  active: copied('active'),
  certificate: optional('certificate'),
  propertyAddress: optional('property_address'),
  propertyPostcode: optional('property_postcode'),
  organisation: optional('organisation'),
  createdAt: timestamp('created_at'),
};

/** The certificate as the public viewer reads it back from a snapshot. */
export interface SharedCertificateDetails {
  typeName: string;
  typeCode: string;
  country: CountryCode;
  issuedByName: string;
  issueDate: Date;
  expiryDate?: Date;
  notes?: string;
  fileUrl?: string;
  fileName?: string;
  formData?: CertificateFormData;
}

/** A share link as the public viewer reads it. */
export interface SharedCertificate {
  id: string;
  certificateId: string;
  createdByUid: string;
  expiresAt: Date;
  accessCount: number;
  active: boolean;
  createdAt: Date;
  /** Absent when the row holds no snapshot; the viewer treats such a link as invalid. */
  certificate?: SharedCertificateDetails;
  propertyAddress?: string;
  propertyPostcode?: string;
  organisation?: ShareLinkOrganisation;
}

/** A share link as returned to the user who created it. */
export interface ShareLink {
  id: string;
  /** The same value as `id`; the last part of the public address. */
  token: string;
  certificateId: string;
  createdByUid: string;
  expiresAt: Date;
  accessCount: number;
  active: boolean;
  createdAt: Date;
}
