import { readdirSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { inject } from 'vitest';

// The backend writes every e-mail as an .eml file in its data directory's outbox; the tests
// read them as the recipient would.

export interface OutboxMessage {
  headers: Record<string, string>;
  text: string;
  html: string;
}

/** Reads a multipart/alternative message as the backend writes it, decoding both parts. */
export function parseMessage(raw: string): OutboxMessage {
  const [head = '', body = ''] =
    raw.split('\r\n\r\n', 2).length === 2
      ? [raw.slice(0, raw.indexOf('\r\n\r\n')), raw.slice(raw.indexOf('\r\n\r\n') + 4)]
      : [raw, ''];
  const headers: Record<string, string> = {};
  for (const line of head.split('\r\n')) {
    const colon = line.indexOf(':');
    if (colon > 0) headers[line.slice(0, colon).toLowerCase()] = line.slice(colon + 1).trim();
  }
  const boundary = /boundary="([^"]+)"/.exec(headers['content-type'] ?? '')?.[1] ?? '';
  const parts: Record<string, string> = {};
  for (const part of body.split(`--${boundary}`)) {
    const split = part.indexOf('\r\n\r\n');
    if (split < 0) continue;
    const type = /Content-Type: ([^;\r\n]+)/.exec(part.slice(0, split))?.[1] ?? '';
    parts[type] = Buffer.from(part.slice(split + 4).replace(/\s+/g, ''), 'base64').toString('utf8');
  }
  return { headers, text: parts['text/plain'] ?? '', html: parts['text/html'] ?? '' };
}

interface StoredMessage extends OutboxMessage {
  file: string;
}

/** Oldest first: the file names begin with the time they were written. */
function storedMessagesTo(address: string): StoredMessage[] {
  const outbox = join(inject('dataDir'), 'outbox');
  return readdirSync(outbox)
    .filter((name) => name.endsWith('.eml'))
    .sort()
    .map((name) => ({
      file: join(outbox, name),
      ...parseMessage(readFileSync(join(outbox, name), 'utf8')),
    }))
    .filter(({ headers }) => headers.to === address || (headers.to ?? '').endsWith(`<${address}>`));
}

/** Every message in the outbox addressed to `address`, oldest first. */
export function messagesTo(address: string): OutboxMessage[] {
  return storedMessagesTo(address).map(({ file: _file, ...message }) => message);
}

/** The backend's verify link of `type` ("signup", "email_change", "recovery") in a message. */
export function verifyLinkIn(message: OutboxMessage, type: string): string | undefined {
  return [...message.text.matchAll(/(http\S+\/auth\/v1\/verify\?\S+)/g)]
    .map((match) => match[1] ?? '')
    .find((link) => new URL(link).searchParams.get('type') === type);
}

/** The newest link of `type` mailed to `address`, taken out of the outbox as a reader would. */
export function takeVerifyLink(address: string, type: string): string {
  const found = storedMessagesTo(address)
    .reverse()
    .find((message) => verifyLinkIn(message, type) !== undefined);
  if (!found) throw new Error(`no ${type} link was mailed to ${address}`);
  rmSync(found.file);
  return verifyLinkIn(found, type) ?? '';
}

/** Follows a mailed link as a browser would and answers where the backend sent it. */
export async function followLink(link: string): Promise<string> {
  const response = await fetch(link, { redirect: 'manual' });
  if (response.status !== 303) throw new Error(`the link answered ${response.status}`);
  return response.headers.get('location') ?? '';
}

/** The fragment of an address the backend sent a browser to. */
export function fragmentOf(location: string): URLSearchParams {
  return new URLSearchParams(location.slice(location.indexOf('#') + 1));
}
