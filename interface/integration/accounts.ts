// Accounts for the tests: made through the server harness, then signed in on the interface's
// own backend client, which every data operation uses.
import { randomUUID } from 'node:crypto';
import { signUpUser, type TestUser } from '../../server/integration/harness/backend';
import { backend } from '../src/backend/backend-client';
import {
  approveOrgJoinRequest,
  createOrgJoinRequest,
  getOrgJoinRequests,
} from '../src/backend/organisations/organisations';

export type { TestUser };

/** A new account with its profile row, signed in on the data layer's client. */
export async function signedInUser(
  role = 'tradesman',
  displayName = 'Test User',
): Promise<TestUser> {
  const user = await signUpUser(role, displayName);
  await signInAs(user);
  return user;
}

/** Makes the given account the data layer's signed-in user. */
export async function signInAs(user: TestUser): Promise<void> {
  const { error } = await backend.auth.signInWithPassword({
    email: user.email,
    password: user.password,
  });
  if (error) throw error;
}

export function uniqueName(prefix: string): string {
  return `${prefix} ${randomUUID().slice(0, 8)}`;
}

/**
 * Makes `colleague` a member of the owner's organisation the only way there is: the colleague
 * asks to join and the owner approves. Ends with the owner signed in.
 */
export async function addColleague(owner: TestUser, orgId: string, colleague: TestUser) {
  await signInAs(colleague);
  await createOrgJoinRequest(orgId, colleague.uid);
  await signInAs(owner);
  const request = (await getOrgJoinRequests(orgId)).find((r) => r.userId === colleague.uid);
  if (!request) throw new Error('the join request did not reach the owner');
  await approveOrgJoinRequest(request.id);
}
