// What the page and the compression worker say to each other.

export interface WorkerRequest {
  id: number;
  file: Blob;
}

export type WorkerAnswer =
  | { id: number; outcome: 'done'; blob: Blob }
  /** The worker has no OffscreenCanvas: the page does the work instead. */
  | { id: number; outcome: 'unsupported' }
  | { id: number; outcome: 'failed'; message: string };
