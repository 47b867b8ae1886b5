import { Bell, Check } from 'lucide-react';
import { useEffect, useState } from 'react';
import { sendLandlordReminder } from '../../backend/certificates/landlord-reminder';
import { getErrorMessage } from '../../offline/error-utils';
import type { Certificate } from '../../records/certificate';
import type { Property } from '../../records/property';
import { ErrorNotice } from '../../ui/error-notice';

type LandlordState = 'idle' | 'sending' | 'sent';

/** Asks the server to e-mail the property's owner about an expired or expiring certificate. */
export function LandlordReminderCard({
  certificate,
  property,
}: {
  certificate: Certificate;
  property: Property & { ownerName: string };
}) {
  const [state, setState] = useState<LandlordState>('idle');
  const [error, setError] = useState<string>();

  useEffect(() => {
    if (state !== 'sent') return undefined;
    const timer = setTimeout(() => setState('idle'), 5000);
    return () => clearTimeout(timer);
  }, [state]);

  async function send() {
    setState('sending');
    setError(undefined);
    try {
      await sendLandlordReminder({
        certificateId: certificate.id,
        propertyId: property.id,
        typeName: certificate.typeName,
        propertyAddress: property.address,
        ownerName: property.ownerName,
        ...(certificate.expiryDate ? { expiryDate: certificate.expiryDate.toISOString() } : {}),
      });
      setState('sent');
    } catch (failure) {
      console.error('Failed to send landlord reminder:', failure);
      setError(getErrorMessage(failure));
      setState('idle');
    }
  }

  const when = certificate.status === 'expired' ? 'has expired.' : 'is expiring soon.';
  return (
    <section className="card detail-card">
      <h2>Remind landlord</h2>
      <p>{`Send ${property.ownerName} a reminder that this certificate ${when}`}</p>
      <button
        type="button"
        className="button button-secondary"
        disabled={state === 'sending'}
        onClick={() => void send()}
      >
        {state === 'sent' ? <Check aria-hidden="true" /> : <Bell aria-hidden="true" />}
        {state === 'sending' ? 'Sending...' : state === 'sent' ? ' Sent' : ' Send reminder'}
      </button>
      {error && <ErrorNotice message={error} />}
    </section>
  );
}
