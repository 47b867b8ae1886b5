// Certificate references count per type and year on this device: "GS-01-2025-001".

function counterKey(typeCode: string, year: number): string {
  return `dovrane_ref_counter_${typeCode}_${year}`;
}

/** Takes the next number for the type in the local year of `now` and stores it. */
export function nextCertificateReference(
  typeCode: string,
  now: Date,
  storage: Pick<Storage, 'getItem' | 'setItem'>,
): string {
  const year = now.getFullYear();
  const key = counterKey(typeCode, year);
  const stored = Number.parseInt(storage.getItem(key) ?? '', 10);
  const count = (Number.isSafeInteger(stored) && stored > 0 ? stored : 0) + 1;
  storage.setItem(key, String(count));
  return `${typeCode}-${year}-${String(count).padStart(3, '0')}`;
}
