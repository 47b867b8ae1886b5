import { backend } from '../backend/backend-client';
import { isDeviceOnline, onConnectionRestored } from './connection';
import { clearIntents, countIntents, listIntents } from './intent-store';
import {
  countPendingPhotos,
  countUnsyncedPdfs,
  deletePendingPdf,
  deletePendingPhoto,
  listPendingPhotos,
  listUnsyncedPdfs,
} from './photo-store';
import { createSyncManager } from './sync-engine';
import { syncIntent, syncPendingPdf, syncPendingPhoto } from './sync-items';

/** The one sync manager of the running interface, shared by everything that imports it. */
export const syncManager = createSyncManager({
  connection: { isOnline: isDeviceOnline, onRestored: onConnectionRestored },
  refreshSession: () => backend.auth.refreshSession(),
  stores: {
    listUnsyncedPdfs,
    countUnsyncedPdfs,
    deletePendingPdf,
    listPendingPhotos,
    countPendingPhotos,
    deletePendingPhoto,
    listIntents: (owner) => listIntents(owner),
    countIntents,
    clearIntents,
  },
  items: { syncPendingPdf, syncPendingPhoto, syncIntent },
  logError: (message, error) => console.error(message, error),
});
