-- A user with a verified authenticator is read and written only through a
-- session that passed it (aal2); a password-only token reaches nothing of
-- theirs, through tables, stored files or procedures.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(32);

INSERT INTO tst.actors VALUES ('owner_aal2', tst.uid('owner'), 'owner@example.test', 'aal2');
INSERT INTO auth.mfa_factors (user_id, factor_type, status, secret)
VALUES (tst.uid('owner'), 'totp', 'verified', 'S1');

CREATE TEMP TABLE actions (n serial, action text, what text);
INSERT INTO actions (action, what) VALUES
  ($$SELECT 1 FROM dovrane.users WHERE uid = auth.uid()$$,                      'reads their profile'),
  ($$SELECT 1 FROM dovrane.clients WHERE id = {client}$$,                        'reads a client'),
  ($$UPDATE dovrane.clients SET notes = 'x' WHERE id = {client}$$,               'changes a client'),
  ($$INSERT INTO dovrane.clients (created_by_uid, name) VALUES (auth.uid(), 'New')$$, 'adds a client'),
  ($$UPDATE dovrane.users SET phone = '0100' WHERE uid = auth.uid()$$,           'changes their profile'),
  ($$SELECT 1 FROM dovrane.certificates WHERE id = {cert}$$,                     'reads a certificate'),
  ($$SELECT 1 FROM storage.objects WHERE name = {cert_photo}$$,                  'reads a stored photo'),
  ($$SELECT 1 FROM dovrane.dovrane_user_names(ARRAY[{member}]::uuid[])$$,       'reads a colleague''s name'),
  ($$SELECT dovrane.dovrane_approve_org_join_request({join_request})$$,          'approves a join request'),
  ($$SELECT dovrane.dovrane_remove_org_member({org_a}, {member})$$,               'ends a membership');

-- (caller, action) -> outcome: the password-only session of the user with a
-- factor is refused everything; the same user with aal2, and a colleague
-- without a factor, are not.
SELECT is(tst.outcome(a.actor, x.action), a.outcome, a.actor || ' ' || x.what)
  FROM actions x,
       (VALUES (1, 'owner', 'denied'), (2, 'owner_aal2', 'ok'), (3, 'member', 'ok')) AS a(ord, actor, outcome)
 WHERE NOT (a.actor = 'member' AND x.action LIKE '%approve%')
 ORDER BY x.n, a.ord;

SELECT is(tst.rows_as('owner', $$SELECT q FROM dovrane.get_public_quote({quote_draft}) AS q$$), '[{"q": null}]'::jsonb,
          'the password-only session does not see the organisation''s draft on the public page');
SELECT is(tst.rows_as('owner', $$SELECT access_count FROM dovrane.get_share_link({share})$$), '[{"access_count": 1}]'::jsonb,
          'while a public link works for it as for anyone');

UPDATE auth.mfa_factors SET status = 'unverified' WHERE user_id = tst.uid('owner');
SELECT is(tst.outcome('owner', $$SELECT 1 FROM dovrane.clients WHERE id = {client}$$), 'ok',
          'a factor that was never verified asks for nothing');

SELECT * FROM finish();
ROLLBACK;
