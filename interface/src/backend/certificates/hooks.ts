// The certificate reads and writes screens use, each write followed by its refresh.
import type { UseQueryResult } from '@tanstack/react-query';
import type { Certificate } from '../../records/certificate';
import { useIdQuery, useUserQuery, useWrite } from '../common/query-hooks';
import {
  invalidateAfterCertificateChange,
  invalidateAfterCertificateCreate,
  invalidateAfterCertificatePhotoChange,
  invalidateAfterShareLinkCreate,
} from '../query-invalidation';
import { queryKeys } from '../query-keys';
import { deleteCertificatePhoto, uploadCertificatePhoto } from './certificate-files';
import {
  addCertificate,
  getCertificate,
  getCertificatesForJob,
  getCertificatesForProperty,
  getCertificatesForUser,
  updateCertificateReminder,
} from './certificates';
import { createShareLink, hasUserSharedAnyCert } from './share-links';

/** The certificates the signed-in user issued and their organisation's. */
export function useCertificates(): UseQueryResult<Certificate[]> {
  return useUserQuery(queryKeys.certificates, getCertificatesForUser);
}

export function useCertificate(id: string | undefined): UseQueryResult<Certificate | null> {
  return useIdQuery(id, queryKeys.certificate, getCertificate);
}

export function useCertificatesForProperty(
  propertyId: string | undefined,
): UseQueryResult<Certificate[]> {
  return useIdQuery(propertyId, queryKeys.certificatesForProperty, getCertificatesForProperty);
}

export function useCertificatesForJob(jobId: string | undefined): UseQueryResult<Certificate[]> {
  return useIdQuery(jobId, queryKeys.certificatesForJob, getCertificatesForJob);
}

/** Whether the signed-in user has ever made a share link. */
export function useHasSharedCertificate(): UseQueryResult<boolean> {
  return useUserQuery(queryKeys.hasSharedCertificate, (uid, _orgId, signal) =>
    hasUserSharedAnyCert(uid, signal),
  );
}

export const useAddCertificate = () => useWrite(addCertificate, invalidateAfterCertificateCreate);
export const useUpdateCertificateReminder = () =>
  useWrite(updateCertificateReminder, invalidateAfterCertificateChange);
export const useUploadCertificatePhoto = () =>
  useWrite(uploadCertificatePhoto, invalidateAfterCertificatePhotoChange);
export const useDeleteCertificatePhoto = () =>
  useWrite(deleteCertificatePhoto, invalidateAfterCertificatePhotoChange);
export const useCreateShareLink = () => useWrite(createShareLink, invalidateAfterShareLinkCreate);
