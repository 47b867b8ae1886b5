// Uploads and removals in the two storage buckets.
import { backend } from '../backend-client';
import { uploadContentType } from './storage-paths';

/** Stores a file under the given path; the backend's error is thrown. */
export async function uploadObject(
  bucket: string,
  path: string,
  file: Blob,
  overwrite: boolean,
): Promise<void> {
  const { error } = await backend.storage
    .from(bucket)
    .upload(path, file, { ...uploadContentType(file), upsert: overwrite });
  if (error) throw error;
}

/** Removes objects; a failure is ignored, because clean-up never fails the operation. */
export async function removeObjectsQuietly(bucket: string, paths: string[]): Promise<void> {
  if (paths.length === 0) return;
  try {
    await backend.storage.from(bucket).remove(paths);
  } catch {
    // Storage clean-up is best effort.
  }
}
