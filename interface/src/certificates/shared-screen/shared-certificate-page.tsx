import { useParams } from 'react-router';
import { getShareLinkByToken } from '../../backend/certificates/share-links';
import { saveFile } from '../../ui/save-file';
import { SharedCertificateView } from './shared-certificate-view';

// The function is passed as it is, so the view sees the same one on every render and opens
// the link only once.
const openShareLink = (token: string) => getShareLinkByToken(token);

/** "/shared/:token": the public page of a share link, open to anyone who holds it. */
export function SharedCertificatePage() {
  const { token } = useParams();
  return <SharedCertificateView token={token} openLink={openShareLink} save={saveFile} />;
}
