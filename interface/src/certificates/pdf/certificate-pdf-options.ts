/** What a certificate's header carries beyond the schema and the form data. */
export interface CertificatePdfOptions {
  /** The organisation's logo as a data URL. */
  logoDataUrl?: string;
  companyName?: string;
}
