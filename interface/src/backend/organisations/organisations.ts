// Organisations: creating one, membership and requests to join, details and logo.
import { organisationFields, type Organisation, type OrgJoinRequest } from '../../records/account';
import { toOrganisation, toOrgJoinRequest } from '../../records/converters';
import { toRow } from '../../records/field-table';
import { backend } from '../backend-client';
import {
  callProcedure,
  insertReturningId,
  readById,
  readRows,
  updateById,
  write,
} from '../common/backend-calls';
import { pickFields } from '../common/pick-fields';
import { removeObjectsQuietly, uploadObject } from '../common/storage-objects';
import { organisationLogoPrefix, PUBLIC_BUCKET, storagePath } from '../common/storage-paths';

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

export async function getOrganisation(
  id: string,
  signal?: AbortSignal,
): Promise<Organisation | null> {
  const row = await readById('organisations', id, signal);
  return row ? toOrganisation(row) : null;
}

export function updateOrganisation(id: string, changes: OrganisationChanges): Promise<void> {
  return updateById(
    'organisations',
    id,
    toRow(organisationFields, pickFields(changes, editableFields)),
  );
}

/**
 * Adds a user to an organisation and points their profile at it. Only the organisation's
 * creator (for a user who asked to join) or an administrator may; everyone else asks with
 * `createOrgJoinRequest`.
 */
export async function joinOrganisation(orgId: string, uid: string): Promise<void> {
  await callProcedure('dovrane_add_org_member', { p_org_id: orgId, p_user_id: uid });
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
export async function searchOrganisationsPublic(
  text: string,
  signal?: AbortSignal,
): Promise<OrganisationSummary[]> {
  const found = await callProcedure<OrganisationSummary[] | null>(
    'search_organisations_public',
    { search_text: text },
    signal,
  );
  return (found ?? []).map(({ id, name }) => ({ id, name }));
}

/** The organisation with exactly this id, for joining by a pasted id; null when there is none. */
export async function findOrganisationById(
  id: string,
  signal?: AbortSignal,
): Promise<OrganisationSummary | null> {
  const found = await callProcedure<OrganisationSummary[] | null>(
    'find_organisation_by_id',
    { p_org_id: id },
    signal,
  );
  const first = found?.[0];
  return first ? { id: first.id, name: first.name } : null;
}

/**
 * Asks to join an organisation. The backend records the requester's own name and address on
 * the request and notifies the organisation's creator itself.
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
}

/** Pending requests of an organisation, newest first; a failed read gives none. */
export async function getOrgJoinRequests(
  orgId: string,
  signal?: AbortSignal,
): Promise<OrgJoinRequest[]> {
  try {
    const rows = await readRows(
      backend
        .from('org_join_requests')
        .select('*')
        .eq('org_id', orgId)
        .eq('status', 'pending')
        .order('created_at', { ascending: false }),
      signal,
    );
    return rows.map(toOrgJoinRequest);
  } catch (error) {
    // A read its caller stopped is not a failed read.
    if (signal?.aborted) throw error;
    return [];
  }
}

/** Adds the requester as a member and marks the request approved, both or neither. */
export async function approveOrgJoinRequest(requestId: string): Promise<void> {
  await callProcedure('dovrane_approve_org_join_request', { p_request_id: requestId });
}

export function rejectOrgJoinRequest(requestId: string): Promise<void> {
  return write(
    backend
      .from('org_join_requests')
      .update({ status: 'rejected', responded_at: new Date().toISOString() })
      .eq('id', requestId),
  );
}
