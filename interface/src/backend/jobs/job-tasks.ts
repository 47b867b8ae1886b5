// A job's checklist.
import { toJobTask } from '../../records/converters';
import type { JobTask } from '../../records/job';
import { backend } from '../backend-client';
import { deleteById, readRows, write, writeReturningRow } from '../common/backend-calls';

export async function getJobTasks(jobId: string, signal?: AbortSignal): Promise<JobTask[]> {
  const rows = await readRows(
    backend
      .from('job_tasks')
      .select('*')
      .eq('job_id', jobId)
      .order('sort_order', { ascending: true })
      .order('created_at', { ascending: true }),
    signal,
  );
  return rows.map(toJobTask);
}

/** Adds a task; the backend fills its state, position and creation time. */
export async function addJobTask(jobId: string, description: string): Promise<JobTask> {
  const row = await writeReturningRow(
    backend.from('job_tasks').insert({ job_id: jobId, description }).select('*').single(),
  );
  return toJobTask(row);
}

export function toggleJobTask(taskId: string, completed: boolean): Promise<void> {
  return write(
    backend
      .from('job_tasks')
      .update({ completed, completed_at: completed ? new Date().toISOString() : null })
      .eq('id', taskId),
  );
}

export function deleteJobTask(taskId: string): Promise<void> {
  return deleteById('job_tasks', taskId);
}
