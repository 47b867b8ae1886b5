// Photos of a job, stored in the private bucket with one row each.
import { toJobPhoto } from '../../records/converters';
import type { JobPhoto } from '../../records/job';
import { backend } from '../backend-client';
import { deleteById, readRows, writeReturningRow } from '../common/backend-calls';
import { removeObjectsQuietly, uploadObject } from '../common/storage-objects';
import { jobPhotoPrefix, PRIVATE_BUCKET, storagePath } from '../common/storage-paths';

/** A job's photos, oldest first. */
export async function getJobPhotos(jobId: string, signal?: AbortSignal): Promise<JobPhoto[]> {
  const rows = await readRows(
    backend
      .from('job_photos')
      .select('*')
      .eq('job_id', jobId)
      .order('created_at', { ascending: true }),
    signal,
  );
  return rows.map(toJobPhoto);
}

export async function uploadJobPhoto(
  uid: string,
  jobId: string,
  file: File,
  caption?: string,
): Promise<JobPhoto> {
  const path = storagePath(jobPhotoPrefix(jobId), file.name, Date.now());
  await uploadObject(PRIVATE_BUCKET, path, file, false);
  const row = await writeReturningRow(
    backend
      .from('job_photos')
      .insert({
        job_id: jobId,
        storage_path: path,
        file_name: file.name,
        created_by_uid: uid,
        ...(caption ? { caption } : {}),
      })
      .select('*')
      .single(),
  );
  return toJobPhoto(row);
}

/**
 * Deletes the photo's row, then its file. In this order a failure leaves at worst an unlisted
 * file behind, never a listed photo whose file is gone.
 */
export async function deleteJobPhoto(photo: JobPhoto): Promise<void> {
  await deleteById('job_photos', photo.id);
  await removeObjectsQuietly(PRIVATE_BUCKET, [photo.storagePath]);
}
