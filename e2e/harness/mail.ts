// Links in the e-mails the backend wrote to its outbox, read as the recipient would.

/** The plain-text part of a raw e-mail from the backend's outbox, decoded. */
export function textPart(raw: string): string {
  const part =
    /Content-Type: text\/plain;[^\r\n]*\r\nContent-Transfer-Encoding: base64\r\n\r\n([A-Za-z0-9+/=\r\n]+)/.exec(
      raw,
    )?.[1] ?? '';
  return Buffer.from(part.replace(/\s/g, ''), 'base64').toString('utf8');
}

/** The one verify link of `type` ("signup", "recovery", …) mailed to `address`. */
export function mailedLink(outbox: string[], address: string, type: string): string {
  const links = outbox
    .filter((raw) => raw.includes(`\r\nTo: ${address}\r\n`))
    .flatMap((raw) => [...textPart(raw).matchAll(/(http\S+\/auth\/v1\/verify\?\S+)/g)])
    .map((match) => match[1] ?? '')
    .filter((link) => new URL(link).searchParams.get('type') === type);
  const [link, ...more] = links;
  if (!link || more.length > 0)
    throw new Error(`${links.length} ${type} links were mailed to ${address}, not one`);
  return link;
}
