// The client reads and writes screens use, each write followed by its refresh.
import type { UseQueryResult } from '@tanstack/react-query';
import type { Client, ClientActivity } from '../../records/client';
import { useIdQuery, useUserQuery, useWrite } from '../common/query-hooks';
import {
  invalidateAfterClientActivity,
  invalidateAfterClientChange,
  invalidateAfterClientCreate,
} from '../query-invalidation';
import { queryKeys } from '../query-keys';
import {
  addClient,
  addClientActivity,
  deleteClient,
  getClient,
  getClientActivities,
  getClientsForUser,
  updateClient,
} from './clients';

/** The signed-in user's clients and their organisation's, alphabetically. */
export function useClients(): UseQueryResult<Client[]> {
  return useUserQuery(queryKeys.clients, getClientsForUser);
}

export function useClient(id: string | undefined): UseQueryResult<Client | null> {
  return useIdQuery(id, queryKeys.client, getClient);
}

/** The client's latest activity, newest first. */
export function useClientActivities(
  clientId: string | undefined,
): UseQueryResult<ClientActivity[]> {
  return useIdQuery(clientId, queryKeys.clientActivities, getClientActivities);
}

export const useAddClient = () => useWrite(addClient, invalidateAfterClientCreate);
export const useUpdateClient = () => useWrite(updateClient, invalidateAfterClientChange);
export const useDeleteClient = () => useWrite(deleteClient, invalidateAfterClientChange);
export const useAddClientActivity = () =>
  useWrite(addClientActivity, invalidateAfterClientActivity);
