import type { UseQueryResult } from '@tanstack/react-query';
import type { Property } from '../../records/property';
import { getProperty } from '../data/properties';
import { queryKeys } from '../query-keys';
import { useIdQuery } from './query-scope';

export function useProperty(id: string | undefined): UseQueryResult<Property | null> {
  return useIdQuery(id, queryKeys.property, getProperty);
}
