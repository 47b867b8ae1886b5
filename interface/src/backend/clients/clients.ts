// Clients (the customers a tradesperson works for) and their activity log.
import { clientFields, type Client, type ClientActivity } from '../../records/client';
import { toClient, toClientActivity } from '../../records/converters';
import { toRow } from '../../records/field-table';
import { backend } from '../backend-client';
import {
  deleteById,
  insertReturningId,
  readById,
  readRows,
  updateById,
  write,
} from '../common/backend-calls';
import { byName, mergedList } from '../common/merged-list';
import { pickFields } from '../common/pick-fields';

const editableFields = [
  'name',
  'contactName',
  'email',
  'phone',
  'addressLine1',
  'addressLine2',
  'city',
  'county',
  'postcode',
  'notes',
] as const satisfies readonly (keyof Client)[];

export type ClientChanges = Partial<Pick<Client, (typeof editableFields)[number]>>;

export type NewClient = Pick<Client, 'createdByUid' | 'name'> &
  ClientChanges &
  Pick<Partial<Client>, 'orgId'>;

/** How many activity entries a client's page shows. */
export const CLIENT_ACTIVITY_LIMIT = 50;

function clientsByName(column: string, value: string) {
  return backend.from('clients').select('*').eq(column, value).order('name', { ascending: true });
}

async function getClientsWhere(
  column: string,
  value: string,
  signal?: AbortSignal,
): Promise<Client[]> {
  return (await readRows(clientsByName(column, value), signal)).map(toClient);
}

/** The user's clients and, with an organisation, the organisation's; in alphabetical order. */
export function getClientsForUser(
  uid: string,
  orgId?: string,
  signal?: AbortSignal,
): Promise<Client[]> {
  return mergedList(
    () => getClientsWhere('created_by_uid', uid, signal),
    (organisation) => getClientsWhere('org_id', organisation, signal),
    orgId,
    byName,
  );
}

export async function getClient(id: string, signal?: AbortSignal): Promise<Client | null> {
  const row = await readById('clients', id, signal);
  return row ? toClient(row) : null;
}

export function addClient(client: NewClient): Promise<string> {
  const { createdByUid, name, orgId } = client;
  return insertReturningId(
    'clients',
    toRow(clientFields, { ...pickFields(client, editableFields), createdByUid, name, orgId }),
  );
}

export function updateClient(id: string, changes: ClientChanges): Promise<void> {
  return updateById('clients', id, toRow(clientFields, pickFields(changes, editableFields)));
}

export function deleteClient(id: string): Promise<void> {
  return deleteById('clients', id);
}

/** The client's latest activity, newest first. */
export async function getClientActivities(
  clientId: string,
  signal?: AbortSignal,
): Promise<ClientActivity[]> {
  const rows = await readRows(
    backend
      .from('client_activity_log')
      .select('*')
      .eq('client_id', clientId)
      .order('created_at', { ascending: false })
      .limit(CLIENT_ACTIVITY_LIMIT),
    signal,
  );
  return rows.map(toClientActivity);
}

export function addClientActivity(
  clientId: string,
  uid: string,
  orgId: string | undefined,
  type: string,
  description: string,
  metadata?: Record<string, unknown>,
): Promise<void> {
  return write(
    backend.from('client_activity_log').insert({
      client_id: clientId,
      user_uid: uid,
      org_id: orgId ?? null,
      activity_type: type,
      description,
      metadata: metadata ?? null,
    }),
  );
}
