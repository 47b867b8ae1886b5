-- Rules of individual records: certificate photos, share links, referrals,
-- connections, and the defaults and references the interface relies on.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(38);

CREATE FUNCTION pg_temp.photo_paths() RETURNS text[]
LANGUAGE sql AS $$
  SELECT array_agg(e ->> 'path' ORDER BY i)
    FROM dovrane.certificates, jsonb_array_elements(photos) WITH ORDINALITY AS x(e, i)
   WHERE id = tst.id('cert')::uuid
$$;

-- certificate photos
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_append_certificate_photo({cert},
            jsonb_build_object('path', 'certificates/' || {owner} || '/photos/' || {cert} || '/5_b.jpg',
                               'fileName', 'b.jpg', 'createdAt', 5))$$),
          'ok', 'the issuer appends a photo');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_append_certificate_photo({cert},
            jsonb_build_object('path', 'certificates/' || {owner} || '/photos/' || {cert} || '/5_b.jpg',
                               'fileName', 'b.jpg', 'createdAt', 5))$$),
          'ok', 'appending the same photo again (a retried upload) succeeds');
SELECT is(pg_temp.photo_paths(),
          ARRAY[tst.id('cert_photo'), 'certificates/' || tst.id('owner') || '/photos/' || tst.id('cert') || '/5_b.jpg'],
          'and the photo is listed once, after the earlier one');
SELECT is(tst.run_as('member', $$SELECT dovrane.dovrane_append_certificate_photo({cert}, '{"path": "x/1_a.jpg"}')$$),
          'P0002', 'a colleague who only sees the certificate cannot add photos');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_append_certificate_photo({cert}, '{"fileName": "a.jpg"}')$$),
          '22023', 'a photo without a path is refused');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_remove_certificate_photo({cert}, {cert_photo})$$), 'ok',
          'the issuer removes a photo by its path');
SELECT is(pg_temp.photo_paths(),
          ARRAY['certificates/' || tst.id('owner') || '/photos/' || tst.id('cert') || '/5_b.jpg'],
          'and only that photo is gone');
SELECT is(tst.run_as('member', $$SELECT dovrane.dovrane_remove_certificate_photo({cert}, 'anything')$$), 'P0002',
          'nobody else removes photos');

-- a file is readable through a certificate only when that certificate's
-- issuer uploaded it
INSERT INTO storage.objects (bucket_id, name) VALUES ('dovrane', 'certificates/' || tst.id('outsider') || '/9_secret.pdf');
SELECT is(tst.run_as('member', $$INSERT INTO dovrane.properties (address, member_uids) VALUES ('3 Side St', ARRAY[{member}::uuid]);
                                 INSERT INTO dovrane.certificates (type_code, type_name, property_id, issued_by_uid, issued_by_name,
                                                                   issue_date, pdf_url)
                                 SELECT 'EL-01', 'EICR', id, {member}, 'M', current_date,
                                        'certificates/' || {outsider} || '/9_secret.pdf'
                                   FROM dovrane.properties WHERE address = '3 Side St'$$),
          'ok', 'a user may name any path in their own certificate');
SELECT is(tst.outcome('member', $$SELECT 1 FROM storage.objects WHERE name = 'certificates/' || {outsider} || '/9_secret.pdf'$$),
          'denied', 'but does not gain another user''s file by it');

-- share links
SELECT is(tst.outcome('owner', $$INSERT INTO dovrane.share_links (id, certificate_id, created_by_uid, expires_at, certificate, access_count)
                                 VALUES (repeat('b', 48), {cert}, {owner}, now() + interval '7 days', '{}', 5)$$),
          'denied', 'a link starts with an access count of 0');
SELECT is(tst.outcome('owner', $$INSERT INTO dovrane.share_links (id, certificate_id, created_by_uid, expires_at, certificate)
                                 VALUES ('not-a-token', {cert}, {owner}, now() + interval '7 days', '{}')$$),
          '23514', 'a token is 48 lower-case hexadecimal characters');
SELECT is(tst.rows_as('owner', $$INSERT INTO dovrane.share_links (id, certificate_id, created_by_uid, expires_at, certificate)
                                 VALUES (repeat('c', 48), {cert}, {owner}, now() + interval '7 days', '{}')
                                 RETURNING access_count, active$$),
          '[{"active": true, "access_count": 0}]'::jsonb, 'a new link is active with no views');
