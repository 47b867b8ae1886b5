import { beforeAll, describe, expect, it } from 'vitest';
import {
  approveOrgJoinRequest,
  createOrganisation,
  createOrgJoinRequest,
  getOrganisation,
  getOrgJoinRequests,
  leaveOrganisation,
  searchOrganisationsPublic,
  updateOrganisation,
  uploadOrgLogo,
} from '../src/backend/data/organisations';
import { loadUserProfile } from '../src/backend/data/users';
import { backend } from '../src/backend/backend-client';
import { signedInUser, signInAs, uniqueName, type TestUser } from './accounts';
import { failRequests, requestsTo } from './network';

let owner: TestUser;
let orgId: string;
let orgName: string;

async function ownerNotifications(): Promise<Record<string, unknown>[]> {
  const { data, error } = await backend
    .from('notifications')
    .select('*')
    .eq('user_id', owner.uid)
    .order('created_at', { ascending: true });
  if (error) throw new Error(error.message);
  return data as Record<string, unknown>[];
}

beforeAll(async () => {
  owner = await signedInUser('tradesman', 'Org Owner');
  orgName = uniqueName('Sparks Electrical');
  orgId = await createOrganisation(orgName, owner.uid);
});

describe('organisations', () => {
  it('makes the creator the first member and points their profile at it', async () => {
    expect(await getOrganisation(orgId)).toMatchObject({
      name: orgName,
      createdByUid: owner.uid,
      memberUids: [owner.uid],
    });
    expect((await loadUserProfile(owner.uid))?.orgId).toBe(orgId);
  });

  it('finds the organisation by part of its name', async () => {
    const found = await searchOrganisationsPublic(orgName.slice(0, 10).toLowerCase());
    expect(found).toContainEqual({ id: orgId, name: orgName });
  });

  it('stores a logo at its public address and keeps its details', async () => {
    const logo = await uploadOrgLogo(
      orgId,
      new File(['<svg/>'], 'our logo.svg', { type: 'image/svg+xml' }),
    );
    expect(logo.path).toMatch(new RegExp(`^organisations/${orgId}/logo/\\d{13}_our_logo\\.svg$`));
    await updateOrganisation(orgId, { logoUrl: logo.url, logoPath: logo.path, phone: '01234' });
    expect(await getOrganisation(orgId)).toMatchObject({ logoUrl: logo.url, phone: '01234' });
    const response = await fetch(logo.url);
    expect(await response.text()).toBe('<svg/>');
  });
});

describe('createOrgJoinRequest', () => {
  it('stores the request and tells the owner who wants to join', async () => {
    const applicant = await signedInUser('tradesman', 'Applicant');
    await createOrgJoinRequest(orgId, applicant.uid, 'Jo Bloggs', applicant.email);

    await signInAs(owner);
    const requests = await getOrgJoinRequests(orgId);
    expect(requests).toContainEqual(
      expect.objectContaining({ userId: applicant.uid, userName: 'Jo Bloggs', status: 'pending' }),
    );
    expect(await ownerNotifications()).toContainEqual(
      expect.objectContaining({
        type: 'org_join_request',
        title: `Jo Bloggs wants to join ${orgName}`,
        body: `${applicant.email} has requested to join your organisation.`,
        link: '/account',
        read: false,
      }),
    );
  });

  it('succeeds even when the notice cannot be written', async () => {
    const applicant = await signedInUser('tradesman', 'Quiet Applicant');
    const restore = failRequests(
      (request) => request.method === 'POST' && request.url.pathname === '/rest/v1/notifications',
    );
    const noticesTried = requestsTo('POST', '/rest/v1/notifications').length;
    try {
      await expect(createOrgJoinRequest(orgId, applicant.uid)).resolves.toBeUndefined();
    } finally {
      restore();
    }
    expect(requestsTo('POST', '/rest/v1/notifications').length).toBe(noticesTried + 1);

    await signInAs(owner);
    expect((await getOrgJoinRequests(orgId)).map((request) => request.userId)).toContain(
      applicant.uid,
    );
    const notices = await ownerNotifications();
    expect(notices.some((notice) => String(notice['title']).startsWith('Someone'))).toBe(false);
  });

  it('lets the owner approve a request, which makes the applicant a member', async () => {
    const applicant = await signedInUser('tradesman', 'Approved Applicant');
    await createOrgJoinRequest(orgId, applicant.uid);
    await signInAs(owner);
    const request = (await getOrgJoinRequests(orgId)).find((r) => r.userId === applicant.uid)!;

    await approveOrgJoinRequest(request.id, orgId, applicant.uid);
    expect((await getOrganisation(orgId))?.memberUids).toContain(applicant.uid);
    expect((await getOrgJoinRequests(orgId)).map((r) => r.id)).not.toContain(request.id);

    await signInAs(applicant);
    expect((await loadUserProfile(applicant.uid))?.orgId).toBe(orgId);
    await leaveOrganisation(orgId, applicant.uid);
    expect((await loadUserProfile(applicant.uid))?.orgId).toBeUndefined();
    await signInAs(owner);
  });

  it('reads no requests, without failing, for an organisation the user may not see', async () => {
    await expect(getOrgJoinRequests('not-an-id')).resolves.toEqual([]);
  });
});
