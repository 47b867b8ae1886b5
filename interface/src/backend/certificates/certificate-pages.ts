// The certificate list's pages: the signed-in user's own certificates, 25 at a time. Kept
// under the certificate lists' key, so every write that refreshes those lists refreshes these.
import { useInfiniteQuery } from '@tanstack/react-query';
import { queryKeys } from '../query-keys';
import { useSessionScope } from '../session-scope';
import { getCertificatesPaged, type CertificatePage } from './certificates';

export const CERTIFICATE_PAGE_SIZE = 25;

export type ReadCertificatePage = (
  uid: string,
  pageSize: number,
  offset: number,
  signal?: AbortSignal,
) => Promise<CertificatePage>;

/** Pages of the user's certificates, newest first; a failed read is tried twice more. */
export function useCertificatePages(read: ReadCertificatePage = getCertificatesPaged) {
  const { uid, orgId } = useSessionScope();
  return useInfiniteQuery({
    queryKey: [...queryKeys.certificates(uid ?? '', orgId), 'pages'],
    queryFn: ({ pageParam, signal }) => read(uid ?? '', CERTIFICATE_PAGE_SIZE, pageParam, signal),
    initialPageParam: 0,
    getNextPageParam: (last) => last.nextOffset,
    enabled: Boolean(uid),
    retry: 2,
  });
}
