import { Star } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useAuth } from '../auth/auth-context';
import { Dialog } from '../ui/dialog';
import { ErrorNotice } from '../ui/error-notice';
import { feedbackCategories, sendFeedback, type FeedbackCategory } from './feedback';

const minimumLength = 10;
const closeAfterMs = 2000;

function failureText(error: unknown): string {
  const message =
    typeof error === 'object' && error !== null && 'message' in error ? error.message : undefined;
  return typeof message === 'string' && message !== ''
    ? message
    : 'Something went wrong. Please try again.';
}

export function FeedbackDialog({ onClose }: { onClose: () => void }) {
  const { user, profile } = useAuth();
  const [category, setCategory] = useState<FeedbackCategory>('general');
  const [message, setMessage] = useState('');
  const [rating, setRating] = useState<number | null>(null);
  const [hovered, setHovered] = useState<number | null>(null);
  const [sending, setSending] = useState(false);
  const [sent, setSent] = useState(false);
  const [error, setError] = useState('');

  useEffect(() => {
    if (!sent) return;
    const timer = setTimeout(onClose, closeAfterMs);
    return () => clearTimeout(timer);
  }, [sent, onClose]);

  const trimmed = message.trim();

  async function send() {
    if (!user) return;
    setSending(true);
    setError('');
    try {
      await sendFeedback({
        userId: user.id,
        userEmail: profile?.email || user.email || null,
        userName: profile?.displayName ?? null,
        pageUrl: window.location.href,
        category,
        message: trimmed,
        rating,
      });
      setSent(true);
    } catch (failure) {
      setError(failureText(failure));
    } finally {
      setSending(false);
    }
  }

  if (sent) {
    return (
      <Dialog title="Send feedback" onClose={onClose}>
        <div className="feedback-thanks">
          <p className="feedback-thanks-heading">Thanks!</p>
          <p>Your feedback has been received.</p>
        </div>
      </Dialog>
    );
  }

  const shownRating = hovered ?? rating ?? 0;
  return (
    <Dialog title="Send feedback" onClose={onClose}>
      <div className="form">
        <div className="chips" role="group" aria-label="Category">
          {feedbackCategories.map((option) => (
            <button
              key={option.value}
              type="button"
              className="chip"
              aria-pressed={category === option.value}
              onClick={() => setCategory(option.value)}
            >
              {option.label}
            </button>
          ))}
        </div>
        <label className="field">
          <span>Message</span>
          <textarea
            name="message"
            rows={5}
            placeholder="Tell us what's on your mind..."
            value={message}
            onChange={(event) => setMessage(event.target.value)}
          />
        </label>
        <div className="field">
          <span>
            Overall satisfaction <span className="muted">(optional)</span>
          </span>
          <div className="stars" onMouseLeave={() => setHovered(null)}>
            {[1, 2, 3, 4, 5].map((value) => (
              <button
                key={value}
                type="button"
                className={value <= shownRating ? 'star star-on' : 'star'}
                aria-label={`${value} star${value === 1 ? '' : 's'}`}
                aria-pressed={rating === value}
                onMouseEnter={() => setHovered(value)}
                onClick={() => setRating(rating === value ? null : value)}
              >
                <Star aria-hidden="true" />
              </button>
            ))}
          </div>
        </div>
        {error && <ErrorNotice message={error} />}
        <div className="dialog-actions">
          <button type="button" className="button button-secondary" onClick={onClose}>
            Cancel
          </button>
          <button
            type="button"
            className="button button-primary"
            disabled={sending || trimmed.length < minimumLength}
            onClick={() => void send()}
          >
            {sending ? 'Sending...' : 'Send feedback'}
          </button>
        </div>
      </div>
    </Dialog>
  );
}
