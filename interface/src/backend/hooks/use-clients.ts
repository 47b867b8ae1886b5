import type { UseQueryResult } from '@tanstack/react-query';
import type { Client } from '../../records/client';
import { getClient, getClientsForUser } from '../data/clients';
import { queryKeys } from '../query-keys';
import { useIdQuery, useUserQuery } from './query-scope';

/** The signed-in user's clients and their organisation's, alphabetically. */
export function useClients(): UseQueryResult<Client[]> {
  return useUserQuery(queryKeys.clients, getClientsForUser);
}

export function useClient(id: string | undefined): UseQueryResult<Client | null> {
  return useIdQuery(id, queryKeys.client, getClient);
}
