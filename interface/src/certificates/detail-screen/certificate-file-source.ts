// The detail screen's document, looked up through the backend and this device's store.
import { useEffect, useState } from 'react';
import { readSignedFile } from '../../backend/certificates/certificate-download';
import { getFileUrl } from '../../backend/certificates/certificate-files';
import { getPendingPdf, putPendingPdf } from '../../offline/photo-store';
import {
  locateCertificateFile,
  type CertificateFile,
  type FileSourceDeps,
  type Located,
} from './locate-certificate-file';

export const backendFileSource: FileSourceDeps = {
  signedAddress: (path) => getFileUrl(path),
  read: readSignedFile,
  localCopy: getPendingPdf,
  keepCopy: putPendingPdf,
};

/**
 * Looks the document up again only when the document itself may have changed: another stored
 * path or file name, or a PDF drawn again (`regenerated` counts those). Other changes of the row,
 * such as the customer reminder or a sync refresh, leave the document alone.
 */
export function useCertificateFile(
  certificate: Located | undefined,
  viewerUid: string | undefined,
  regenerated: number,
  sources: FileSourceDeps = backendFileSource,
): CertificateFile {
  const [state, setState] = useState<{ key: string; file: CertificateFile }>();
  const id = certificate?.id;
  const pdfUrl = certificate?.pdfUrl;
  const fileName = certificate?.fileName;
  const issuedByUid = certificate?.issuedByUid;
  const key = JSON.stringify([id, pdfUrl, fileName, issuedByUid, viewerUid, regenerated]);
  useEffect(() => {
    if (id === undefined || issuedByUid === undefined || viewerUid === undefined) return undefined;
    let current = true;
    const located = { id, pdfUrl, fileName, issuedByUid };
    void locateCertificateFile(located, viewerUid, sources).then(
      (file) => current && setState({ key, file }),
      (error: unknown) => {
        console.warn('Failed to find the certificate PDF:', error);
        if (current) setState({ key, file: { kind: 'none' } });
      },
    );
    return () => {
      current = false;
    };
  }, [key, id, pdfUrl, fileName, issuedByUid, viewerUid, sources]);
  return state !== undefined && state.key === key ? state.file : { kind: 'loading' };
}
