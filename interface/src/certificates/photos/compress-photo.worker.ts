// Compresses photos away from the screen's thread. Started from its own same-origin file:
// the window's policy admits no workers from blob: addresses.
import { compressImage } from './compress-image';
import { hasOffscreenCanvas, offscreenPlatform } from './image-platforms';
import type { WorkerAnswer, WorkerRequest } from './worker-messages';

const scope = self as unknown as {
  onmessage: ((event: MessageEvent<WorkerRequest>) => void) | null;
  postMessage(message: WorkerAnswer): void;
};

scope.onmessage = (event) => {
  const { id, file } = event.data;
  if (!hasOffscreenCanvas()) {
    scope.postMessage({ id, outcome: 'unsupported' });
    return;
  }
  compressImage(file, offscreenPlatform).then(
    (blob) => scope.postMessage({ id, outcome: 'done', blob }),
    (error: unknown) =>
      scope.postMessage({
        id,
        outcome: 'failed',
        message: error instanceof Error ? error.message : String(error),
      }),
  );
};
