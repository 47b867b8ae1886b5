-- Certificate records: the 10-photo limit and corrections issued in one
-- transaction, including what strangers, the anonymous role and hostile
-- payloads get.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(35);

-- The corrected certificate as the device sends it, and hostile variants.
INSERT INTO tst.ids (name, id) VALUES
  ('fix_id',   'c0000000-0000-4000-8000-000000000001'),
  ('fix_id_2', 'c0000000-0000-4000-8000-000000000002'),
  ('other_property', '40000000-0000-4000-8000-000000000009');
INSERT INTO tst.ids (name, id)
SELECT name, (jsonb_build_object(
         'id', tst.id('fix_id'), 'type_code', 'GS-01', 'type_name', 'Gas Safety Record', 'country', 'GB',
         'property_id', tst.id('property'), 'issued_by_name', 'Owner', 'issue_date', '2025-01-31',
         'expiry_date', '2026-01-31', 'file_name', 'fixed.pdf', 'form_data', '{"applianceCount": 2}'::jsonb,
         'org_id', tst.id('org_a')) || patch)::text
  FROM (VALUES
    ('fix',              '{}'::jsonb),
    ('fix_other_id',     jsonb_build_object('id', tst.id('fix_id_2'))),
    ('fix_as_owner',     jsonb_build_object('issued_by_uid', tst.id('owner'))),
    ('fix_as_outsider',  jsonb_build_object('issued_by_uid', tst.id('outsider'))),
    ('fix_date_number',  '{"issue_date": 20250131}'::jsonb),
    ('fix_bad_date',     '{"issue_date": "31/01/2025"}'::jsonb),
    ('fix_object_text',  '{"type_code": {"drop": "table"}}'::jsonb),
    ('fix_bad_uuid',     '{"property_id": "not-a-uuid"}'::jsonb),
    ('fix_no_type',      '{"type_code": null}'::jsonb),
    ('fix_bad_country',  '{"country": "FR"}'::jsonb),
    ('fix_foreign_place', jsonb_build_object('property_id', tst.id('other_property'))),
    ('fix_own_id',       jsonb_build_object('id', tst.id('cert'))),
    ('fix_sneaky',       '{"is_superseded": true, "photos": [{"path": "x"}], "created_at": "2000-01-01T00:00:00Z"}'::jsonb)
  ) AS v(name, patch);
INSERT INTO dovrane.properties (id, address, member_uids)
VALUES (tst.id('other_property')::uuid, '7 Elsewhere', ARRAY[tst.uid('outsider')]);
UPDATE dovrane.certificates SET customer_reminder = true WHERE id = tst.id('cert')::uuid;

CREATE FUNCTION pg_temp.photo_count() RETURNS integer
LANGUAGE sql AS $$
  SELECT jsonb_array_length(photos) FROM dovrane.certificates WHERE id = tst.id('cert')::uuid
$$;

CREATE FUNCTION pg_temp.append_photo(p_actor text, p_n integer) RETURNS text
LANGUAGE sql AS $$
  SELECT tst.run_as(p_actor, format($f$SELECT dovrane.dovrane_append_certificate_photo({cert},
            jsonb_build_object('path', 'certificates/' || {owner} || '/photos/' || {cert} || '/%s_p.jpg',
                               'fileName', 'p.jpg', 'createdAt', %s))$f$, p_n, p_n))
$$;

-- ---------------------------------------------------------------- photos
-- The fixture certificate starts with one photo.
SELECT is((SELECT array_agg(DISTINCT pg_temp.append_photo('owner', n)) FROM generate_series(2, 10) AS n),
          ARRAY['ok'], 'the issuer adds photos up to the 10th');
SELECT is(pg_temp.photo_count(), 10, 'and the certificate has 10');
SELECT is(pg_temp.append_photo('owner', 11), 'DV001', 'an 11th photo is refused with its own code');
SELECT is(pg_temp.photo_count(), 10, 'and is not added');
SELECT is(pg_temp.append_photo('owner', 10), 'ok',
          'a retried upload of a photo already listed still succeeds at the limit');
SELECT is(pg_temp.photo_count(), 10, 'without listing it twice');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_remove_certificate_photo({cert}, {cert_photo})$$), 'ok',
          'after removing one');
SELECT is(pg_temp.append_photo('owner', 11), 'ok', 'a new photo fits again');
SELECT is(pg_temp.append_photo('anon', 12), '42501', 'the anonymous role cannot add photos');
SELECT is(pg_temp.append_photo('member', 12), 'P0002', 'nor a colleague who can only read the certificate');

-- ------------------------------------------------------------ corrections
SELECT is(tst.run_as('anon', $$SELECT dovrane.dovrane_issue_correction({cert}, {fix}::jsonb)$$), '42501',
          'the anonymous role cannot issue a correction');
