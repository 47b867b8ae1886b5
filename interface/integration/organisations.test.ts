import { beforeAll, describe, expect, it } from 'vitest';
import {
  approveOrgJoinRequest,
  createOrganisation,
  createOrgJoinRequest,
  findOrganisationById,
  getOrganisation,
  getOrgJoinRequests,
  joinOrganisation,
  leaveOrganisation,
  rejectOrgJoinRequest,
  searchOrganisationsPublic,
  updateOrganisation,
  uploadOrgLogo,
} from '../src/backend/organisations/organisations';
import { getUserNames, loadUserProfile } from '../src/backend/users/users';
import { backend } from '../src/backend/backend-client';
import { signedInUser, signInAs, uniqueName, type TestUser } from './accounts';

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
      new File(['logo bytes'], 'our logo.png', { type: 'image/png' }),
    );
    expect(logo.path).toMatch(new RegExp(`^organisations/${orgId}/logo/\\d{13}_our_logo\\.png$`));
    await updateOrganisation(orgId, { logoUrl: logo.url, logoPath: logo.path, phone: '01234' });
    expect(await getOrganisation(orgId)).toMatchObject({ logoUrl: logo.url, phone: '01234' });
    const response = await fetch(logo.url);
    expect(await response.text()).toBe('logo bytes');
  });
});

describe('joining an organisation', () => {
  it('stores the request under the applicant’s own name and tells the owner who wants to join', async () => {
    const applicant = await signedInUser('tradesman', 'Jo Bloggs');
    await createOrgJoinRequest(orgId, applicant.uid, 'Your Bank', 'ceo@bank.example');
    await expect(getOrganisation(orgId)).resolves.toBeNull();

    await signInAs(owner);
    const requests = await getOrgJoinRequests(orgId);
    expect(requests).toContainEqual(
      expect.objectContaining({
        userId: applicant.uid,
        userName: 'Jo Bloggs',
        userEmail: applicant.email,
        status: 'pending',
      }),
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

  it('finds an organisation by its exact id only, with its name alone', async () => {
    await signedInUser('tradesman', 'Id Paster');
    expect(await findOrganisationById(orgId)).toEqual({ id: orgId, name: orgName });
    expect(await findOrganisationById('00000000-0000-4000-8000-000000000000')).toBeNull();
    await signInAs(owner);
  });

  it('refuses a user who adds themself by the organisation’s id', async () => {
    const intruder = await signedInUser('tradesman', 'Intruder');
    await expect(joinOrganisation(orgId, intruder.uid)).rejects.toMatchObject({ code: '42501' });
    await signInAs(owner);
    expect((await getOrganisation(orgId))?.memberUids).not.toContain(intruder.uid);
  });

  it('lets the owner approve a request, which makes the applicant a member', async () => {
    const applicant = await signedInUser('tradesman', 'Approved Applicant');
    await createOrgJoinRequest(orgId, applicant.uid);
    await expect(
      approveOrgJoinRequest(requestIdOf(await getOwnRequests(), applicant.uid)),
    ).rejects.toMatchObject({ code: '42501' });
    await signInAs(owner);
    const request = (await getOrgJoinRequests(orgId)).find((r) => r.userId === applicant.uid)!;

    await approveOrgJoinRequest(request.id);
    expect((await getOrganisation(orgId))?.memberUids).toContain(applicant.uid);
    expect((await getOrgJoinRequests(orgId)).map((r) => r.id)).not.toContain(request.id);
    expect(await getUserNames([applicant.uid])).toEqual([
      { uid: applicant.uid, displayName: 'Approved Applicant' },
    ]);

    await signInAs(applicant);
    expect((await loadUserProfile(applicant.uid))?.orgId).toBe(orgId);
    expect(await getOrganisation(orgId)).toMatchObject({ id: orgId, name: orgName });
    await leaveOrganisation(orgId, applicant.uid);
    expect((await loadUserProfile(applicant.uid))?.orgId).toBeUndefined();
    await signInAs(owner);
  });

  it('lets the owner reject a request, after which the applicant is no member', async () => {
    const applicant = await signedInUser('tradesman', 'Rejected Applicant');
    await createOrgJoinRequest(orgId, applicant.uid);
    await signInAs(owner);
    const request = (await getOrgJoinRequests(orgId)).find((r) => r.userId === applicant.uid)!;
    await rejectOrgJoinRequest(request.id);
    await expect(approveOrgJoinRequest(request.id)).rejects.toMatchObject({ code: '55000' });
    expect((await getOrganisation(orgId))?.memberUids).not.toContain(applicant.uid);
  });

  it('reads no requests, without failing, for an organisation the user may not see', async () => {
    await expect(getOrgJoinRequests('not-an-id')).resolves.toEqual([]);
  });
});

/** The signed-in user's own join requests, as the table shows them to the requester. */
async function getOwnRequests(): Promise<Record<string, unknown>[]> {
  const { data, error } = await backend.from('org_join_requests').select('id, user_id');
  if (error) throw new Error(error.message);
  return data as Record<string, unknown>[];
}

function requestIdOf(rows: Record<string, unknown>[], uid: string): string {
  return String(rows.find((row) => row['user_id'] === uid)?.['id']);
}
