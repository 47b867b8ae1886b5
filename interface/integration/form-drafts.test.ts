import { beforeAll, describe, expect, it } from 'vitest';
import { backend } from '../src/backend/backend-client';
import {
  deleteFormDraft,
  getFormDraft,
  saveFormDraft,
} from '../src/backend/certificates/form-drafts';
import { signedInUser, signInAs, type TestUser } from './accounts';

const FORM = 'GB_GS-01';
let owner: TestUser;
let stranger: TestUser;

const ownerData = {
  landlordName: 'Zoë O’Neill',
  appliances: [{ location: 'Kitchen', safe: true, reading: 0.3 }],
};

beforeAll(async () => {
  stranger = await signedInUser('tradesman', 'Stranger');
  owner = await signedInUser('tradesman', 'Owner');
});

describe('form drafts', () => {
  it('saves, replaces, reads and deletes the signed-in user’s own draft', async () => {
    await signInAs(owner);
    await saveFormDraft(owner.uid, FORM, ownerData, Date.parse('2025-06-01T10:00:00Z'));
    await expect(getFormDraft(owner.uid, FORM)).resolves.toEqual({
      formData: ownerData,
      updatedAt: Date.parse('2025-06-01T10:00:00Z'),
    });

    // A replaced row takes the backend's own time of the change.
    const newer = { ...ownerData, landlordName: 'Changed' };
    await saveFormDraft(owner.uid, FORM, newer, Date.parse('2025-06-01T10:05:00Z'));
    const replaced = await getFormDraft(owner.uid, FORM);
    expect(replaced?.formData).toEqual(newer);
    expect(replaced?.updatedAt).toBeGreaterThan(Date.parse('2025-06-01T10:05:00Z'));

    await saveFormDraft(owner.uid, `${FORM}_property-x`, { other: true }, 1);
    await deleteFormDraft(owner.uid, FORM);
    await expect(getFormDraft(owner.uid, FORM)).resolves.toBeNull();
    await expect(getFormDraft(owner.uid, `${FORM}_property-x`)).resolves.toMatchObject({
      formData: { other: true },
    });
  });

  describe('another user', () => {
    beforeAll(async () => {
      await signInAs(owner);
      await saveFormDraft(owner.uid, FORM, ownerData, Date.parse('2025-06-02T09:00:00Z'));
      await signInAs(stranger);
    });

    it('cannot read the draft, even with an unfiltered read of the table', async () => {
      await expect(getFormDraft(owner.uid, FORM)).resolves.toBeNull();
      const { data, error } = await backend.from('form_drafts').select('*');
      expect(error).toBeNull();
      expect((data ?? []).map((row: { user_id: string }) => row.user_id)).not.toContain(owner.uid);
    });

    it('cannot overwrite or delete it', async () => {
      await expect(
        saveFormDraft(owner.uid, FORM, { forged: true }, Date.now()),
      ).rejects.toBeTruthy();
      const { error } = await backend
        .from('form_drafts')
        .update({ form_data: { forged: true } })
        .eq('user_id', owner.uid);
      expect(error).toBeNull();
      await deleteFormDraft(owner.uid, FORM);

      await signInAs(owner);
      await expect(getFormDraft(owner.uid, FORM)).resolves.toEqual({
        formData: ownerData,
        updatedAt: Date.parse('2025-06-02T09:00:00Z'),
      });
      await signInAs(stranger);
    });

    it('cannot read it signed out either', async () => {
      await backend.auth.signOut();
      try {
        const { data } = await backend.from('form_drafts').select('*').eq('user_id', owner.uid);
        expect(data ?? []).toEqual([]);
      } finally {
        await signInAs(stranger);
      }
    });
  });
});
