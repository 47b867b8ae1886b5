// Where uploaded files live in storage. Every name starts with the upload time, so two uploads
// of the same file never collide and nothing in the private bucket is ever overwritten; a
// certificate's own file is named after the certificate instead, so that an upload retried for
// the same certificate finds the first one rather than adding a second.

/** The private bucket: certificate PDFs and photos, job photos. */
export const PRIVATE_BUCKET = 'dovrane';
/** The public bucket: organisation logos. */
export const PUBLIC_BUCKET = 'public-assets';

/** The file name with every character other than A–Z, a–z, 0–9, ".", "_" and "-" made "_". */
export function safeFileName(name: string): string {
  // One "_" per character, including characters outside the basic plane.
  return name.replace(/[^A-Za-z0-9._-]/gu, '_');
}

/** prefix + upload time in ms + "_" + safe name. */
export function storagePath(prefix: string, fileName: string, uploadedAtMs: number): string {
  return `${prefix}${uploadedAtMs}_${safeFileName(fileName)}`;
}

export function certificateFilePrefix(uid: string): string {
  return `certificates/${uid}/`;
}

/** "certificates/{uid}/{certificate id}.{extension of the file name}". */
export function certificateFilePath(uid: string, certificateId: string, fileName: string): string {
  const extension = /\.([A-Za-z0-9]{1,8})$/u.exec(fileName)?.[1]?.toLowerCase() ?? 'pdf';
  return `${certificateFilePrefix(uid)}${safeFileName(certificateId)}.${extension}`;
}

export function certificatePhotoPrefix(uid: string, certificateId: string): string {
  return `certificates/${uid}/photos/${certificateId}/`;
}

export function jobPhotoPrefix(jobId: string): string {
  return `jobs/${jobId}/`;
}

export function organisationLogoPrefix(orgId: string): string {
  return `organisations/${orgId}/logo/`;
}

/** The upload's content type: the file's own, when it has one. */
export function uploadContentType(file: Blob): { contentType?: string } {
  return file.type ? { contentType: file.type } : {};
}
