-- Administrator procedures (only with the second factor) and the removal of
-- second factors.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(20);

INSERT INTO tst.actors VALUES ('owner_aal2', tst.uid('owner'), 'owner@example.test', 'aal2');

-- statistics
SELECT is(tst.rows_as('admin', $$SELECT * FROM dovrane.dovrane_admin_funnel_stats()$$),
          '[{"signups": 6, "certified": 1}]'::jsonb, 'the funnel counts sign-ups and users with a certificate');
SELECT is(tst.rows_as('admin', $$SELECT count(*) AS weeks, max(week_label) AS latest FROM dovrane.dovrane_admin_weekly_stats()$$),
          jsonb_build_array(jsonb_build_object('weeks', 12, 'latest',
            to_char(date_trunc('week', now() AT TIME ZONE 'UTC'), 'YYYY-MM-DD'))),
          'weekly figures cover the last 12 weeks up to this one');
SELECT is(tst.rows_as('admin', $$SELECT users, certificates, properties FROM dovrane.dovrane_admin_weekly_stats(3)
                                 ORDER BY week_label DESC LIMIT 1$$),
          '[{"users": 6, "certificates": 1, "properties": 1}]'::jsonb, 'this week''s figures count this week''s rows');
SELECT is(tst.run_as('admin', $$SELECT * FROM dovrane.dovrane_admin_weekly_stats(0)$$), '22023',
          'a number of weeks below one is refused');
SELECT is(tst.run_as('admin_aal1', $$SELECT * FROM dovrane.dovrane_admin_funnel_stats()$$), '42501',
          'an administrator without the second factor gets no figures');
SELECT is(tst.run_as('owner', $$SELECT * FROM dovrane.dovrane_admin_weekly_stats()$$), '42501',
          'nor does anyone else');

-- deleting users
SELECT is(tst.run_as('owner', $$SELECT dovrane.admin_delete_user({member})$$), '42501',
          'only administrators delete users');
SELECT is(tst.run_as('admin_aal1', $$SELECT dovrane.admin_delete_user({member})$$), '42501',
          'and only with the second factor');
SELECT is(tst.run_as('admin', $$SELECT dovrane.admin_delete_user({member})$$), 'ok',
          'an administrator deletes a user');
SELECT is((SELECT count(*)::int FROM auth.users WHERE id = tst.uid('member'))
          + (SELECT count(*)::int FROM dovrane.users WHERE uid = tst.uid('member')), 0,
          'the account and the profile are gone');
SELECT ok(NOT tst.uid('member') = ANY ((SELECT member_uids FROM dovrane.organisations WHERE id = tst.id('org_a')::uuid)::uuid[]),
          'and the user has left the organisation''s member list');
SELECT is(tst.run_as('admin', $$SELECT dovrane.admin_delete_user(gen_random_uuid())$$), 'P0002',
          'an unknown user is reported as such');

-- a colleague's invoice naming the user's client keeps the user in place
UPDATE dovrane.organisations SET member_uids = member_uids || tst.uid('outsider') WHERE id = tst.id('org_a')::uuid;
INSERT INTO dovrane.invoices (created_by_uid, client_id, invoice_number, issue_date, due_date)
VALUES (tst.uid('outsider'), tst.id('client')::uuid, 'INV-0001', current_date, current_date);
SELECT is(tst.run_as('admin', $$SELECT dovrane.admin_delete_user({owner})$$), '23503',
          'a user whose client another user''s invoice names is not deleted');
DELETE FROM dovrane.invoices WHERE created_by_uid = tst.uid('outsider');
SELECT is(tst.run_as('admin', $$SELECT dovrane.admin_delete_user({owner})$$), 'ok',
          'without such references the user is deleted');
SELECT is((SELECT count(*)::int FROM dovrane.organisations WHERE id = tst.id('org_a')::uuid)
          + (SELECT count(*)::int FROM dovrane.certificates WHERE issued_by_uid = tst.uid('owner'))
          + (SELECT count(*)::int FROM dovrane.clients WHERE created_by_uid = tst.uid('owner')), 0,
          'with the organisation they created, their certificates and their clients');

-- second factors
INSERT INTO auth.users (id, email) VALUES (tst.uid('owner'), 'owner@example.test') ON CONFLICT DO NOTHING;
INSERT INTO auth.mfa_factors (user_id, factor_type, status, secret) VALUES
  (tst.uid('owner'), 'totp', 'verified', 'S1'),
  (tst.uid('outsider'), 'totp', 'verified', 'S2');
SELECT is(tst.run_as('owner', $$SELECT dovrane.clear_mfa_factors()$$), '42501',
          'a password-only session cannot remove a verified factor');
SELECT is(tst.run_as('owner_aal2', $$SELECT dovrane.clear_mfa_factors()$$), 'ok',
          'a session signed in with the factor can');
SELECT is((SELECT array_agg(user_id ORDER BY user_id) FROM auth.mfa_factors), ARRAY[tst.uid('outsider')],
          'and only the caller''s factors are removed');
INSERT INTO auth.mfa_factors (user_id, factor_type, status, secret) VALUES (tst.uid('owner'), 'totp', 'unverified', 'S3');
SELECT is(tst.run_as('owner', $$SELECT dovrane.clear_mfa_factors()$$), 'ok',
          'a half-finished enrolment is cleared without the second factor');
SELECT is(tst.run_as('anon', $$SELECT dovrane.clear_mfa_factors()$$), '42501',
          'a signed-out visitor cannot call it');

SELECT * FROM finish();
ROLLBACK;
