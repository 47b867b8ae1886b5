// A certificate row for the detail screen's component tests: a gas record issued by `uid`.
import type { Certificate } from '../../records/certificate';

export function testCertificate(uid: string, over: Partial<Certificate> = {}): Certificate {
  const at = new Date('2025-03-15T00:00:00Z');
  return {
    id: 'c1',
    typeCode: 'GS-01',
    typeName: 'Gas Safety Record',
    country: 'GB',
    propertyId: 'p1',
    issuedByUid: uid,
    issuedByName: 'Sam Spark',
    issueDate: at,
    status: 'no_expiry',
    isSuperseded: false,
    createdAt: at,
    updatedAt: at,
    ...over,
  };
}
