// The organisation reads and writes screens use: its details, membership and requests to
// join, each write followed by its refresh. The signed-in user's own organisation id lives in
// their profile, which the session reloads after a membership change.
import type { UseQueryResult } from '@tanstack/react-query';
import type { Organisation, OrgJoinRequest } from '../../records/account';
import { useIdQuery, useWrite } from '../common/query-hooks';
import {
  invalidateAfterJoinRequestChange,
  invalidateAfterMembershipChange,
  invalidateAfterOrganisationUpdate,
} from '../query-invalidation';
import { queryKeys } from '../query-keys';
import {
  approveOrgJoinRequest,
  createOrganisation,
  createOrgJoinRequest,
  getOrganisation,
  getOrgJoinRequests,
  joinOrganisation,
  leaveOrganisation,
  rejectOrgJoinRequest,
  updateOrganisation,
} from './organisations';

export function useOrganisation(id: string | undefined): UseQueryResult<Organisation | null> {
  return useIdQuery(id, queryKeys.organisation, getOrganisation);
}

/** The organisation's pending requests to join, newest first. */
export function useOrgJoinRequests(orgId: string | undefined): UseQueryResult<OrgJoinRequest[]> {
  return useIdQuery(orgId, queryKeys.orgJoinRequests, getOrgJoinRequests);
}

export const useUpdateOrganisation = () =>
  useWrite(updateOrganisation, invalidateAfterOrganisationUpdate);
export const useCreateOrganisation = () =>
  useWrite(createOrganisation, invalidateAfterMembershipChange);
export const useJoinOrganisation = () =>
  useWrite(joinOrganisation, invalidateAfterMembershipChange);
export const useLeaveOrganisation = () =>
  useWrite(leaveOrganisation, invalidateAfterMembershipChange);
export const useApproveOrgJoinRequest = () =>
  useWrite(approveOrgJoinRequest, invalidateAfterMembershipChange);
export const useRejectOrgJoinRequest = () =>
  useWrite(rejectOrgJoinRequest, invalidateAfterJoinRequestChange);
export const useCreateOrgJoinRequest = () =>
  useWrite(createOrgJoinRequest, invalidateAfterJoinRequestChange);
