// Properties a user works on, alone or through their organisation.
import { toProperty } from '../../records/converters';
import { toRow } from '../../records/field-table';
import { propertyFields, type Property } from '../../records/property';
import { backend } from '../backend-client';
import {
  deleteById,
  insertReturningId,
  readById,
  readRows,
  updateById,
} from '../common/backend-calls';
import { mergedList, newestFirst } from '../common/merged-list';
import { pickFields } from '../common/pick-fields';

/** A property as a screen adds it; the creator is the first member. */
export type NewProperty = Pick<Property, 'address' | 'memberUids'> &
  Partial<
    Pick<
      Property,
      | 'postcode'
      | 'propertyType'
      | 'ownerName'
      | 'ownerEmail'
      | 'notes'
      | 'ownerId'
      | 'clientId'
      | 'orgId'
    >
  >;

const editableFields = [
  'address',
  'postcode',
  'propertyType',
  'ownerName',
  'ownerEmail',
  'notes',
  'clientId',
] as const satisfies readonly (keyof Property)[];

export type PropertyChanges = Partial<Pick<Property, (typeof editableFields)[number]>>;

/** Properties the user is a member of, newest first. */
export async function getProperties(uid: string, signal?: AbortSignal): Promise<Property[]> {
  const rows = await readRows(
    backend
      .from('properties')
      .select('*')
      .contains('member_uids', [uid])
      .order('created_at', { ascending: false }),
    signal,
  );
  return rows.map(toProperty);
}

async function getOrganisationProperties(orgId: string, signal?: AbortSignal): Promise<Property[]> {
  const rows = await readRows(
    backend
      .from('properties')
      .select('*')
      .eq('org_id', orgId)
      .order('created_at', { ascending: false }),
    signal,
  );
  return rows.map(toProperty);
}

/** The user's properties and, with an organisation, the organisation's; newest first. */
export function getPropertiesForUser(
  uid: string,
  orgId?: string,
  signal?: AbortSignal,
): Promise<Property[]> {
  return mergedList(
    () => getProperties(uid, signal),
    (organisation) => getOrganisationProperties(organisation, signal),
    orgId,
    newestFirst,
  );
}

export async function getProperty(id: string, signal?: AbortSignal): Promise<Property | null> {
  const row = await readById('properties', id, signal);
  return row ? toProperty(row) : null;
}

export function addProperty(property: NewProperty): Promise<string> {
  return insertReturningId('properties', toRow(propertyFields, property));
}

export function updateProperty(id: string, changes: PropertyChanges): Promise<void> {
  return updateById('properties', id, toRow(propertyFields, pickFields(changes, editableFields)));
}

export function deleteProperty(id: string): Promise<void> {
  return deleteById('properties', id);
}
