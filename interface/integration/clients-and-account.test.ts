import { beforeAll, describe, expect, it } from 'vitest';
import {
  addClient,
  addClientActivity,
  getClient,
  getClientActivities,
  getClientsForUser,
  updateClient,
} from '../src/backend/clients/clients';
import { createOrganisation } from '../src/backend/organisations/organisations';
import { addProperty, getProperty } from '../src/backend/properties/properties';
import {
  acceptPropertyInvite,
  createPropertyInvite,
  getInvitesForProperty,
  getPendingInvitesForUser,
} from '../src/backend/properties/property-invites';
import {
  createInvoiceTemplate,
  createQuoteTemplate,
  getInvoiceTemplates,
  getQuoteTemplates,
} from '../src/backend/templates/templates';
import {
  generateCalendarToken,
  loadUserProfile,
  revokeCalendarToken,
  updateUserProfile,
} from '../src/backend/users/users';
import { addColleague, signedInUser, signInAs, uniqueName, type TestUser } from './accounts';
import { requestsTo } from './network';

describe('clients', () => {
  let owner: TestUser;
  let orgId: string;

  beforeAll(async () => {
    const colleague = await signedInUser('tradesman', 'Client Colleague');
    owner = await signedInUser('tradesman', 'Client Owner');
    orgId = await createOrganisation(uniqueName('Client Org'), owner.uid);
    await addClient({ createdByUid: owner.uid, name: 'zeta Homes' });
    await addClient({ createdByUid: owner.uid, name: 'Alpha Lettings', orgId });
    await addColleague(owner, orgId, colleague);
    await signInAs(colleague);
    await addClient({ createdByUid: colleague.uid, name: 'Mid Estates', orgId });
    await signInAs(owner);
  });

  it('merges the user’s and the organisation’s clients once each, in alphabetical order', async () => {
    const clients = await getClientsForUser(owner.uid, orgId);
    expect(clients.map((client) => client.name)).toEqual([
      'Alpha Lettings',
      'Mid Estates',
      'zeta Homes',
    ]);
  });

  it('keeps optional fields unsent until given, and updates only what is given', async () => {
    const id = await addClient({
      createdByUid: owner.uid,
      name: 'Sparse Client',
      email: 'a@b.test',
    });
    await updateClient(id, { phone: '0700', city: 'Leeds' });
    const client = await getClient(id);
    expect(client).toMatchObject({
      name: 'Sparse Client',
      email: 'a@b.test',
      phone: '0700',
      city: 'Leeds',
    });
    expect(client?.contactName).toBeUndefined();
  });

  it('logs activity newest first, with missing organisation and metadata stored empty', async () => {
    const id = await addClient({ createdByUid: owner.uid, name: 'Active Client' });
    await addClientActivity(id, owner.uid, undefined, 'note', 'First');
    await addClientActivity(id, owner.uid, orgId, 'quote_sent', 'Second', { quoteId: 'q1' });
    const activities = await getClientActivities(id);
    expect(
      activities.map((activity) => [activity.description, activity.orgId, activity.metadata]),
    ).toEqual([
      ['Second', orgId, { quoteId: 'q1' }],
      ['First', undefined, undefined],
    ]);
  });
});

describe('templates', () => {
  it('stores empty texts as none and an invoice template’s due days as 30 unless given', async () => {
    const user = await signedInUser();
    const items = [{ description: 'Service', quantity: 1, unitPrice: 8000, vatRate: 20 }];
    const quoteTemplate = await createQuoteTemplate(user.uid, undefined, {
      name: 'Service',
      items,
      notes: '',
    });
    const invoiceTemplate = await createInvoiceTemplate(user.uid, undefined, {
      name: 'Annual',
      items,
      paymentTerms: '14 days',
    });
    expect(quoteTemplate).toMatchObject({ name: 'Service', items, userUid: user.uid });
    expect(quoteTemplate.notes).toBeUndefined();
    expect(invoiceTemplate).toMatchObject({ dueDays: 30, paymentTerms: '14 days', items });
    expect((await getQuoteTemplates()).map((template) => template.id)).toEqual([quoteTemplate.id]);
    expect((await getInvoiceTemplates()).map((template) => template.id)).toEqual([
      invoiceTemplate.id,
    ]);
  });
});

describe('profile', () => {
  it('sends nothing for an empty change set and writes only the editable fields', async () => {
    const user = await signedInUser('tradesman', 'Profile Person');
    const before = requestsTo('PATCH', '/rest/v1/users').length;
    await updateUserProfile(user.uid, {});
    expect(requestsTo('PATCH', '/rest/v1/users').length).toBe(before);

    await updateUserProfile(user.uid, { displayName: 'Renamed', trades: ['gas'] });
    expect(await loadUserProfile(user.uid)).toMatchObject({
      displayName: 'Renamed',
      trades: ['gas'],
      role: 'tradesman',
    });
  });

  it('issues a calendar token and revokes it', async () => {
    const user = await signedInUser();
    const token = await generateCalendarToken(user.uid);
    expect((await loadUserProfile(user.uid))?.calendarToken).toBe(token);
    await revokeCalendarToken(user.uid);
    expect((await loadUserProfile(user.uid))?.calendarToken).toBeUndefined();
  });
});

describe('property invites', () => {
  it('addresses an invite by lower-cased e-mail and gives the invitee the property on accepting', async () => {
    const invitee = await signedInUser('landlord', 'Invited Landlord');
    const inviter = await signedInUser('tradesman', 'Inviting Sparky');
    const propertyId = await addProperty({ address: '4 Invite Close', memberUids: [inviter.uid] });
    await createPropertyInvite({
      propertyId,
      propertyAddress: '4 Invite Close',
      invitedByUid: inviter.uid,
      invitedByName: 'Inviting Sparky',
      invitedEmail: invitee.email.toUpperCase(),
      role: 'owner',
    });
    expect(await getInvitesForProperty(propertyId, inviter.uid)).toEqual([
      expect.objectContaining({ invitedEmail: invitee.email, status: 'pending', role: 'owner' }),
    ]);

    await signInAs(invitee);
    const [invite] = await getPendingInvitesForUser(invitee.email.toUpperCase());
    expect(invite?.propertyId).toBe(propertyId);
    await acceptPropertyInvite(invite!.id, invitee.uid, propertyId, 'owner');
    expect(await getPendingInvitesForUser(invitee.email)).toEqual([]);
    expect(await getProperty(propertyId)).toMatchObject({
      ownerId: invitee.uid,
      memberUids: [inviter.uid, invitee.uid],
    });
  });
});
