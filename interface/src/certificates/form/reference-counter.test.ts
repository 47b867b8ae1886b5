import { describe, expect, it } from 'vitest';
import { nextCertificateReference } from './reference-counter';

function memoryStorage(entries: Record<string, string> = {}) {
  const map = new Map(Object.entries(entries));
  return {
    map,
    getItem: (key: string) => map.get(key) ?? null,
    setItem: (key: string, value: string) => void map.set(key, value),
  };
}

describe('nextCertificateReference', () => {
  it('counts per type within a year and restarts at 001 in a new year', () => {
    const storage = memoryStorage();
    const lateDecember = new Date(2025, 11, 31, 23, 59);
    const earlyJanuary = new Date(2026, 0, 1, 0, 1);
    expect(nextCertificateReference('GS-01', lateDecember, storage)).toBe('GS-01-2025-001');
    expect(nextCertificateReference('GS-01', lateDecember, storage)).toBe('GS-01-2025-002');
    expect(nextCertificateReference('EL-03', lateDecember, storage)).toBe('EL-03-2025-001');
    expect(nextCertificateReference('GS-01', earlyJanuary, storage)).toBe('GS-01-2026-001');
    expect(storage.map.get('dovrane_ref_counter_GS-01_2025')).toBe('2');
    expect(storage.map.get('dovrane_ref_counter_GS-01_2026')).toBe('1');
  });

  it.each([
    ['41', 'GS-01-2025-042'],
    ['999', 'GS-01-2025-1000'],
    ['garbage', 'GS-01-2025-001'],
    ['-5', 'GS-01-2025-001'],
  ])('continues from a stored count of %s', (stored, expected) => {
    const storage = memoryStorage({ 'dovrane_ref_counter_GS-01_2025': stored });
    expect(nextCertificateReference('GS-01', new Date(2025, 5, 1), storage)).toBe(expected);
  });
});
