// Photo compression for the screens: on a module worker from our own origin, so the screen
// stays responsive, or on the page where this web view offers no worker or OffscreenCanvas.
import { compressImage, UNCHANGED_LIMIT_BYTES } from './compress-image';
import { canvasElementPlatform, hasOffscreenCanvas, offscreenPlatform } from './image-platforms';
import type { WorkerAnswer, WorkerRequest } from './worker-messages';

/** The worker cannot do the work here (none, no OffscreenCanvas, or it failed to start). */
export class WorkerUnavailableError extends Error {}

interface Waiting {
  resolve(blob: Blob): void;
  reject(error: Error): void;
}

let worker: Worker | undefined;
let workerBroken = false;
let nextId = 1;
const waiting = new Map<number, Waiting>();

function failAll(error: Error): void {
  for (const entry of waiting.values()) entry.reject(error);
  waiting.clear();
}

function startWorker(): Worker {
  if (worker) return worker;
  if (workerBroken || typeof Worker !== 'function') {
    throw new WorkerUnavailableError('No compression worker on this device.');
  }
  const started = new Worker(new URL('./compress-photo.worker.ts', import.meta.url), {
    type: 'module',
  });
  started.onmessage = (event: MessageEvent<WorkerAnswer>) => {
    const answer = event.data;
    const entry = waiting.get(answer.id);
    if (!entry) return;
    waiting.delete(answer.id);
    if (answer.outcome === 'done') entry.resolve(answer.blob);
    else if (answer.outcome === 'unsupported') {
      workerBroken = true;
      entry.reject(new WorkerUnavailableError('The compression worker cannot draw here.'));
    } else entry.reject(new Error(answer.message));
  };
  // A worker that cannot load (refused, or missing from the build) fails everything it holds,
  // and the page does that work itself from then on.
  started.onerror = (event) => {
    event.preventDefault();
    workerBroken = true;
    worker = undefined;
    started.terminate();
    failAll(new WorkerUnavailableError(event.message || 'The compression worker failed.'));
  };
  worker = started;
  return started;
}

/** Compression on the worker only; rejects with WorkerUnavailableError where it cannot run. */
export function compressPhotoInWorker(file: Blob): Promise<Blob> {
  return new Promise((resolve, reject) => {
    let target: Worker;
    try {
      target = startWorker();
    } catch (error) {
      reject(error instanceof Error ? error : new Error(String(error)));
      return;
    }
    const id = nextId++;
    waiting.set(id, { resolve, reject });
    const request: WorkerRequest = { id, file };
    target.postMessage(request);
  });
}

/** Compression on the page's own thread, for web views without a usable worker. */
export function compressPhotoOnPage(file: Blob): Promise<Blob> {
  return compressImage(file, hasOffscreenCanvas() ? offscreenPlatform : canvasElementPlatform);
}

/**
 * The photo as it should be uploaded: at most 1 MB and 1920 px on the longer side, upright,
 * in its own type where that meets the target, else JPEG. Files of at most 500 KiB and files
 * this web view cannot decode (HEIC) come back unchanged.
 */
export async function compressPhoto(file: File): Promise<Blob> {
  if (file.size <= UNCHANGED_LIMIT_BYTES) return file;
  try {
    return await compressPhotoInWorker(file);
  } catch (error) {
    if (error instanceof WorkerUnavailableError) return compressPhotoOnPage(file);
    throw error;
  }
}
