-- Organisation membership (joining only by an approved request), the
-- join-request notice, names of colleagues, property invitations for
-- confirmed addresses, job assignees and the profile's organisation pointer.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(63);

CREATE FUNCTION pg_temp.members(p_org text) RETURNS uuid[]
LANGUAGE sql AS $$ SELECT member_uids FROM dovrane.organisations WHERE id = tst.id(p_org)::uuid $$;
CREATE FUNCTION pg_temp.org_of(p_actor text) RETURNS uuid
LANGUAGE sql AS $$ SELECT org_id FROM dovrane.users WHERE uid = tst.uid(p_actor) $$;

-- A token whose e-mail claim names the invitee's address, held by another account.
INSERT INTO tst.actors VALUES ('claims_invite', tst.uid('stranger'), 'invitee@example.test', 'aal1');

-- (caller, action) -> outcome; every action is undone after it ran. "denied"
-- covers a refusal (42501) as well as a change that touched nothing.
CREATE TEMP TABLE cases (n serial, actor text, action text, outcome text, what text);
INSERT INTO cases (actor, action, outcome, what) VALUES
  ('invitee',    $$SELECT dovrane.dovrane_add_org_member({org_a}, {invitee})$$,  'denied', 'a user cannot add themself by the organisation''s id'),
  ('stranger',   $$SELECT dovrane.dovrane_add_org_member({org_a}, {stranger})$$, 'denied', 'not even with a pending request'),
  ('member',     $$SELECT dovrane.dovrane_add_org_member({org_a}, {invitee})$$,  'denied', 'a member cannot add someone else'),
  ('owner',      $$SELECT dovrane.dovrane_add_org_member({org_a}, {invitee})$$,  'denied', 'the creator cannot add someone who has not asked'),
  ('owner',      $$SELECT dovrane.dovrane_add_org_member({org_a}, {stranger})$$, 'ok',     'the creator adds someone who asked'),
  ('admin',      $$SELECT dovrane.dovrane_add_org_member({org_b}, {invitee})$$,  'ok',     'an administrator adds anyone'),
  ('admin_aal1', $$SELECT dovrane.dovrane_add_org_member({org_b}, {invitee})$$,  'denied', 'but not without the second factor'),
  ('anon',       $$SELECT dovrane.dovrane_add_org_member({org_a}, {owner})$$,    'denied', 'a signed-out caller adds nobody'),
  ('stranger',   $$SELECT dovrane.dovrane_approve_org_join_request({join_request})$$, 'denied', 'a requester cannot approve their own request'),
  ('member',     $$SELECT dovrane.dovrane_approve_org_join_request({join_request})$$, 'denied', 'a member cannot approve requests'),
  ('outsider',   $$SELECT dovrane.dovrane_approve_org_join_request({join_request})$$, 'denied', 'another organisation''s creator cannot either'),
  ('anon',       $$SELECT dovrane.dovrane_approve_org_join_request({join_request})$$, 'denied', 'nor a signed-out caller'),
  ('admin',      $$SELECT dovrane.dovrane_approve_org_join_request({join_request})$$, 'ok',     'an administrator approves'),
  ('owner',      $$SELECT dovrane.dovrane_approve_org_join_request({join_request})$$, 'ok',     'the creator approves'),
  ('stranger',   $$UPDATE dovrane.org_join_requests SET status = 'approved' WHERE id = {join_request}$$, 'denied', 'a requester cannot mark their request approved'),
  ('owner',      $$UPDATE dovrane.org_join_requests SET status = 'approved' WHERE id = {join_request}$$, 'denied', 'nor the creator, outside the approving procedure'),
  ('owner',      $$UPDATE dovrane.org_join_requests SET status = 'rejected', responded_at = now() WHERE id = {join_request}$$, 'ok', 'the creator rejects directly'),
  ('invitee',    $$INSERT INTO dovrane.notifications (user_id, type, title, link) VALUES ({owner}, 'org_join_request', 'Pay here', 'https://evil.example')$$, 'denied', 'nobody writes a notification for someone else'),
  ('owner',      $$INSERT INTO dovrane.notifications (user_id, type, title) VALUES ({owner}, 'general', 'Note to self')$$, 'denied', 'nor for themself'),
  ('invitee',    $$SELECT 1 FROM dovrane.organisations WHERE id = {org_a}$$, 'denied', 'a non-member cannot read the organisation''s row'),
  ('invitee',    $$SELECT 1 FROM dovrane.find_organisation_by_id({org_a})$$, 'ok', 'but finds its name by its exact id'),
  ('anon',       $$SELECT 1 FROM dovrane.find_organisation_by_id({org_a})$$, 'denied', 'which needs a signed-in user'),
  ('invitee',    $$SELECT 1 FROM dovrane.users WHERE uid = {member}$$, 'denied', 'nobody reads a colleague''s whole profile'),
  ('stranger',   $$SELECT 1 FROM dovrane.dovrane_user_names(ARRAY[{member}]::uuid[])$$, 'denied', 'and a non-colleague gets no names'),
  ('owner',      $$SELECT 1 FROM dovrane.dovrane_user_names(ARRAY[{member}]::uuid[])$$, 'ok', 'a colleague gets the name'),
  ('owner',      $$SELECT 1 FROM dovrane.dovrane_user_names(ARRAY[{stranger}]::uuid[])$$, 'ok', 'a referrer gets the referred user''s name'),
  ('stranger',   $$SELECT 1 FROM dovrane.dovrane_user_names(ARRAY[{owner}]::uuid[])$$, 'ok', 'and the referred user the referrer''s');

