import { useState } from 'react';
import { getErrorMessage } from '../../offline/error-utils';
import type { Certificate } from '../../records/certificate';
import { ErrorNotice } from '../../ui/error-notice';
import { calendarDay, customerReminderDay } from '../calendar-day';

const REMINDER_SWITCH_FAILED = 'The reminder setting could not be saved. Please try again.';

/** The switch for the automatic e-mail to the customer six weeks before expiry. */
export function CustomerReminderCard({
  certificate,
  expiryDate,
  update,
}: {
  certificate: Certificate;
  expiryDate: Date;
  update: (id: string, on: boolean) => Promise<void>;
}) {
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string>();
  // The switch moves only once the backend has the new value.
  const [saved, setSaved] = useState<boolean>();
  const on = saved ?? certificate.customerReminder === true;

  async function toggle() {
    setSaving(true);
    setError(undefined);
    try {
      await update(certificate.id, !on);
      setSaved(!on);
    } catch (failure) {
      console.error('Failed to update customer reminder:', failure);
      setError(getErrorMessage(failure, REMINDER_SWITCH_FAILED));
    } finally {
      setSaving(false);
    }
  }

  return (
    <section className="card detail-card">
      <div className="switch-row">
        <h2>Customer renewal reminder</h2>
        <button
          type="button"
          role="switch"
          aria-checked={on}
          aria-label="Customer renewal reminder"
          className={`switch${on ? ' switch-on' : ''}`}
          disabled={saving}
          onClick={() => void toggle()}
        >
          <span className="switch-knob" />
        </button>
      </div>
      <p className="muted">
        {on
          ? `Customer will be emailed on ${calendarDay(customerReminderDay(expiryDate))}, 6 weeks before expiry.`
          : 'Send the customer an automated email reminder 6 weeks before this certificate expires.'}
      </p>
      {error && <ErrorNotice message={error} />}
    </section>
  );
}
