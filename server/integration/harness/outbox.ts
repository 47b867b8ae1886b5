import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { dataDir } from './backend';

export interface OutboxMessage {
  headers: Record<string, string>;
  text: string;
  html: string;
}

/** Reads a multipart/alternative message as the backend writes it, decoding both parts. */
export function parseMessage(raw: string): OutboxMessage {
  const [head = '', body = ''] = raw.split('\r\n\r\n', 2).length === 2 ? [raw.slice(0, raw.indexOf('\r\n\r\n')), raw.slice(raw.indexOf('\r\n\r\n') + 4)] : [raw, ''];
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

/** Every message in the outbox addressed to `address`. */
export function messagesTo(address: string): OutboxMessage[] {
  const outbox = join(dataDir, 'outbox');
  return readdirSync(outbox)
    .filter((name) => name.endsWith('.eml'))
    .map((name) => parseMessage(readFileSync(join(outbox, name), 'utf8')))
    .filter((message) => (message.headers.to ?? '').includes(address));
}