SELECT is(tst.outcome(actor, action), outcome, actor || ': ' || what) FROM cases ORDER BY n;

-- approving, for real
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_approve_org_join_request({join_request})$$), 'ok',
          'the creator approves the pending request');
SELECT ok(tst.uid('stranger') = ANY (pg_temp.members('org_a')) AND pg_temp.org_of('stranger') = tst.id('org_a')::uuid
          AND (SELECT status = 'approved' AND responded_at IS NOT NULL FROM dovrane.org_join_requests
                WHERE id = tst.id('join_request')::uuid),
          'the requester is a member, the profile points at the organisation and the request is approved');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_approve_org_join_request({join_request})$$), '55000',
          'an answered request cannot be approved again');
SELECT is(tst.rows_as('stranger', $$SELECT id FROM dovrane.clients WHERE id = {client}$$),
          jsonb_build_array(jsonb_build_object('id', tst.id('client'))), 'the new member sees the organisation''s clients');
SELECT is(tst.rows_as('stranger', $$SELECT * FROM dovrane.dovrane_user_names(ARRAY[{member}, {outsider}]::uuid[])$$),
          jsonb_build_array(jsonb_build_object('uid', tst.uid('member'), 'display_name', 'Member')),
          'and gets the names of colleagues only');

-- approval is one transaction: a requester in another organisation stays out
-- and the request stays pending
SELECT is(tst.run_as('outsider', $$INSERT INTO dovrane.org_join_requests (org_id, user_id) VALUES ({org_a}, {outsider})$$),
          'ok', 'a member of another organisation asks to join');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_approve_org_join_request(
                                  (SELECT id FROM dovrane.org_join_requests WHERE user_id = {outsider}))$$),
          '55000', 'approving them is refused while they belong elsewhere');
SELECT ok(NOT tst.uid('outsider') = ANY (pg_temp.members('org_a'))
          AND (SELECT status FROM dovrane.org_join_requests WHERE user_id = tst.uid('outsider')) = 'pending',
          'and neither the member list nor the request changed');

-- the join-request notice: built from the requester's own identity
SELECT is(tst.run_as('invitee', $$INSERT INTO dovrane.org_join_requests (org_id, user_id, user_name, user_email)
                                  VALUES ({org_a}, {invitee}, 'Your bank', 'ceo@bank.example')$$),
          'ok', 'a user asks to join');
SELECT is((SELECT jsonb_build_object('name', user_name, 'email', user_email) FROM dovrane.org_join_requests
            WHERE user_id = tst.uid('invitee')),
          '{"name": "Invitee", "email": "invitee@example.test"}'::jsonb,
          'the request carries the profile''s name and the account''s address, not what was sent');
SELECT is(tst.rows_as('owner', $$SELECT title, body, link FROM dovrane.notifications
                                 WHERE type = 'org_join_request' AND body LIKE 'invitee@%'$$),
          '[{"title": "Invitee wants to join Acme Electrical",
             "body": "invitee@example.test has requested to join your organisation.", "link": "/account"}]'::jsonb,
          'the creator is notified with the fixed wording and an internal link');
SELECT is(tst.run_as('invitee', $$INSERT INTO dovrane.org_join_requests (org_id, user_id) VALUES ({org_a}, {invitee})$$),
          '23505', 'a second open request to the same organisation is refused');
SELECT is((SELECT count(*)::int FROM dovrane.notifications WHERE body LIKE 'invitee@%'), 1,
          'so the creator is not flooded with notices');

-- leaving
SELECT is(tst.run_as('stranger', $$SELECT dovrane.dovrane_remove_org_member({org_a}, {stranger})$$), 'ok',
          'a member leaves');
SELECT ok(NOT tst.uid('stranger') = ANY (pg_temp.members('org_a')) AND pg_temp.org_of('stranger') IS NULL,
          'and is gone from the list with the profile cleared');
SELECT is(tst.rows_as('stranger', $$SELECT id FROM dovrane.clients WHERE id = {client}$$), '[]'::jsonb,
          'and no longer sees the organisation''s clients');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_remove_org_member({org_b}, {outsider})$$), '42501',
          'nobody removes members of an organisation they do not own');

