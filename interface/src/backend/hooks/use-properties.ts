import type { UseQueryResult } from '@tanstack/react-query';
import type { Property } from '../../records/property';
import { getPropertiesForUser } from '../data/properties';
import { queryKeys } from '../query-keys';
import { useUserQuery } from './query-scope';

/** The signed-in user's properties and their organisation's. */
export function useProperties(): UseQueryResult<Property[]> {
  return useUserQuery(queryKeys.properties, getPropertiesForUser);
}
