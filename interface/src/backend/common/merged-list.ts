// A user's own rows together with their organisation's, each once.

/**
 * The user's own rows, followed by the organisation's rows not already among them, in the
 * given order. Without an organisation only the own rows are read and their failure is
 * thrown. With one, both reads run at once and a list screen shows what could be read; only
 * when neither could be read is the own read's failure thrown, so that a screen shows its
 * error instead of an empty list the user would take for having no records.
 */
export async function mergedList<T extends { id: string }>(
  readOwn: () => Promise<T[]>,
  readOrganisation: (orgId: string) => Promise<T[]>,
  orgId: string | undefined,
  order: (a: T, b: T) => number,
): Promise<T[]> {
  if (!orgId) return readOwn();
  const [own, organisation] = await Promise.allSettled([readOwn(), readOrganisation(orgId)]);
  if (own.status === 'rejected' && organisation.status === 'rejected') throw own.reason;
  const merged = own.status === 'fulfilled' ? [...own.value] : [];
  const present = new Set(merged.map((item) => item.id));
  if (organisation.status === 'fulfilled') {
    for (const item of organisation.value) {
      if (!present.has(item.id)) {
        merged.push(item);
        present.add(item.id);
      }
    }
  }
  return merged.sort(order);
}

export function newestFirst(a: { createdAt: Date }, b: { createdAt: Date }): number {
  return b.createdAt.getTime() - a.createdAt.getTime();
}

export function byName(a: { name: string }, b: { name: string }): number {
  return a.name.localeCompare(b.name);
}
