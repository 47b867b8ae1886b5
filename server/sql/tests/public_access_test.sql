-- What a signed-out visitor can do: read a live share link and count its
-- views, read a sent quote with its items and answer it once, look up
-- organisations by name and referral codes by code; nothing else.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(30);

-- share links
SELECT is(tst.rows_as('anon', $$SELECT id, certificate ->> 'typeName' AS type_name FROM dovrane.share_links
                                 WHERE id = {share} AND active AND expires_at >= now()$$),
          jsonb_build_array(jsonb_build_object('id', tst.id('share'), 'type_name', 'Gas Safety Record')),
          'a signed-out viewer reads an active, unexpired share link');
SELECT is(tst.rows_as('anon', $$SELECT id FROM dovrane.share_links WHERE id IN ({share_expired}, {share_inactive})$$),
          '[]'::jsonb, 'an expired or deactivated link is not readable, whatever the filter');

SELECT is(tst.run_as('anon', $$SELECT dovrane.dovrane_increment_share_link_access({share});
                               SELECT dovrane.dovrane_increment_share_link_access({share});
                               SELECT dovrane.dovrane_increment_share_link_access({share})$$),
          'ok', 'a signed-out viewer counts three openings');
SELECT is((SELECT access_count FROM dovrane.share_links WHERE id = tst.id('share')), 3,
          'and the link''s access count is 3');
SELECT is(tst.run_as('anon', $$SELECT dovrane.dovrane_increment_share_link_access({share_expired})$$),
          'P0002', 'an expired link cannot be counted');
SELECT is((SELECT access_count FROM dovrane.share_links WHERE id = tst.id('share_expired')), 0,
          'and its count stays 0');
SELECT is(tst.outcome('anon', $$UPDATE dovrane.share_links SET access_count = 1000 WHERE id = {share}$$),
          'denied', 'the count cannot be written directly');

-- the public quote page
SELECT is(tst.rows_as('anon', $$SELECT q.quote_number, q.status, q.total,
                                        (SELECT jsonb_agg(i.description ORDER BY i.sort_order)
                                           FROM dovrane.quote_items i WHERE i.quote_id = q.id) AS items
                                   FROM dovrane.quotes q WHERE q.id = {quote_sent}$$),
          '[{"quote_number": "QUO-0002", "status": "sent", "total": 1199, "items": ["Socket"]}]'::jsonb,
          'a signed-out viewer reads a sent quote with its items');
SELECT is(tst.rows_as('anon', $$SELECT id FROM dovrane.quotes WHERE id = {quote_draft}
                                UNION ALL SELECT id FROM dovrane.quote_items WHERE quote_id = {quote_draft}$$),
          '[]'::jsonb, 'a draft quote and its items stay private');
SELECT is(tst.rows_as('anon', $$SELECT * FROM dovrane.get_quote_branding({quote_sent})$$),
          '[{"org_name": "Acme Electrical", "org_logo_url": null}]'::jsonb,
          'the sent quote''s branding is the issuer''s organisation');
SELECT is(tst.rows_as('anon', $$SELECT * FROM dovrane.get_quote_branding({quote_draft})$$),
          '[]'::jsonb, 'a draft quote has no public branding');

SELECT is(tst.run_as('anon', $$SELECT dovrane.respond_to_quote({quote_sent}, true)$$), 'ok',
          'a signed-out viewer accepts a sent quote');
SELECT is((SELECT status || ' ' || (accepted_at IS NOT NULL)::text FROM dovrane.quotes WHERE id = tst.id('quote_sent')::uuid),
          'accepted true', 'the quote is accepted with its acceptance time');
SELECT is(tst.run_as('anon', $$SELECT dovrane.respond_to_quote({quote_sent}, false)$$), '55000',
          'a second answer is refused');
SELECT is((SELECT status FROM dovrane.quotes WHERE id = tst.id('quote_sent')::uuid), 'accepted',
          'and the first answer stands');
SELECT is(tst.run_as('anon', $$SELECT dovrane.respond_to_quote({quote_draft}, true)$$), 'P0002',
          'a draft quote cannot be answered (it is not public)');
