-- Organisation membership, join requests and their notice, property
-- invitations, and the profile's organisation pointer.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(31);

CREATE FUNCTION pg_temp.members(p_org text) RETURNS uuid[]
LANGUAGE sql AS $$ SELECT member_uids FROM dovrane.organisations WHERE id = tst.id(p_org)::uuid $$;
CREATE FUNCTION pg_temp.org_of(p_actor text) RETURNS uuid
LANGUAGE sql AS $$ SELECT org_id FROM dovrane.users WHERE uid = tst.uid(p_actor) $$;

-- joining and leaving
SELECT is(tst.run_as('invitee', $$SELECT dovrane.dovrane_add_org_member({org_a}, {invitee})$$), 'ok',
          'a user joins an organisation by its id');
SELECT ok(tst.uid('invitee') = ANY (pg_temp.members('org_a')) AND pg_temp.org_of('invitee') = tst.id('org_a')::uuid,
          'and is in its member list with the profile pointing at it');
SELECT is(tst.run_as('invitee', $$SELECT dovrane.dovrane_add_org_member({org_a}, {invitee})$$), 'ok',
          'joining twice is harmless');
SELECT is(cardinality(array_positions(pg_temp.members('org_a'), tst.uid('invitee'))), 1,
          'and lists the member once');
SELECT is(tst.rows_as('invitee', $$SELECT id FROM dovrane.clients WHERE id = {client}$$),
          jsonb_build_array(jsonb_build_object('id', tst.id('client'))),
          'a new member sees the organisation''s clients');
SELECT is(tst.run_as('invitee', $$SELECT dovrane.dovrane_remove_org_member({org_a}, {invitee})$$), 'ok',
          'a member leaves');
SELECT ok(NOT tst.uid('invitee') = ANY (pg_temp.members('org_a')) AND pg_temp.org_of('invitee') IS NULL,
          'and is gone from the list with the profile cleared');
SELECT is(tst.rows_as('invitee', $$SELECT id FROM dovrane.clients WHERE id = {client}$$), '[]'::jsonb,
          'and no longer sees the organisation''s clients');

SELECT is(tst.run_as('outsider', $$SELECT dovrane.dovrane_add_org_member({org_a}, {outsider})$$), '55000',
          'a user in another organisation must leave it first');
SELECT is(tst.run_as('member', $$SELECT dovrane.dovrane_add_org_member({org_a}, {invitee})$$), '42501',
          'a member cannot add someone else');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_add_org_member({org_a}, {invitee})$$), '42501',
          'nor can the owner add someone who has not asked to join');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_remove_org_member({org_b}, {outsider})$$), '42501',
          'nobody removes members of an organisation they do not own');
SELECT is(tst.run_as('member', $$SELECT dovrane.dovrane_add_org_member(gen_random_uuid(), {member})$$), 'P0002',
          'an unknown organisation is reported as such');

-- join requests: the owner approves and adds the requester
SELECT is(tst.run_as('owner', $$UPDATE dovrane.org_join_requests SET status = 'approved', responded_at = now()
                                WHERE id = {join_request};
                                SELECT dovrane.dovrane_add_org_member({org_a}, {stranger})$$), 'ok',
          'the owner approves a join request and adds the requester');
SELECT ok(tst.uid('stranger') = ANY (pg_temp.members('org_a')) AND pg_temp.org_of('stranger') = tst.id('org_a')::uuid,
          'the requester becomes a member with the profile pointing at the organisation');
SELECT is(tst.run_as('owner', $$UPDATE dovrane.users SET org_id = {org_a} WHERE uid = {stranger}$$), 'ok',
          'the owner''s follow-up write of the requester''s profile is a harmless no-op');
SELECT is(tst.rows_as('stranger', $$SELECT display_name FROM dovrane.users WHERE uid = {member}$$),
          '[{"display_name": "Member"}]'::jsonb, 'members see each other''s names');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_remove_org_member({org_a}, {stranger})$$), 'ok',
          'the owner removes a member');

-- administrators add and remove anyone, but only with the second factor
SELECT is(tst.run_as('admin_aal1', $$SELECT dovrane.dovrane_add_org_member({org_b}, {invitee})$$), '42501',
          'an administrator without the second factor cannot add members');
SELECT is(tst.run_as('admin', $$SELECT dovrane.dovrane_add_org_member({org_b}, {invitee})$$), 'ok',
          'an administrator with it can');

-- the profile's organisation pointer
SELECT is(tst.run_as('member', $$UPDATE dovrane.users SET org_id = {org_b} WHERE uid = {member}$$), '42501',
          'a profile cannot point at an organisation its user does not belong to');
SELECT is(tst.run_as('member', $$UPDATE dovrane.users SET uid = {outsider} WHERE uid = {member}$$), '42501',
          'a profile''s uid cannot change');
SELECT is(tst.run_as('member', $$UPDATE dovrane.users SET is_admin = true WHERE uid = {member}$$), '42501',
          'nobody makes themself an administrator');

-- the join-request notice
SELECT is(tst.run_as('invitee', $$INSERT INTO dovrane.org_join_requests (org_id, user_id, user_name)
                                  VALUES ({org_a}, {invitee}, 'Invitee');
                                  INSERT INTO dovrane.notifications (user_id, type, title, body, link)
                                  VALUES ({owner}, 'org_join_request', 'Invitee wants to join Acme Electrical',
                                          'invitee@example.test has requested to join your organisation.', '/account')$$),
          'ok', 'a requester notifies the organisation''s owner');
SELECT is(tst.outcome('invitee', $$INSERT INTO dovrane.notifications (user_id, type, title)
                                   VALUES ({member}, 'org_join_request', 'Let me in')$$),
          'denied', 'but nobody else in the organisation');
SELECT is(tst.outcome('invitee', $$INSERT INTO dovrane.notifications (user_id, type, title)
                                   VALUES ({owner}, 'general', 'Hello')$$),
          'denied', 'and only with the join-request notice');

-- property invitations
SELECT is(tst.run_as('stranger', $$SELECT dovrane.dovrane_add_property_member({property}, {stranger}, 'owner')$$),
          '42501', 'nobody joins a property without an invitation');
SELECT is(tst.run_as('invitee', $$SELECT dovrane.dovrane_add_property_member({property}, {stranger}, 'owner')$$),
          '42501', 'an invitation is accepted only by its invitee');
SELECT is(tst.run_as('invitee', $$SELECT dovrane.dovrane_add_property_member({property}, {invitee}, 'tradesman')$$),
          '42501', 'and only in the invitation''s role');
SELECT is(tst.run_as('invitee', $$UPDATE dovrane.property_invites SET status = 'accepted' WHERE id = {invite};
                                  SELECT dovrane.dovrane_add_property_member({property}, {invitee}, 'owner')$$),
          'ok', 'the invitee accepts an owner invitation');
SELECT is((SELECT (owner_id = tst.uid('invitee'))::text || ' ' || (tst.uid('invitee') = ANY (member_uids))::text
             FROM dovrane.properties WHERE id = tst.id('property')::uuid),
          'true true', 'and becomes a member and the owner of the ownerless property');

SELECT * FROM finish();
ROLLBACK;
