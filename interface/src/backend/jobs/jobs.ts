// Jobs: numbered pieces of work for a client, optionally at a property, optionally repeating.
import { toJob } from '../../records/converters';
import { toRow } from '../../records/field-table';
import { jobFields, type Job } from '../../records/job';
import { backend } from '../backend-client';
import {
  callProcedure,
  deleteById,
  insertReturningId,
  readById,
  readRows,
  updateById,
  write,
} from '../common/backend-calls';
import { mergedList, newestFirst } from '../common/merged-list';
import { pickFields } from '../common/pick-fields';
import { getProperty } from '../properties/properties';
import { nextOccurrence } from './recurrence';

const optionalNewJobFields = [
  'orgId',
  'propertyId',
  'description',
  'assignedToUid',
  'scheduledDate',
  'notes',
  'recurrenceRule',
  'recurrenceEndDate',
  'parentJobId',
  'defaultCertType',
] as const satisfies readonly (keyof Job)[];

/** A job as a screen creates it; the backend issues its number. */
export type NewJob = Pick<Job, 'createdByUid' | 'clientId' | 'title' | 'status'> &
  Partial<Pick<Job, (typeof optionalNewJobFields)[number]>>;

const editableFields = [
  'title',
  'description',
  'status',
  'assignedToUid',
  'scheduledDate',
  'completedDate',
  'notes',
  'propertyId',
  'clientId',
] as const satisfies readonly (keyof Job)[];

export type JobChanges = Partial<Pick<Job, (typeof editableFields)[number]>>;

export const NO_RECURRENCE_MESSAGE = 'Job has no recurrence rule set.';

function jobsNewestFirst(column: string, value: string) {
  return backend
    .from('jobs')
    .select('*')
    .eq(column, value)
    .order('created_at', { ascending: false });
}

async function getJobsWhere(column: string, value: string, signal?: AbortSignal): Promise<Job[]> {
  return (await readRows(jobsNewestFirst(column, value), signal)).map(toJob);
}

/** The user's jobs and, with an organisation, the organisation's; newest first. */
export function getJobsForUser(uid: string, orgId?: string, signal?: AbortSignal): Promise<Job[]> {
  return mergedList(
    () => getJobsWhere('created_by_uid', uid, signal),
    (organisation) => getJobsWhere('org_id', organisation, signal),
    orgId,
    newestFirst,
  );
}

export function getJobsForClient(clientId: string, signal?: AbortSignal): Promise<Job[]> {
  return getJobsWhere('client_id', clientId, signal);
}

export async function getJob(id: string, signal?: AbortSignal): Promise<Job | null> {
  const row = await readById('jobs', id, signal);
  return row ? toJob(row) : null;
}

/** The next job number of the user, or of their organisation. */
export function getNextJobNumber(uid: string, orgId?: string): Promise<string> {
  return callProcedure<string>('next_job_number', { p_user_id: uid, p_org_id: orgId ?? null });
}

/**
 * Creates a job under a fresh number. A property without a client then takes the job's
 * client, best effort.
 */
export async function addJob(job: NewJob): Promise<string> {
  const jobNumber = await getNextJobNumber(job.createdByUid, job.orgId);
  const { createdByUid, clientId, title, status } = job;
  const id = await insertReturningId(
    'jobs',
    toRow(jobFields, {
      ...pickFields(job, optionalNewJobFields),
      createdByUid,
      clientId,
      jobNumber,
      title,
      status,
    }),
  );
  if (job.propertyId) await linkPropertyToClient(job.propertyId, clientId);
  return id;
}

async function linkPropertyToClient(propertyId: string, clientId: string): Promise<void> {
  try {
    const property = await getProperty(propertyId);
    if (property && !property.clientId) {
      await write(backend.from('properties').update({ client_id: clientId }).eq('id', propertyId));
    }
  } catch {
    // Linking the property is a convenience; the job is already created.
  }
}

export function updateJob(id: string, changes: JobChanges): Promise<void> {
  return updateById('jobs', id, toRow(jobFields, pickFields(changes, editableFields)));
}

export function deleteJob(id: string): Promise<void> {
  return deleteById('jobs', id);
}

/** Creates the next occurrence of a repeating job, scheduled one period later. */
export function createRecurringJob(job: Job): Promise<string> {
  if (!job.recurrenceRule) return Promise.reject(new Error(NO_RECURRENCE_MESSAGE));
  return addJob({
    createdByUid: job.createdByUid,
    orgId: job.orgId,
    clientId: job.clientId,
    propertyId: job.propertyId,
    title: job.title,
    description: job.description,
    recurrenceRule: job.recurrenceRule,
    recurrenceEndDate: job.recurrenceEndDate,
    defaultCertType: job.defaultCertType,
    notes: job.notes,
    status: 'scheduled',
    scheduledDate: nextOccurrence(job.recurrenceRule, job.scheduledDate),
    parentJobId: job.id,
  });
}