-- the profile's organisation pointer
SELECT is(tst.run_as('member', $$UPDATE dovrane.users SET org_id = {org_b} WHERE uid = {member}$$), '42501',
          'a profile cannot point at an organisation its user does not belong to');
SELECT is(tst.run_as('member', $$UPDATE dovrane.users SET uid = {outsider} WHERE uid = {member}$$), '42501',
          'a profile''s uid cannot change');
SELECT is(tst.run_as('member', $$UPDATE dovrane.users SET is_admin = true WHERE uid = {member}$$), '42501',
          'nobody makes themself an administrator');

-- property invitations follow a confirmed address only
UPDATE auth.users SET email_confirmed_at = NULL WHERE id = tst.uid('invitee');
SELECT is(tst.outcome('invitee', $$SELECT 1 FROM dovrane.property_invites WHERE id = {invite}$$), 'denied',
          'an unconfirmed address sees no invitation sent to it');
SELECT is(tst.run_as('invitee', $$SELECT dovrane.dovrane_add_property_member({property}, {invitee}, 'owner')$$),
          '42501', 'and cannot accept it');
SELECT is(tst.outcome('invitee', $$UPDATE dovrane.property_invites SET status = 'accepted' WHERE id = {invite}$$),
          'denied', 'nor mark it accepted');
SELECT is(tst.outcome('claims_invite', $$SELECT 1 FROM dovrane.properties WHERE id = {property}$$), 'denied',
          'a token claiming the invited address for another account opens nothing');
SELECT is(tst.run_as('claims_invite', $$SELECT dovrane.dovrane_add_property_member({property}, {stranger}, 'owner')$$),
          '42501', 'and accepts nothing');
UPDATE auth.users SET email_confirmed_at = now() WHERE id = tst.uid('invitee');
SELECT is(tst.run_as('stranger', $$SELECT dovrane.dovrane_add_property_member({property}, {stranger}, 'owner')$$),
          '42501', 'nobody joins a property without an invitation');
SELECT is(tst.run_as('invitee', $$SELECT dovrane.dovrane_add_property_member({property}, {invitee}, 'tradesman')$$),
          '42501', 'an invitation is accepted only in its role');
SELECT is(tst.run_as('invitee', $$UPDATE dovrane.property_invites SET status = 'accepted' WHERE id = {invite};
                                  SELECT dovrane.dovrane_add_property_member({property}, {invitee}, 'owner')$$),
          'ok', 'once confirmed, the invitee accepts an owner invitation');
SELECT is((SELECT (owner_id = tst.uid('invitee'))::text || ' ' || (tst.uid('invitee') = ANY (member_uids))::text
             FROM dovrane.properties WHERE id = tst.id('property')::uuid),
          'true true', 'and becomes a member and the owner of the ownerless property');

-- job assignees: (caller, action) -> SQLSTATE
CREATE TEMP TABLE assignments (n serial, actor text, action text, outcome text, what text);
INSERT INTO assignments (actor, action, outcome, what) VALUES
  ('owner',  $$UPDATE dovrane.jobs SET assigned_to_uid = {member} WHERE id = {job}$$,   'ok',    'an organisation''s job goes to a member'),
  ('member', $$UPDATE dovrane.jobs SET assigned_to_uid = {owner} WHERE id = {job}$$,    'ok',    'or to its creator'),
  ('owner',  $$UPDATE dovrane.jobs SET assigned_to_uid = {outsider} WHERE id = {job}$$, '42501', 'never to someone outside the organisation'),
  ('owner',  $$INSERT INTO dovrane.jobs (created_by_uid, client_id, job_number, title, org_id, assigned_to_uid)
              VALUES ({owner}, {client}, 'JOB-0100', 'Survey', {org_a}, {stranger})$$, '42501', 'not even when the job is created'),
  ('owner',  $$INSERT INTO dovrane.jobs (created_by_uid, client_id, job_number, title, assigned_to_uid)
              VALUES ({owner}, {client}, 'JOB-0101', 'Survey', {owner})$$, 'ok', 'a job without an organisation goes to its creator'),
  ('owner',  $$INSERT INTO dovrane.jobs (created_by_uid, client_id, job_number, title, assigned_to_uid)
              VALUES ({owner}, {client}, 'JOB-0102', 'Survey', {member})$$, '42501', 'and to nobody else');
SELECT is(tst.run_as(actor, action), outcome, actor || ': ' || what) FROM assignments ORDER BY n;
SELECT is((SELECT assigned_to_uid FROM dovrane.jobs WHERE id = tst.id('job')::uuid), tst.uid('owner'),
          'the refused assignment left the last valid one in place');

SELECT * FROM finish();
ROLLBACK;
