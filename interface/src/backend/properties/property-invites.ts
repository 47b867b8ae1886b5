// Invitations to share a property with another user, addressed by e-mail.
import { toPropertyInvite } from '../../records/converters';
import type { InviteRole } from '../../records/enums';
import { toRow } from '../../records/field-table';
import { propertyInviteFields, type PropertyInvite } from '../../records/property';
import { backend } from '../backend-client';
import { callProcedure, insertReturningId, readRows, write } from '../common/backend-calls';

export type NewPropertyInvite = Pick<
  PropertyInvite,
  'propertyId' | 'propertyAddress' | 'invitedByUid' | 'invitedByName' | 'invitedEmail' | 'role'
>;

export function createPropertyInvite(invite: NewPropertyInvite): Promise<string> {
  return insertReturningId(
    'property_invites',
    toRow(propertyInviteFields, {
      ...invite,
      invitedEmail: invite.invitedEmail.toLowerCase(),
      status: 'pending',
    }),
  );
}

/** Invites still waiting for an answer from the given address. */
export async function getPendingInvitesForUser(
  email: string,
  signal?: AbortSignal,
): Promise<PropertyInvite[]> {
  const rows = await readRows(
    backend
      .from('property_invites')
      .select('*')
      .eq('invited_email', email.toLowerCase())
      .eq('status', 'pending'),
    signal,
  );
  return rows.map(toPropertyInvite);
}

/** Invites to one property sent by the given user, newest first. */
export async function getInvitesForProperty(
  propertyId: string,
  uid: string,
  signal?: AbortSignal,
): Promise<PropertyInvite[]> {
  const rows = await readRows(
    backend
      .from('property_invites')
      .select('*')
      .eq('property_id', propertyId)
      .eq('invited_by_uid', uid)
      .order('created_at', { ascending: false }),
    signal,
  );
  return rows.map(toPropertyInvite);
}

/**
 * Joins the property first and then marks the invite, so a refused join (an address not yet
 * confirmed, say) leaves the invite pending rather than accepted without access. The backend
 * honours invites only for a confirmed address.
 */
export async function acceptPropertyInvite(
  inviteId: string,
  uid: string,
  propertyId: string,
  role: InviteRole,
): Promise<void> {
  await callProcedure('dovrane_add_property_member', {
    p_property_id: propertyId,
    p_user_id: uid,
    p_role: role,
  });
  await write(backend.from('property_invites').update({ status: 'accepted' }).eq('id', inviteId));
}

export function declinePropertyInvite(inviteId: string): Promise<void> {
  return write(backend.from('property_invites').update({ status: 'declined' }).eq('id', inviteId));
}