SELECT is(tst.rows_as('owner', $$SELECT count(*) AS n FROM dovrane.share_links WHERE created_by_uid = {owner}$$),
          '[{"n": 4}]'::jsonb, 'the creator sees all their links, expired ones included');

-- referrals
SELECT is(tst.run_as('member', $$INSERT INTO dovrane.referral_codes (user_id, code) VALUES ({member}, 'OWNER-ABCD')$$),
          '23505', 'inserting a referral code that is taken fails with 23505');
SELECT is(tst.outcome('member', $$INSERT INTO dovrane.referrals (referrer_uid, referred_uid, referral_code)
                                  VALUES ({owner}, {member}, 'WRONG-CODE')$$),
          'denied', 'a referral needs the referrer''s real code');
SELECT is(tst.outcome('stranger', $$UPDATE dovrane.referrals SET status = 'qualified', qualified_at = now()
                                    WHERE referred_uid = {stranger} AND status = 'pending'$$),
          'denied', 'a referred user without a certificate cannot qualify');
INSERT INTO dovrane.properties (id, address, member_uids) VALUES (gen_random_uuid(), '9 Own Rd', ARRAY[tst.uid('stranger')]);
SELECT is(tst.run_as('stranger', $$INSERT INTO dovrane.certificates (type_code, type_name, property_id, issued_by_uid, issued_by_name, issue_date)
                                   SELECT 'GS-01', 'Gas', id, {stranger}, 'S', current_date FROM dovrane.properties WHERE address = '9 Own Rd'$$),
          'ok', 'the referred user issues a first certificate');
SELECT is(tst.outcome('stranger', $$UPDATE dovrane.referrals SET status = 'qualified', qualified_at = now(), rewarded_at = now()
                                    WHERE referred_uid = {stranger} AND status = 'pending'$$),
          'denied', 'and cannot mark the referral rewarded');
SELECT is(tst.run_as('stranger', $$UPDATE dovrane.referrals SET status = 'qualified', qualified_at = now(), updated_at = now()
                                   WHERE referred_uid = {stranger} AND status = 'pending'$$),
          'ok', 'but qualifies it');
SELECT is((SELECT status FROM dovrane.referrals WHERE id = tst.id('referral')::uuid), 'qualified', 'the referral is qualified');
SELECT is(tst.run_as('admin', $$UPDATE dovrane.referrals SET status = 'rejected', qualified_at = NULL, rewarded_at = NULL
                                WHERE id = {referral}$$), 'ok', 'an administrator rejects it');
SELECT is(tst.outcome('stranger', $$UPDATE dovrane.referrals SET status = 'qualified' WHERE id = {referral}$$), 'denied',
          'and a rejected referral is not re-qualified by its user');

-- connections
SELECT is(tst.rows_as('member', $$SELECT id FROM dovrane.qb_connections WHERE disconnected_at IS NULL LIMIT 1$$),
          jsonb_build_array(jsonb_build_object('id', tst.id('qb_conn'))),
          'the organisation''s live QuickBooks connection is visible');
UPDATE dovrane.qb_connections SET disconnected_at = now() WHERE id = tst.id('qb_conn')::uuid;
SELECT is(tst.rows_as('member', $$SELECT id FROM dovrane.qb_connections WHERE disconnected_at IS NULL LIMIT 1$$),
          '[]'::jsonb, 'and disappears once disconnected_at is set');

-- upserts as the REST interface writes them (every sent column in the update)
INSERT INTO tst.actors VALUES ('newcomer', '10000000-0000-4000-8000-000000000099', 'newcomer@example.test', 'aal1');
INSERT INTO tst.ids VALUES ('newcomer', '10000000-0000-4000-8000-000000000099');
INSERT INTO auth.users (id, email) VALUES (tst.uid('newcomer'), 'newcomer@example.test');
SELECT is(tst.run_as('newcomer', $$INSERT INTO dovrane.users AS u (uid, email, display_name, role, country, trades)
                                   VALUES ({newcomer}, 'newcomer@example.test', 'New Comer', 'tradesman', 'GB', ARRAY['gas'])
                                   ON CONFLICT (uid) DO UPDATE SET uid = EXCLUDED.uid, email = EXCLUDED.email,
                                     display_name = EXCLUDED.display_name, role = EXCLUDED.role,
                                     country = EXCLUDED.country, trades = EXCLUDED.trades$$),
          'ok', 'a new user creates their profile with the sign-up upsert');
