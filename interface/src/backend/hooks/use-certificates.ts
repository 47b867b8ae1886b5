import type { UseQueryResult } from '@tanstack/react-query';
import type { Certificate } from '../../records/certificate';
import { getCertificatesForUser } from '../data/certificates';
import { queryKeys } from '../query-keys';
import { useUserQuery } from './query-scope';

/** The certificates the signed-in user issued and their organisation's. */
export function useCertificates(): UseQueryResult<Certificate[]> {
  return useUserQuery(queryKeys.certificates, getCertificatesForUser);
}
