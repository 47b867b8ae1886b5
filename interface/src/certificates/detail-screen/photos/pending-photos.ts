import { useCallback, useEffect, useRef, useState } from 'react';
import type { PendingPhotoUpload } from '../../../offline/photo-store';

// The certificate's photos still waiting in the pending store, each shown through an object
// address of its own. An address is released when its photo leaves the store and when the
// screen closes, so a long session does not keep every photo it ever showed in memory.

export interface ShownPendingPhoto {
  id: number;
  fileName: string;
  url: string;
}

export function usePendingPhotos(
  certificateId: string,
  ownerUid: string | undefined,
  read: (certId: string, ownerUid: string) => Promise<PendingPhotoUpload[]>,
): { pending: ShownPendingPhoto[]; reload: () => Promise<void> } {
  const [pending, setPending] = useState<ShownPendingPhoto[]>([]);
  const urls = useRef(new Map<number, string>());
  const alive = useRef(true);

  const reload = useCallback(async () => {
    if (!ownerUid) return;
    let records: PendingPhotoUpload[];
    try {
      records = await read(certificateId, ownerUid);
    } catch (error) {
      console.error('Failed to read pending photos:', error);
      return;
    }
    if (!alive.current) return;
    const kept = new Map<number, string>();
    const shown = records.map((record) => {
      const url = urls.current.get(record.id) ?? URL.createObjectURL(record.blob);
      kept.set(record.id, url);
      return { id: record.id, fileName: record.fileName, url };
    });
    for (const [id, url] of urls.current) if (!kept.has(id)) URL.revokeObjectURL(url);
    urls.current = kept;
    setPending(shown);
  }, [certificateId, ownerUid, read]);

  useEffect(() => {
    alive.current = true;
    void reload();
    return () => {
      alive.current = false;
      for (const url of urls.current.values()) URL.revokeObjectURL(url);
      urls.current = new Map();
    };
  }, [reload]);

  return { pending, reload };
}
