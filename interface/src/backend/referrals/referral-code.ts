// The shape of a referral code, kept apart from the backend calls so that it is pure.

const codeAlphabet = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
const randomPartLength = 4;

/**
 * A new code: up to five letters of the name, padded with X to three, a dash and four
 * characters that cannot be mistaken for one another (no I, O, 0 or 1).
 */
export function generateReferralCode(displayName?: string): string {
  const letters = (displayName || 'USER')
    .toUpperCase()
    .replace(/[^A-Z]/g, '')
    .slice(0, 5);
  const prefix = letters.padEnd(3, 'X');
  // 256 is a multiple of 32, so taking each byte modulo 32 favours no character.
  const random = Array.from(
    crypto.getRandomValues(new Uint8Array(randomPartLength)),
    (byte) => codeAlphabet[byte % codeAlphabet.length],
  ).join('');
  return `${prefix}-${random}`;
}
