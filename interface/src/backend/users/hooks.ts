// Writes to the signed-in user's own profile row. The profile itself is held by the session,
// not by the query cache: after one of these, the screen asks the session to reload it.
import { useWrite } from '../common/query-hooks';
import { invalidateAfterProfileChange } from '../query-invalidation';
import {
  generateCalendarToken,
  revokeCalendarToken,
  updateEngineerProfile,
  updateUserProfile,
} from './users';

export const useUpdateUserProfile = () => useWrite(updateUserProfile, invalidateAfterProfileChange);
export const useUpdateEngineerProfile = () =>
  useWrite(updateEngineerProfile, invalidateAfterProfileChange);
export const useGenerateCalendarToken = () =>
  useWrite(generateCalendarToken, invalidateAfterProfileChange);
export const useRevokeCalendarToken = () =>
  useWrite(revokeCalendarToken, invalidateAfterProfileChange);
