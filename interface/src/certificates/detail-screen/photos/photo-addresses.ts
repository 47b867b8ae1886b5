import { useEffect, useRef, useState } from 'react';

// Signed addresses of uploaded photos, asked for once per path while the section is open.

/** An address, or 'failed' when it could not be had (offline, or the file is gone). */
export type PhotoAddress = string | 'failed';

export function usePhotoAddresses(
  paths: readonly string[],
  getFileUrl: (path: string) => Promise<string>,
): Record<string, PhotoAddress> {
  const [addresses, setAddresses] = useState<Record<string, PhotoAddress>>({});
  const asked = useRef(new Set<string>());
  const mounted = useRef(true);
  const key = paths.join('\n');

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    for (const path of key === '' ? [] : key.split('\n')) {
      if (asked.current.has(path)) continue;
      asked.current.add(path);
      getFileUrl(path).then(
        (url) => {
          if (mounted.current) setAddresses((known) => ({ ...known, [path]: url }));
        },
        (error: unknown) => {
          console.error('Failed to get photo address:', error);
          // Asked again the next time the list changes, for example after the connection returns.
          asked.current.delete(path);
          if (mounted.current) setAddresses((known) => ({ ...known, [path]: 'failed' }));
        },
      );
    }
  }, [key, getFileUrl]);

  return addresses;
}
