import type { UseQueryResult } from '@tanstack/react-query';
import type { Certificate } from '../../records/certificate';
import type { Job } from '../../records/job';
import { getCertificatesForJob } from '../data/certificates';
import { getJob, getJobsForClient, getJobsForUser } from '../data/jobs';
import { queryKeys } from '../query-keys';
import { useIdQuery, useUserQuery } from './query-scope';

/** The signed-in user's jobs and their organisation's, newest first. */
export function useJobs(): UseQueryResult<Job[]> {
  return useUserQuery(queryKeys.jobs, getJobsForUser);
}

export function useJob(id: string | undefined): UseQueryResult<Job | null> {
  return useIdQuery(id, queryKeys.job, getJob);
}

export function useJobsForClient(clientId: string | undefined): UseQueryResult<Job[]> {
  return useIdQuery(clientId, queryKeys.jobsForClient, getJobsForClient);
}

export function useCertificatesForJob(jobId: string | undefined): UseQueryResult<Certificate[]> {
  return useIdQuery(jobId, queryKeys.certificatesForJob, getCertificatesForJob);
}
