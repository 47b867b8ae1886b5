// Properties a user works on, alone or through their organisation.
import { toProperty } from '../../records/converters';
import { toRow } from '../../records/field-table';
import { propertyFields, type Property } from '../../records/property';
import { backend } from '../backend-client';
import { deleteById, insertReturningId, readById, readRows, updateById } from './backend-calls';
import { mergedList, newestFirst } from './merged-list';
import { pickFields } from './pick-fields';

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
export async function getProperties(uid: string): Promise<Property[]> {
  const rows = await readRows(
    backend
      .from('properties')
      .select('*')
      .contains('member_uids', [uid])
      .order('created_at', { ascending: false }),
  );
  return rows.map(toProperty);
}

async function getOrganisationProperties(orgId: string): Promise<Property[]> {
  const rows = await readRows(
    backend
      .from('properties')
      .select('*')
      .eq('org_id', orgId)
      .order('created_at', { ascending: false }),
  );
  return rows.map(toProperty);
}

export function getPropertiesForUser(uid: string, orgId?: string): Promise<Property[]> {
  return mergedList(() => getProperties(uid), getOrganisationProperties, orgId, newestFirst);
}

export async function getProperty(id: string): Promise<Property | null> {
  const row = await readById('properties', id);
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