SELECT is(tst.run_as('outsider', $$SELECT dovrane.dovrane_issue_correction({cert}, {fix}::jsonb)$$), 'P0002',
          'a stranger cannot correct someone else''s certificate');
SELECT is(tst.run_as('member', $$SELECT dovrane.dovrane_issue_correction({cert}, {fix}::jsonb)$$), 'P0002',
          'nor can a colleague who sees it');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_issue_correction({cert}, {fix_as_outsider}::jsonb)$$), '42501',
          'a payload naming another user as issuer is refused');

SELECT is(tst.run_as('owner', format($$SELECT dovrane.dovrane_issue_correction({cert}, {%s}::jsonb)$$, bad)), want,
          format('a hostile payload (%s) is refused with %s', bad, want))
  FROM (VALUES ('fix_date_number', '22023'), ('fix_bad_date', '22023'), ('fix_object_text', '22023'),
               ('fix_bad_uuid', '22023'), ('fix_no_type', '23502'), ('fix_bad_country', '23514'),
               ('fix_foreign_place', '42501'), ('fix_own_id', '22023')) AS v(bad, want);
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_issue_correction({cert}, '[1, 2]'::jsonb)$$), '22023',
          'a payload that is not an object is refused');
SELECT is((SELECT count(*)::int FROM dovrane.certificates WHERE id = tst.id('cert')::uuid AND NOT is_superseded), 1,
          'after all those refusals the original is still current');

SELECT is(tst.rows_as('owner', $$SELECT dovrane.dovrane_issue_correction({cert}, {fix_sneaky}::jsonb) AS id$$),
          jsonb_build_array(jsonb_build_object('id', tst.id('fix_id'))),
          'the issuer corrects the certificate and gets the new id');
SELECT is(tst.rows_as('owner', $$SELECT dovrane.dovrane_issue_correction({cert}, {fix_as_owner}::jsonb) AS id$$),
          jsonb_build_array(jsonb_build_object('id', tst.id('fix_id'))),
          'the same correction sent again (a lost answer) answers the same id');
SELECT is((SELECT count(*)::int FROM dovrane.certificates WHERE id = tst.id('fix_id')::uuid), 1,
          'and there is one corrected certificate');
SELECT is((SELECT jsonb_build_object('superseded', is_superseded, 'by', superseded_by, 'reminder', customer_reminder)
             FROM dovrane.certificates WHERE id = tst.id('cert')::uuid),
          jsonb_build_object('superseded', true, 'by', tst.id('fix_id'), 'reminder', false),
          'the original is superseded by it and its reminder is off');
SELECT is((SELECT jsonb_build_object('issuer', issued_by_uid, 'reminder', customer_reminder, 'superseded', is_superseded,
                                     'photos', photos, 'issued', issue_date, 'expires', expiry_date,
                                     'data', form_data, 'old', created_at < now() - interval '1 day')
             FROM dovrane.certificates WHERE id = tst.id('fix_id')::uuid),
          jsonb_build_object('issuer', tst.id('owner'), 'reminder', true, 'superseded', false, 'photos', '[]'::jsonb,
                             'issued', '2025-01-31', 'expires', '2026-01-31',
                             'data', '{"applianceCount": 2}'::jsonb, 'old', false),
          'the new certificate is the caller''s, carries the reminder and none of the backend-only values sent');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_issue_correction({cert}, {fix_other_id}::jsonb)$$), '55000',
          'a certificate already corrected cannot be corrected again under another id');
SELECT is(tst.run_as('owner', $$SELECT dovrane.dovrane_issue_correction({fix_id}, {fix_other_id}::jsonb)$$), 'ok',
          'the correction itself can be corrected');
SELECT is((SELECT count(*)::int FROM dovrane.certificates
            WHERE property_id = tst.id('property')::uuid AND NOT is_superseded), 1,
          'leaving one current certificate at the property');

-- Deleting the latest correction makes the one it corrected current again.
SELECT is(tst.run_as('owner', $$DELETE FROM dovrane.certificates WHERE id = {fix_id_2}::uuid$$), 'ok',
          'the issuer deletes the latest correction');
SELECT is((SELECT jsonb_build_object('superseded', is_superseded, 'by', superseded_by, 'reminder', customer_reminder)
             FROM dovrane.certificates WHERE id = tst.id('fix_id')::uuid),
          jsonb_build_object('superseded', false, 'by', null, 'reminder', true),
          'the certificate it corrected is current again and has the reminder back');
SELECT is((SELECT jsonb_build_object('superseded', is_superseded, 'by', superseded_by)
             FROM dovrane.certificates WHERE id = tst.id('cert')::uuid),
          jsonb_build_object('superseded', true, 'by', tst.id('fix_id')),
          'an earlier original stays superseded by the correction still there');

SELECT * FROM finish();
ROLLBACK;
