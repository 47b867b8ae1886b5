-- Recording a referral (only by a brand-new account, with the referrer's
-- real code) and its qualification by the database when the referred
-- user's first certificate lands.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(12);

-- invitee has no referral yet and no certificate
CREATE FUNCTION pg_temp.refer(p_referrer text, p_code text) RETURNS text
LANGUAGE sql AS $$
  SELECT format('INSERT INTO dovrane.referrals (referrer_uid, referred_uid, referral_code) VALUES (%L, auth.uid(), %L)',
                tst.uid(p_referrer), p_code)
$$;

-- (caller, action) -> outcome
SELECT is(tst.outcome('invitee', pg_temp.refer('owner', 'OWNER-ABCD')), 'ok',
          'a new account records the referral of the code''s owner');
SELECT is(tst.outcome('invitee', pg_temp.refer('member', 'OWNER-ABCD')), 'denied',
          'but not with a code that belongs to someone else');
SELECT is(tst.outcome('invitee', pg_temp.refer('owner', 'OWNER-XXXX')), 'denied',
          'nor with an unknown code');
SELECT is(tst.outcome('owner', pg_temp.refer('owner', 'OWNER-ABCD')), 'denied',
          'nobody refers themself');
SELECT is(tst.outcome('anon', pg_temp.refer('owner', 'OWNER-ABCD')), 'denied',
          'a signed-out caller records nothing');
SELECT is(tst.outcome('member', format('INSERT INTO dovrane.referrals (referrer_uid, referred_uid, referral_code) VALUES (%L, %L, %L)',
                                       tst.uid('owner'), tst.uid('invitee'), 'OWNER-ABCD')), 'denied',
          'nor for another user');
UPDATE auth.users SET created_at = now() - interval '2 hours' WHERE id = tst.uid('invitee');
SELECT is(tst.outcome('invitee', pg_temp.refer('owner', 'OWNER-ABCD')), 'denied',
          'an account older than an hour records no referral');
UPDATE auth.users SET created_at = now() WHERE id = tst.uid('invitee');
INSERT INTO dovrane.properties (id, address, member_uids)
VALUES ('40000000-0000-4000-8000-0000000000aa', '9 New Road', ARRAY[tst.uid('invitee')]);
INSERT INTO dovrane.certificates (type_code, type_name, property_id, issued_by_uid, issued_by_name, issue_date)
VALUES ('EL-01', 'EICR', '40000000-0000-4000-8000-0000000000aa', tst.uid('invitee'), 'Invitee', current_date);
SELECT is(tst.outcome('invitee', pg_temp.refer('owner', 'OWNER-ABCD')), 'denied',
          'nor an account that has already issued a certificate');

-- qualification
SELECT is(tst.outcome('stranger', $$UPDATE dovrane.referrals SET status = 'qualified', qualified_at = now()
                                    WHERE referred_uid = {stranger}$$), 'denied',
          'the referred user cannot qualify their own referral');
SELECT is(tst.run_as('stranger', $$INSERT INTO dovrane.properties (id, address, member_uids)
                                   VALUES ('40000000-0000-4000-8000-0000000000bb', '8 Old Road', ARRAY[{stranger}]::uuid[]);
                                   INSERT INTO dovrane.certificates (type_code, type_name, property_id, issued_by_uid,
                                                                     issued_by_name, issue_date)
                                   VALUES ('GS-01', 'Gas', '40000000-0000-4000-8000-0000000000bb', {stranger}, 'S', current_date)$$),
          'ok', 'the referred user issues their first certificate');
SELECT is((SELECT status || ' ' || (qualified_at IS NOT NULL)::text FROM dovrane.referrals WHERE id = tst.id('referral')::uuid),
          'qualified true', 'which qualifies the pending referral in the same transaction');
UPDATE dovrane.referrals SET status = 'rejected', qualified_at = NULL WHERE id = tst.id('referral')::uuid;
INSERT INTO dovrane.certificates (type_code, type_name, property_id, issued_by_uid, issued_by_name, issue_date)
VALUES ('GS-01', 'Gas', '40000000-0000-4000-8000-0000000000bb', tst.uid('stranger'), 'S', current_date);
SELECT is((SELECT status FROM dovrane.referrals WHERE id = tst.id('referral')::uuid), 'rejected',
          'a later certificate never revives a rejected referral');

SELECT * FROM finish();
ROLLBACK;
