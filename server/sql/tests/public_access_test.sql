-- What a signed-out visitor (and a signed-in stranger) can do: open a live
-- share link by its token and sign its PDF, read one quote by its id and
-- answer it once, look up organisations by name and a referral code by the
-- exact code; nothing can be listed.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(46);

-- nothing can be listed: an unfiltered read of every table the anonymous
-- role ever had a right on returns no row, for the anonymous role and for a
-- signed-in stranger to the business
CREATE TEMP TABLE listings (n serial, tbl text);
INSERT INTO listings (tbl) VALUES
  ('share_links'), ('quotes'), ('quote_items'), ('referral_codes'), ('users'), ('organisations'),
  ('newsletter_subscribers');
-- (the stranger's own profile row aside)
SELECT is(tst.outcome(a.actor, format('SELECT 1 FROM dovrane.%I', l.tbl)
                               || CASE l.tbl WHEN 'users' THEN ' WHERE uid IS DISTINCT FROM auth.uid()' ELSE '' END),
          'denied',
          a.actor || ' lists nothing of ' || l.tbl)
  FROM listings l, unnest(ARRAY['anon', 'stranger']) AS a(actor)
 ORDER BY l.n, a.actor;

-- share links: one live link, counted as it is opened
SELECT is(tst.rows_as('anon', $$SELECT id, certificate ->> 'typeName' AS type_name, access_count, pdf_path
                                 FROM dovrane.get_share_link({share})$$),
          jsonb_build_array(jsonb_build_object('id', tst.id('share'), 'type_name', 'Gas Safety Record',
                                               'access_count', 1, 'pdf_path', tst.id('cert_pdf'))),
          'a signed-out viewer opens a live link, counted once, with the certificate''s PDF path');
SELECT is(tst.rows_as('stranger', $$SELECT access_count FROM dovrane.get_share_link({share})$$),
          '[{"access_count": 2}]'::jsonb, 'a signed-in viewer opens it too, and each opening counts');
SELECT is(tst.rows_as('anon', $$SELECT id FROM dovrane.get_share_link({share_expired})
                                UNION ALL SELECT id FROM dovrane.get_share_link({share_inactive})
                                UNION ALL SELECT id FROM dovrane.get_share_link('%')$$),
          '[]'::jsonb, 'an expired, deactivated or malformed token opens nothing');
SELECT is((SELECT access_count FROM dovrane.share_links WHERE id = tst.id('share_expired')), 0,
          'and counts nothing');
SELECT is(tst.run_as('anon', $$SELECT dovrane.dovrane_increment_share_link_access({share})$$), 'ok',
          'the earlier counting call still answers for a live link');
SELECT is((SELECT access_count FROM dovrane.share_links WHERE id = tst.id('share')), 2,
          'without counting the view twice');
SELECT is(tst.run_as('anon', $$SELECT dovrane.dovrane_increment_share_link_access({share_expired})$$), 'P0002',
          'and refuses an expired link');
SELECT is(tst.outcome('anon', $$UPDATE dovrane.share_links SET access_count = 1000 WHERE id = {share}$$),
          'denied', 'the count cannot be written directly');

-- the shared PDF can be signed while, and only while, a live link names it
SELECT is(tst.outcome('anon', $$SELECT 1 FROM storage.objects WHERE bucket_id = 'dovrane' AND name = {cert_pdf}$$),
          'ok', 'a signed-out viewer may sign the PDF of a live link');
SELECT is(tst.outcome('anon', $$SELECT 1 FROM storage.objects WHERE bucket_id = 'dovrane' AND name = {cert_photo}$$),
          'denied', 'but not the certificate''s photos');
SELECT is(tst.rows_as('anon', $$SELECT name FROM storage.objects WHERE bucket_id = 'dovrane'$$),
          jsonb_build_array(jsonb_build_object('name', tst.id('cert_pdf'))),
          'listing the private bucket shows that one file only');
SELECT is(tst.rows_as('stranger', $$SELECT name FROM storage.objects WHERE bucket_id = 'dovrane'$$),
          jsonb_build_array(jsonb_build_object('name', tst.id('cert_pdf'))),
          'to a signed-in stranger as well');
UPDATE dovrane.share_links SET active = false WHERE id = tst.id('share');
SELECT is(tst.outcome('anon', $$SELECT 1 FROM storage.objects WHERE name = {cert_pdf}$$), 'denied',
          'once the link is switched off the PDF is private again');
UPDATE dovrane.share_links SET active = true WHERE id = tst.id('share');
-- a certificate pointed at another user's file and shared does not open it
INSERT INTO storage.objects (bucket_id, name, owner)
VALUES ('dovrane', 'certificates/' || tst.uid('outsider') || '/9000_secret.pdf', tst.uid('outsider'));
UPDATE dovrane.certificates SET pdf_url = 'certificates/' || tst.uid('outsider') || '/9000_secret.pdf'
 WHERE id = tst.id('cert')::uuid;
SELECT is(tst.outcome('anon', $$SELECT 1 FROM storage.objects WHERE name LIKE '%9000_secret.pdf'$$), 'denied',
          'a share link never opens a file of someone other than the issuer');
UPDATE dovrane.certificates SET pdf_url = tst.id('cert_pdf') WHERE id = tst.id('cert')::uuid;

-- the public quote page
SELECT is(tst.rows_as('anon', $$SELECT q -> 'quote' ->> 'quote_number' AS number, q -> 'quote' ->> 'status' AS status,
                                        (q -> 'quote' ->> 'total')::int AS total,
                                        jsonb_path_query_array(q -> 'items', '$[*].description') AS items,
                                        q ->> 'org_name' AS org_name
                                   FROM dovrane.get_public_quote({quote_sent}) AS q$$),
          '[{"number": "QUO-0002", "status": "sent", "total": 1199, "items": ["Socket"], "org_name": "Acme Electrical"}]'::jsonb,
          'a signed-out viewer reads a sent quote with its items and branding');
SELECT is(tst.rows_as('anon', $$SELECT q FROM dovrane.get_public_quote({quote_draft}) AS q$$),
          '[{"q": null}]'::jsonb, 'a draft quote stays private');
SELECT is(tst.rows_as('stranger', $$SELECT q FROM dovrane.get_public_quote({quote_draft}) AS q$$),
          '[{"q": null}]'::jsonb, 'also to another signed-in user');
SELECT is(tst.rows_as('member', $$SELECT q -> 'quote' ->> 'status' AS status FROM dovrane.get_public_quote({quote_draft}) AS q$$),
          '[{"status": "draft"}]'::jsonb, 'while the organisation sees its own draft');
SELECT ok(NOT (tst.rows_as('anon', $$SELECT q FROM dovrane.get_public_quote({quote_sent}) AS q$$) -> 0 -> 'q' -> 'quote' ? 'client_ref'),
          'the device''s reference for the quote is not published');
SELECT is(tst.rows_as('anon', $$SELECT * FROM dovrane.get_quote_branding({quote_draft})$$),
          '[]'::jsonb, 'a draft quote has no public branding');

SELECT is(tst.run_as('anon', $$SELECT dovrane.respond_to_quote({quote_sent}, true)$$), 'ok',
          'a signed-out viewer accepts a sent quote');
SELECT is((SELECT status || ' ' || (accepted_at IS NOT NULL)::text FROM dovrane.quotes WHERE id = tst.id('quote_sent')::uuid),
          'accepted true', 'the quote is accepted with its acceptance time');
SELECT is(tst.run_as('anon', $$SELECT dovrane.respond_to_quote({quote_sent}, false)$$), '55000',
          'a second answer is refused');
SELECT is(tst.run_as('anon', $$SELECT dovrane.respond_to_quote({quote_draft}, true)$$), 'P0002',
          'a draft quote cannot be answered (it is not public)');
SELECT is(tst.run_as('anon', $$SELECT dovrane.respond_to_quote({quote_sent}, NULL)$$), '22023',
          'an answer must be true or false');
SELECT is(tst.outcome('anon', $$UPDATE dovrane.quotes SET status = 'accepted' WHERE id = {quote_sent}$$),
          'denied', 'a quote cannot be changed directly');

-- organisation search: ids and names only, for someone who knows the name
SELECT is(tst.rows_as('anon', $$SELECT * FROM dovrane.search_organisations_public('acme')$$),
          jsonb_build_array(jsonb_build_object('id', tst.id('org_a'), 'name', 'Acme Electrical')),
          'organisation search returns id and name only, case-insensitively');
SELECT is(tst.rows_as('anon', $$SELECT * FROM dovrane.search_organisations_public('%%')$$), '[]'::jsonb,
          'wildcards are matched literally, not as a way to list everything');

-- referral codes: the exact code only
SELECT is(tst.rows_as('anon', $$SELECT * FROM dovrane.lookup_referral_code('  owner-abcd ')$$),
          jsonb_build_array(jsonb_build_object('referrer_uid', tst.uid('owner'), 'referrer_name', 'Owner')),
          'a signed-out visitor resolves a code to its owner''s id and name');
SELECT is(tst.rows_as('anon', $$SELECT * FROM dovrane.lookup_referral_code('OWNER-%')$$), '[]'::jsonb,
          'a partial code finds nothing');

-- nothing else
SELECT is(
  (SELECT array_agg(format('%s %s', t.relname, p.privilege_type) ORDER BY t.relname, p.privilege_type)
     FROM pg_class t, aclexplode(t.relacl) AS p
    WHERE t.relnamespace = 'dovrane'::regnamespace AND t.relkind = 'r'
      AND p.grantee = 'anon'::regrole),
  ARRAY['newsletter_subscribers INSERT'],
  'the anonymous role holds one table right: subscribing to the newsletter');
SELECT is_empty(
  $$SELECT 1 FROM pg_class t JOIN pg_attribute a ON a.attrelid = t.oid, aclexplode(a.attacl) AS p
     WHERE t.relnamespace = 'dovrane'::regnamespace AND p.grantee = 'anon'::regrole$$,
  'and no column rights');
SELECT * FROM finish();
ROLLBACK;
