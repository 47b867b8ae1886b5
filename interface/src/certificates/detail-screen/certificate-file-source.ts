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

/** Looks the document up again whenever the certificate's stored path changes. */
export function useCertificateFile(
  certificate: Located | undefined,
  viewerUid: string | undefined,
  version: unknown,
): CertificateFile {
  const [state, setState] = useState<{ key: unknown; file: CertificateFile }>();
  const id = certificate?.id;
  const pdfUrl = certificate?.pdfUrl;
  const fileName = certificate?.fileName;
  const issuedByUid = certificate?.issuedByUid;
  useEffect(() => {
    if (id === undefined || issuedByUid === undefined || viewerUid === undefined) return undefined;
    let current = true;
    const located = { id, pdfUrl, fileName, issuedByUid };
    void locateCertificateFile(located, viewerUid, backendFileSource).then(
      (file) => current && setState({ key: version, file }),
      (error: unknown) => {
        console.warn('Failed to find the certificate PDF:', error);
        if (current) setState({ key: version, file: { kind: 'none' } });
      },
    );
    return () => {
      current = false;
    };
  }, [id, pdfUrl, fileName, issuedByUid, viewerUid, version]);
  return state !== undefined && state.key === version ? state.file : { kind: 'loading' };
}
