import { useMutation, useQueryClient, type UseMutationResult } from '@tanstack/react-query';
import { deleteCertificate } from '../backend/certificates/certificates';
import { invalidateAfterCertificateChange } from '../backend/query-invalidation';
import {
  deletePendingPdf,
  deletePendingPhoto,
  getPendingPhotosForCertificate,
} from '../offline/photo-store';
import { useSync } from '../offline/sync-context';
import { deleteCertificateEverywhere, type DeletedCertificate } from './delete-certificate';

/** The delete for screens: the device's stores and the sync count, then the certificate queries. */
export function useDeleteCertificateEverywhere(): UseMutationResult<
  void,
  unknown,
  [DeletedCertificate, string]
> {
  const queryClient = useQueryClient();
  const { refreshPendingCount } = useSync();
  return useMutation({
    mutationFn: ([certificate, ownerUid]: [DeletedCertificate, string]) =>
      deleteCertificateEverywhere(certificate, ownerUid, {
        deleteCertificate,
        deletePendingPdf,
        getPendingPhotosForCertificate,
        deletePendingPhoto,
        refreshPendingCount,
      }),
    onSuccess: () => invalidateAfterCertificateChange(queryClient),
  });
}
