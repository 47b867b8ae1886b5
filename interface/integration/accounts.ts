// Accounts for the tests: made through the server harness, then signed in on the interface's
// own backend client, which every data operation uses.
import { randomUUID } from 'node:crypto';
import { signUpUser, type TestUser } from '../../server/integration/harness/backend';
import { backend } from '../src/backend/backend-client';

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