SELECT is(tst.run_as('anon', $$SELECT dovrane.respond_to_quote({quote_sent}, NULL)$$), '22023',
          'an answer must be true or false');
UPDATE dovrane.quotes SET status = 'sent', accepted_at = NULL WHERE id = tst.id('quote_sent')::uuid;
SELECT is(tst.run_as('stranger', $$SELECT dovrane.respond_to_quote({quote_sent}, false)$$), 'ok',
          'a signed-in visitor may decline a sent quote');
SELECT is((SELECT status || ' ' || (accepted_at IS NULL)::text FROM dovrane.quotes WHERE id = tst.id('quote_sent')::uuid),
          'rejected true', 'a declined quote is rejected with no acceptance time');
SELECT is(tst.outcome('anon', $$UPDATE dovrane.quotes SET status = 'accepted' WHERE id = {quote_sent}$$),
          'denied', 'a quote cannot be changed directly');

-- organisation search
SELECT is(tst.rows_as('anon', $$SELECT * FROM dovrane.search_organisations_public('acme')$$),
          jsonb_build_array(jsonb_build_object('id', tst.id('org_a'), 'name', 'Acme Electrical')),
          'organisation search returns id and name only, case-insensitively');
SELECT is(tst.rows_as('anon', $$SELECT * FROM dovrane.search_organisations_public('a')$$), '[]'::jsonb,
          'a single character finds nothing');
SELECT is(tst.rows_as('anon', $$SELECT * FROM dovrane.search_organisations_public('%%')$$), '[]'::jsonb,
          'wildcards are matched literally, not as a way to list everything');
INSERT INTO dovrane.organisations (name, created_by_uid, member_uids)
SELECT 'Acme Branch ' || n, tst.uid('stranger'), ARRAY[tst.uid('stranger')] FROM generate_series(1, 30) AS n;
SELECT is(jsonb_array_length(tst.rows_as('anon', $$SELECT * FROM dovrane.search_organisations_public('acme')$$)), 20,
          'at most 20 organisations are returned');

-- referral codes
SELECT is(tst.rows_as('anon', $$SELECT user_id FROM dovrane.referral_codes WHERE code = 'OWNER-ABCD'$$),
          jsonb_build_array(jsonb_build_object('user_id', tst.uid('owner'))),
          'a signed-out visitor resolves a referral code to its owner');
SELECT is(tst.outcome('anon', $$SELECT id FROM dovrane.referral_codes$$), 'denied',
          'but sees no more of the row than owner and code');

-- nothing else
SELECT is(tst.outcome('anon', $$SELECT dovrane.next_quote_number(NULL, NULL)$$), 'denied',
          'numbering is not open to signed-out visitors');
SELECT is(tst.outcome('anon', $$SELECT dovrane.dovrane_add_org_member({org_a}, {owner})$$), 'denied',
          'membership procedures are not open to signed-out visitors');

SELECT is(
  (SELECT array_agg(format('%s %s', t.relname, p.privilege_type) ORDER BY t.relname, p.privilege_type)
     FROM pg_class t, aclexplode(t.relacl) AS p
    WHERE t.relnamespace = 'dovrane'::regnamespace AND t.relkind = 'r'
      AND p.grantee = 'anon'::regrole),
  ARRAY['newsletter_subscribers INSERT', 'quote_items SELECT', 'quotes SELECT', 'share_links SELECT'],
  'the anonymous role holds table rights on these four tables only');
SELECT is(
  (SELECT array_agg(DISTINCT format('%s.%s', t.relname, a.attname) ORDER BY format('%s.%s', t.relname, a.attname))
     FROM pg_class t JOIN pg_attribute a ON a.attrelid = t.oid, aclexplode(a.attacl) AS p
    WHERE t.relnamespace = 'dovrane'::regnamespace AND p.grantee = 'anon'::regrole),
  ARRAY['referral_codes.code', 'referral_codes.user_id'],
  'and column rights on a referral code''s owner and code only');
SELECT * FROM finish();
ROLLBACK;
