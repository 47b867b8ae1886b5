import { useEffect, useState } from 'react';
import { FileCard, type SaveFile } from '../stored-file/file-card';
import type { TypedFile } from '../stored-file/typed-file';
import { fetchSharedFile } from './shared-file';

type FileState = { kind: 'loading' } | { kind: 'failed' } | { kind: 'ready'; file: TypedFile };

/** Reads the file once per address. */
function useSharedFile(address: string): FileState {
  const [state, setState] = useState<{ address: string; state: FileState } | null>(null);

  useEffect(() => {
    const controller = new AbortController();
    fetchSharedFile(address, controller.signal).then(
      (file) => {
        if (!controller.signal.aborted) setState({ address, state: { kind: 'ready', file } });
      },
      (error: unknown) => {
        if (controller.signal.aborted) return;
        console.warn('Failed to load shared certificate file:', error);
        setState({ address, state: { kind: 'failed' } });
      },
    );
    return () => controller.abort();
  }, [address]);

  return state?.address === address ? state.state : { kind: 'loading' };
}

/** The shared certificate's document, read from its signed address. */
export function SharedFileCard({
  address,
  fileName,
  save,
}: {
  address: string;
  fileName: string | undefined;
  save: SaveFile;
}) {
  const state = useSharedFile(address);
  return (
    <FileCard
      fileName={fileName}
      file={state.kind === 'ready' ? state.file : undefined}
      loading={state.kind === 'loading'}
      reread={() => fetchSharedFile(address)}
      save={save}
      openAddress={address}
    />
  );
}
