import { beforeAll, describe, expect, it } from 'vitest';
import { createOrganisation } from '../src/backend/organisations/organisations';
import {
  addProperty,
  getPropertiesForUser,
  getProperty,
  updateProperty,
} from '../src/backend/properties/properties';
import { failRequests } from './network';
import { addColleague, signedInUser, signInAs, uniqueName, type TestUser } from './accounts';

let owner: TestUser;
let orgId: string;
const ids: Record<string, string> = {};

// The owner has one property of their own and one shared with the organisation; a colleague
// has added one more to the organisation.
beforeAll(async () => {
  const colleague = await signedInUser('tradesman', 'Colleague');
  owner = await signedInUser('tradesman', 'Owner');
  orgId = await createOrganisation(uniqueName('Merged Lists Ltd'), owner.uid);
  ids.ownOnly = await addProperty({ address: '1 Own Road', memberUids: [owner.uid] });
  ids.shared = await addProperty({ address: '2 Shared Road', memberUids: [owner.uid], orgId });
  await addColleague(owner, orgId, colleague);
  await signInAs(colleague);
  ids.colleagues = await addProperty({
    address: '3 Team Road',
    memberUids: [colleague.uid],
    orgId,
  });
  await signInAs(owner);
});

describe('getPropertiesForUser', () => {
  it('lists a property that is both the user’s and the organisation’s once, newest first', async () => {
    const properties = await getPropertiesForUser(owner.uid, orgId);
    expect(properties.map((property) => property.id)).toEqual([
      ids.colleagues,
      ids.shared,
      ids.ownOnly,
    ]);
  });

  it('still lists the user’s own properties when the organisation read fails', async () => {
    const restore = failRequests(
      (request) =>
        request.url.pathname === '/rest/v1/properties' && request.url.searchParams.has('org_id'),
    );
    try {
      const properties = await getPropertiesForUser(owner.uid, orgId);
      expect(properties.map((property) => property.address)).toEqual([
        '2 Shared Road',
        '1 Own Road',
      ]);
    } finally {
      restore();
    }
  });

  it('throws when the user’s own read fails and there is no organisation', async () => {
    const restore = failRequests((request) => request.url.pathname === '/rest/v1/properties');
    try {
      await expect(getPropertiesForUser(owner.uid)).rejects.toMatchObject({
        message: expect.stringContaining('fetch failed'),
      });
    } finally {
      restore();
    }
  });
});

describe('property reads and updates', () => {
  it('reads one property with its defaults, and nothing for an unknown id', async () => {
    const property = await getProperty(ids.ownOnly!);
    expect(property).toMatchObject({
      address: '1 Own Road',
      postcode: '',
      propertyType: 'other',
      memberUids: [owner.uid],
    });
    expect(await getProperty('00000000-0000-4000-8000-000000000000')).toBeNull();
  });

  it('writes only the editable fields it is given', async () => {
    await updateProperty(ids.ownOnly!, { postcode: 'AB1 2CD', propertyType: 'flat' });
    expect(await getProperty(ids.ownOnly!)).toMatchObject({
      address: '1 Own Road',
      postcode: 'AB1 2CD',
      propertyType: 'flat',
    });
  });
});
