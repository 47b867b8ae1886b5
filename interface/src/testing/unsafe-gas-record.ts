// A gas safety record of an unsafe boiler, for the flagship's tests.
import gasSafetyRecord from '../certificates/schemas/GB/GS-01';
import { buildDefaultFormData } from '../certificates/schema/defaults';
import type { FormData } from '../certificates/schema/types';
import { tinyPng } from './pdf-fixtures';

/** A record of an unsafe boiler, filled as an engineer would, opened on 11 March 2025. */
export function unsafeBoilerRecord(changes: FormData = {}): FormData {
  const data = buildDefaultFormData(gasSafetyRecord, new Date(2025, 2, 11, 9));
  return {
    ...data,
    landlordName: 'Pat Landlord',
    landlordAddress: '1 Estate Road',
    propertyAddress: '12 High Street, AB1 2CD',
    tenantName: 'Sam Tenant',
    engineerName: 'Alex Engineer',
    gasSafeRegNumber: '123456',
    engineerSignature: tinyPng,
    engineerSignatureDate: '2025-03-10',
    appliances: [
      {
        ...(data['appliances'] as FormData[])[0],
        location: 'Kitchen',
        type: 'Boiler',
        safeToUse: 'no',
        turnedOff: 'yes',
        warningNotice: 'yes',
        defects: 'Flue terminal under an opening window',
        remedialAction: 'Isolated and labelled Do Not Use',
      },
    ],
    ...changes,
  };
}
