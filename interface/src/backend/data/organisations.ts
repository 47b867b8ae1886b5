// Organisations: creating one, membership and requests to join, details and logo.
import { organisationFields, type Organisation, type OrgJoinRequest } from '../../records/account';
import { toOrganisation, toOrgJoinRequest } from '../../records/converters';
import { toRow } from '../../records/field-table';
import { backend } from '../backend-client';
import {
  callProcedure,
  insertReturningId,
  readById,
  readOptionalRow,
  readRows,
  updateById,
  write,
} from './backend-calls';
import { pickFields } from './pick-fields';
import { removeObjectsQuietly, uploadObject } from './storage-objects';
import { organisationLogoPrefix, PUBLIC_BUCKET, storagePath } from './storage-paths';

const editableFields = [
  'name',
  'phone',
  'email',
  'website',
  'address',
  'logoUrl',
  'logoPath',
] as const satisfies readonly (keyof Organisation)[];

export type OrganisationChanges = Partial<Pick<Organisation, (typeof editableFields)[number]>>;

export interface OrganisationSummary {
  id: string;
  name: string;
}

export interface UploadedLogo {
  path: string;
  /** The object's public address. */
  url: string;
}

function setUserOrganisation(uid: string, orgId: string | null): Promise<void> {
  return write(backend.from('users').update({ org_id: orgId }).eq('uid', uid));
}

/** Creates an organisation owned by the user, who becomes its first member. */
export async function createOrganisation(name: string, createdByUid: string): Promise<string> {
  const id = await insertReturningId('organisations', {
    name,
    created_by_uid: createdByUid,
    member_uids: [createdByUid],
  });
  await setUserOrganisation(createdByUid, id);
  return id;
}

export async function getOrganisation(id: string): Promise<Organisation | null> {
  const row = await readById('organisations', id);
  return row ? toOrganisation(row) : null;
}

export function updateOrganisation(id: string, changes: OrganisationChanges): Promise<void> {
  return updateById(
    'organisations',
    id,
    toRow(organisationFields, pickFields(changes, editableFields)),
  );
}

export async function joinOrganisation(orgId: string, uid: string): Promise<void> {
  await callProcedure('dovrane_add_org_member', { p_org_id: orgId, p_user_id: uid });
  await setUserOrganisation(uid, orgId);
}

export async function leaveOrganisation(orgId: string, uid: string): Promise<void> {
  await callProcedure('dovrane_remove_org_member', { p_org_id: orgId, p_user_id: uid });
  await setUserOrganisation(uid, null);
}

/** Stores a logo in the public bucket, replacing an object of the same name. */
export async function uploadOrgLogo(orgId: string, file: File): Promise<UploadedLogo> {
  const path = storagePath(organisationLogoPrefix(orgId), file.name, Date.now());
  await uploadObject(PUBLIC_BUCKET, path, file, true);
  const { data } = backend.storage.from(PUBLIC_BUCKET).getPublicUrl(path);
  return { path, url: data.publicUrl };
}

export function deleteOrgLogo(path: string): Promise<void> {
  return removeObjectsQuietly(PUBLIC_BUCKET, [path]);
}

/** Organisations whose name contains the text; available before signing in. */
export async function searchOrganisationsPublic(text: string): Promise<OrganisationSummary[]> {
  const found = await callProcedure<OrganisationSummary[] | null>('search_organisations_public', {
    search_text: text,
  });
  return (found ?? []).map(({ id, name }) => ({ id, name }));
}

/**
 * Asks to join an organisation. The owner is then told in a notification, best effort: the
 * request stands even when the notice cannot be written.
 */
export async function createOrgJoinRequest(
  orgId: string,
  uid: string,
  name?: string,
  email?: string,
): Promise<void> {
  await write(
    backend.from('org_join_requests').insert({
      org_id: orgId,
      user_id: uid,
      user_name: name ?? null,
      user_email: email ?? null,
    }),
  );
  try {
    const organisation = await readOptionalRow(
      backend.from('organisations').select('created_by_uid, name').eq('id', orgId).maybeSingle(),
    );
    if (!organisation) return;
    await write(
      backend.from('notifications').insert({
        user_id: organisation['created_by_uid'],
        type: 'org_join_request',
        title: `${name || 'Someone'} wants to join ${String(organisation['name'])}`,
        body: `${email || 'A new user'} has requested to join your organisation.`,
        link: '/account',
      }),
    );
  } catch {
    // The notice is a courtesy; the request itself is already stored.
  }
}

/** Pending requests of an organisation, newest first; a failed read gives none. */
export async function getOrgJoinRequests(orgId: string): Promise<OrgJoinRequest[]> {
  try {
    const rows = await readRows(
      backend
        .from('org_join_requests')
        .select('*')
        .eq('org_id', orgId)
        .eq('status', 'pending')
        .order('created_at', { ascending: false }),
    );
    return rows.map(toOrgJoinRequest);
  } catch {
    return [];
  }
}

function answerJoinRequest(requestId: string, status: 'approved' | 'rejected'): Promise<void> {
  return write(
    backend
      .from('org_join_requests')
      .update({ status, responded_at: new Date().toISOString() })
      .eq('id', requestId),
  );
}

export async function approveOrgJoinRequest(
  requestId: string,
  orgId: string,
  uid: string,
): Promise<void> {
  await answerJoinRequest(requestId, 'approved');
  await joinOrganisation(orgId, uid);
}

export function rejectOrgJoinRequest(requestId: string): Promise<void> {
  return answerJoinRequest(requestId, 'rejected');
}