SELECT is(tst.run_as('newcomer', $$INSERT INTO dovrane.users AS u (uid, email, display_name, role, country, trades)
                                   VALUES ({newcomer}, 'newcomer@example.test', 'New Comer', 'tradesman', 'GB', ARRAY['gas'])
                                   ON CONFLICT (uid) DO UPDATE SET uid = EXCLUDED.uid, email = EXCLUDED.email,
                                     display_name = EXCLUDED.display_name, role = EXCLUDED.role,
                                     country = EXCLUDED.country, trades = EXCLUDED.trades$$),
          'ok', 'and repeating it is harmless');
SELECT is(tst.outcome('newcomer', $$INSERT INTO dovrane.users (uid, email) VALUES ({outsider}, 'x@example.test')
                                    ON CONFLICT (uid) DO UPDATE SET email = EXCLUDED.email$$),
          'denied', 'nobody upserts someone else''s profile');
SELECT is(tst.rows_as('member', $$INSERT INTO dovrane.reminder_preferences AS r (user_id, digest_enabled, updated_at)
                                  VALUES ({member}, false, now())
                                  ON CONFLICT (user_id) DO UPDATE SET user_id = EXCLUDED.user_id,
                                    digest_enabled = EXCLUDED.digest_enabled, updated_at = EXCLUDED.updated_at
                                  RETURNING enabled, digest_enabled$$),
          '[{"enabled": true, "digest_enabled": false}]'::jsonb,
          'switching the digest off creates the preferences row with e-mails still on');
SELECT is(tst.run_as('owner', $$INSERT INTO dovrane.form_drafts (user_id, form_type, form_data, updated_at)
                                VALUES ({owner}, 'GS-01', '{"step": 2}', now())
                                ON CONFLICT (user_id, form_type) DO UPDATE SET user_id = EXCLUDED.user_id,
                                  form_type = EXCLUDED.form_type, form_data = EXCLUDED.form_data,
                                  updated_at = EXCLUDED.updated_at$$),
          'ok', 'a form draft is saved over the previous one');
SELECT is((SELECT form_data FROM dovrane.form_drafts WHERE user_id = tst.uid('owner') AND form_type = 'GS-01'),
          '{"step": 2}'::jsonb, 'and holds the latest data');
SELECT is(tst.run_as('anon', $$INSERT INTO dovrane.newsletter_subscribers (email, consent_given, consent_text, consent_timestamp)
                               VALUES ('reader@example.test', true, 'I agree', now())$$),
          '23505', 'subscribing an address twice fails with 23505');

-- defaults and references
SELECT is(tst.rows_as('owner', $$INSERT INTO dovrane.job_tasks (job_id, description) VALUES ({job}, 'Label')
                                 RETURNING completed, sort_order, created_at IS NOT NULL AS stamped$$),
          '[{"completed": false, "sort_order": 0, "stamped": true}]'::jsonb, 'a new task is open, first in order, stamped');
SELECT is(tst.rows_as('owner', $$INSERT INTO dovrane.invoice_templates (user_uid, name) VALUES ({owner}, 'T') RETURNING due_days$$),
          '[{"due_days": 30}]'::jsonb, 'an invoice template defaults to 30 days');
INSERT INTO dovrane.jobs (org_id, created_by_uid, client_id, job_number, title, created_at, updated_at)
VALUES (tst.id('org_a')::uuid, tst.uid('owner'), tst.id('client')::uuid, 'JOB-0002', 'Old job', '2020-01-01', '2020-01-01');
SELECT is(tst.rows_as('member', $$UPDATE dovrane.jobs SET title = 'Old job (2)' WHERE job_number = 'JOB-0002'
                                  RETURNING updated_at = now() AS bumped$$),
          '[{"bumped": true}]'::jsonb, 'updated_at moves on every change');
SELECT is(tst.run_as('owner', $$DELETE FROM dovrane.clients WHERE id = {client}$$), '23503',
          'a client that jobs still point to cannot be deleted');
SELECT is(tst.run_as('owner', $$DELETE FROM dovrane.properties WHERE id = {property}$$), 'ok',
          'the first member deletes an ownerless property');
SELECT is((SELECT count(*)::int FROM dovrane.certificates WHERE property_id = tst.id('property')::uuid), 0,
          'and its certificates go with it');

SELECT * FROM finish();
ROLLBACK;
