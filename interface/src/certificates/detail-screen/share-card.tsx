import { Check, Copy, Share2 } from 'lucide-react';
import { useCallback, useEffect, useState } from 'react';
import { createShareLink } from '../../backend/certificates/share-links';
import { getErrorMessage } from '../../offline/error-utils';
import { ErrorNotice } from '../../ui/error-notice';
import { shareAddress, shareTitle } from './share-link-address';

const SHARE_FAILED = 'The share link could not be made. Please try again.';
export const PENDING_PDF_SHARE_NOTE =
  'The PDF is still uploading; the link will show it once it has arrived.';

/** A tick that goes away again after `ms`. */
function useTick(ms: number): [boolean, () => void] {
  const [shown, setShown] = useState(false);
  useEffect(() => {
    if (!shown) return undefined;
    const timer = setTimeout(() => setShown(false), ms);
    return () => clearTimeout(timer);
  }, [shown, ms]);
  return [shown, () => setShown(true)];
}

const canShareSheet = () => typeof navigator.share === 'function';

/** Offers the address through the share sheet; a cancelled sheet is no failure. */
async function offer(address: string, title: string): Promise<void> {
  try {
    await navigator.share({ url: address, title });
  } catch (error) {
    if (!(error instanceof DOMException && error.name === 'AbortError')) throw error;
  }
}

async function copy(address: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(address);
    return true;
  } catch (error) {
    // The address stays on the card to copy by hand.
    console.warn('Failed to copy the share link:', error);
    return false;
  }
}

export interface ShareTarget {
  certificateId: string;
  uid: string;
  typeName: string;
  propertyAddress: string | undefined;
}

/** Makes the 7-day link once and hands it on: by the share sheet, else to the clipboard. */
export function useShareLink(target: ShareTarget) {
  const [address, setAddress] = useState<string>();
  const [generating, setGenerating] = useState(false);
  const [error, setError] = useState<string>();
  const [copied, showCopied] = useTick(3000);
  const { certificateId, uid, typeName, propertyAddress } = target;

  const share = useCallback(async () => {
    setGenerating(true);
    setError(undefined);
    try {
      const link = await createShareLink(certificateId, uid);
      const made = shareAddress(link.token);
      setAddress(made);
      if (canShareSheet()) await offer(made, shareTitle(typeName, propertyAddress));
      else if (await copy(made)) showCopied();
    } catch (failure) {
      console.error('Failed to create share link:', failure);
      setError(getErrorMessage(failure, SHARE_FAILED));
    } finally {
      setGenerating(false);
    }
  }, [certificateId, uid, typeName, propertyAddress, showCopied]);

  /** Opens the share sheet again for the link already made. */
  const reshare = useCallback(async () => {
    if (address === undefined) return;
    await offer(address, shareTitle(typeName, propertyAddress)).catch((failure: unknown) =>
      console.warn('Failed to share the link:', failure),
    );
  }, [address, typeName, propertyAddress]);

  return { address, generating, error, copied, share, reshare };
}

export type ShareLinkState = ReturnType<typeof useShareLink>;

export function ShareCard({ link, pdfPending }: { link: ShareLinkState; pdfPending: boolean }) {
  const [copiedAgain, showCopiedAgain] = useTick(2000);
  const sheet = canShareSheet();

  return (
    <section className="card detail-card">
      <h2>Share certificate</h2>
      {link.address === undefined ? (
        <button
          type="button"
          className="button button-primary"
          disabled={link.generating}
          onClick={() => void link.share()}
        >
          {link.copied ? <Check aria-hidden="true" /> : <Share2 aria-hidden="true" />}
          {link.generating ? 'Generating...' : sheet ? ' Share certificate' : ' Share & copy link'}
        </button>
      ) : (
        <>
          <div className="share-address">
            <input readOnly aria-label="Share link" value={link.address} />
            <button
              type="button"
              className="button button-secondary"
              aria-label="Copy link"
              onClick={() => void copy(link.address ?? '').then((ok) => ok && showCopiedAgain())}
            >
              {copiedAgain || link.copied ? (
                <Check aria-hidden="true" />
              ) : (
                <Copy aria-hidden="true" />
              )}
            </button>
            {sheet && (
              <button
                type="button"
                className="button button-secondary"
                aria-label="Share"
                onClick={() => void link.reshare()}
              >
                <Share2 aria-hidden="true" />
              </button>
            )}
          </div>
          <p className="muted">
            This link expires in 7 days. Anyone with the link can view this certificate.
          </p>
          {pdfPending && <p className="info-banner">{PENDING_PDF_SHARE_NOTE}</p>}
        </>
      )}
      {link.error && <ErrorNotice message={link.error} />}
    </section>
  );
}
