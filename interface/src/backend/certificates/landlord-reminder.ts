// The server function that e-mails a property's owner about a certificate that has expired or
// is about to.
import { FunctionsHttpError } from '@supabase/supabase-js';
import { backend } from '../backend-client';

export interface LandlordReminderRequest {
  certificateId: string;
  propertyId: string;
  typeName: string;
  propertyAddress: string;
  ownerName: string;
  /** ISO 8601, absent when the certificate does not expire. */
  expiryDate?: string;
}

export const LANDLORD_REMINDER_FAILED = 'The reminder could not be sent. Please try again.';

/** The function's own reason for refusing, when its answer carries one. */
async function refusalText(error: unknown): Promise<string> {
  if (error instanceof FunctionsHttpError) {
    const answer: unknown = await (error.context as Response).json().catch(() => null);
    const reason = (answer as { error?: unknown } | null)?.error;
    if (typeof reason === 'string' && reason !== '') return reason;
  }
  return LANDLORD_REMINDER_FAILED;
}

export async function sendLandlordReminder(request: LandlordReminderRequest): Promise<void> {
  const { error } = await backend.functions.invoke('send-landlord-reminder', { body: request });
  if (error) throw new Error(await refusalText(error), { cause: error });
}
