// The job reads and writes screens use, with the job's checklist and photos, each write
// followed by its refresh.
import type { UseQueryResult } from '@tanstack/react-query';
import type { Job, JobPhoto, JobTask } from '../../records/job';
import { useIdQuery, useUserQuery, useWrite } from '../common/query-hooks';
import {
  invalidateAfterJobCreate,
  invalidateAfterJobDelete,
  invalidateAfterJobPhotoChange,
  invalidateAfterJobTaskChange,
  invalidateAfterJobUpdate,
} from '../query-invalidation';
import { queryKeys } from '../query-keys';
import { deleteJobPhoto, getJobPhotos, uploadJobPhoto } from './job-photos';
import { addJobTask, deleteJobTask, getJobTasks, toggleJobTask } from './job-tasks';
import {
  addJob,
  createRecurringJob,
  deleteJob,
  getJob,
  getJobsForClient,
  getJobsForUser,
  updateJob,
} from './jobs';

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

/** The job's checklist in its order. */
export function useJobTasks(jobId: string | undefined): UseQueryResult<JobTask[]> {
  return useIdQuery(jobId, queryKeys.jobTasks, getJobTasks);
}

/** The job's photos, oldest first. */
export function useJobPhotos(jobId: string | undefined): UseQueryResult<JobPhoto[]> {
  return useIdQuery(jobId, queryKeys.jobPhotos, getJobPhotos);
}

export const useAddJob = () => useWrite(addJob, invalidateAfterJobCreate);
export const useUpdateJob = () => useWrite(updateJob, invalidateAfterJobUpdate);
export const useDeleteJob = () => useWrite(deleteJob, invalidateAfterJobDelete);
export const useCreateRecurringJob = () => useWrite(createRecurringJob, invalidateAfterJobCreate);
export const useAddJobTask = () => useWrite(addJobTask, invalidateAfterJobTaskChange);
export const useToggleJobTask = () => useWrite(toggleJobTask, invalidateAfterJobTaskChange);
export const useDeleteJobTask = () => useWrite(deleteJobTask, invalidateAfterJobTaskChange);
export const useUploadJobPhoto = () => useWrite(uploadJobPhoto, invalidateAfterJobPhotoChange);
export const useDeleteJobPhoto = () => useWrite(deleteJobPhoto, invalidateAfterJobPhotoChange);
