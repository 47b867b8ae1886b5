// Draws a certificate's PDF again from its stored form data, for a certificate whose PDF was
// lost before it reached the backend. The new PDF goes through the pending store, so the sync
// manager uploads it to the certificate's own path and points the record at it, as for any PDF
// issued offline.
import { getOrganisation } from '../../backend/organisations/organisations';
import type { PendingPdfUpload } from '../../offline/photo-store';
import type { UserProfile } from '../../records/account';
import type { Certificate } from '../../records/certificate';
import { fetchImageDataUrl } from '../form-screen/logo-data-url';
import { certificateFileName, pdfSource } from '../form/issue-certificate';
import { loadCertificatePdf } from '../pdf/load-certificate-pdf';
import { loadSchema } from '../schema-registry';

export const REGENERATE_FAILED_MESSAGE = 'The PDF could not be made again. Please try again.';

export interface RegenerateDeps {
  putPendingPdf(upload: PendingPdfUpload): Promise<void>;
  afterStored(): Promise<void> | void;
}

export async function regenerateCertificatePdf(
  certificate: Certificate,
  viewer: { uid: string; profile: UserProfile },
  deps: RegenerateDeps,
): Promise<void> {
  const formData = certificate.formData;
  if (!formData) throw new Error('This certificate has no stored form data to draw from.');
  const [schema, renderer, organisation] = await Promise.all([
    loadSchema(certificate.country, certificate.typeCode),
    loadCertificatePdf(),
    viewer.profile.orgId
      ? getOrganisation(viewer.profile.orgId).catch(() => null)
      : Promise.resolve(null),
  ]);
  // The same source as issuing draws from; the stored form data already holds the reasons
  // given for acknowledged checks, so none are added here.
  const { data, options } = await pdfSource(
    {
      schema,
      data: formData,
      acknowledged: new Map(),
      organisation: organisation ?? undefined,
      profile: viewer.profile,
    },
    fetchImageDataUrl,
  );
  const pdf = await renderer.renderCertificatePdf(schema, data, options);
  const now = new Date();
  await deps.putPendingPdf({
    certificateId: certificate.id,
    blob: new Blob([pdf as Uint8Array<ArrayBuffer>], { type: 'application/pdf' }),
    fileName: certificate.fileName ?? certificateFileName(certificate.typeCode, data, now),
    userId: certificate.issuedByUid,
    ownerUid: viewer.uid,
    createdAt: now.getTime(),
    synced: false,
  });
  await deps.afterStored();
}
