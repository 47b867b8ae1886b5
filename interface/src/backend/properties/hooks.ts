// The property and property-invite reads and writes screens use, each write followed by its
// refresh.
import { useQuery, type UseQueryResult } from '@tanstack/react-query';
import type { Property, PropertyInvite } from '../../records/property';
import { useIdQuery, useUserQuery, useWrite } from '../common/query-hooks';
import {
  invalidateAfterInviteCreate,
  invalidateAfterInviteResponse,
  invalidateAfterPropertyChange,
  invalidateAfterPropertyCreate,
} from '../query-invalidation';
import { queryKeys } from '../query-keys';
import { useSessionScope } from '../session-scope';
import {
  addProperty,
  deleteProperty,
  getPropertiesForUser,
  getProperty,
  updateProperty,
} from './properties';
import {
  acceptPropertyInvite,
  createPropertyInvite,
  declinePropertyInvite,
  getInvitesForProperty,
  getPendingInvitesForUser,
} from './property-invites';

/** The signed-in user's properties and their organisation's. */
export function useProperties(): UseQueryResult<Property[]> {
  return useUserQuery(queryKeys.properties, getPropertiesForUser);
}

export function useProperty(id: string | undefined): UseQueryResult<Property | null> {
  return useIdQuery(id, queryKeys.property, getProperty);
}

/** Invites still waiting for an answer from the given address. */
export function usePendingInvites(email: string | undefined): UseQueryResult<PropertyInvite[]> {
  return useIdQuery(email, queryKeys.pendingInvites, getPendingInvitesForUser);
}

/** The invites the signed-in user sent for one property; idle until both are known. */
export function useInvitesForProperty(
  propertyId: string | undefined,
): UseQueryResult<PropertyInvite[]> {
  const { uid } = useSessionScope();
  return useQuery({
    queryKey: queryKeys.invitesForProperty(propertyId ?? '', uid ?? ''),
    queryFn: ({ signal }) => getInvitesForProperty(propertyId ?? '', uid ?? '', signal),
    enabled: Boolean(propertyId && uid),
  });
}

export const useAddProperty = () => useWrite(addProperty, invalidateAfterPropertyCreate);
export const useUpdateProperty = () => useWrite(updateProperty, invalidateAfterPropertyChange);
export const useDeleteProperty = () => useWrite(deleteProperty, invalidateAfterPropertyChange);
export const useCreatePropertyInvite = () =>
  useWrite(createPropertyInvite, invalidateAfterInviteCreate);
export const useAcceptPropertyInvite = () =>
  useWrite(acceptPropertyInvite, invalidateAfterInviteResponse);
export const useDeclinePropertyInvite = () =>
  useWrite(declinePropertyInvite, invalidateAfterInviteResponse);
