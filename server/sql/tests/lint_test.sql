-- Properties of the whole schema that must keep holding as it grows.
BEGIN;
SELECT plan(11);

SELECT is_empty(
  $$SELECT c.relname FROM pg_class c
     WHERE c.relnamespace = 'dovrane'::regnamespace AND c.relkind IN ('r', 'p') AND NOT c.relrowsecurity$$,
  'every table of dovrane has row-level security');

SELECT is_empty(
  $$SELECT c.relname FROM pg_class c
     WHERE c.relnamespace = 'dovrane'::regnamespace AND c.relkind IN ('v', 'm')
       AND NOT coalesce(c.reloptions && ARRAY['security_invoker=true', 'security_invoker=on'], false)$$,
  'every view of dovrane runs with its caller''s rights (security_invoker)');

SELECT is_empty(
  $$SELECT p.oid::regprocedure::text FROM pg_proc p
     WHERE p.pronamespace IN ('dovrane'::regnamespace, 'dovrane_private'::regnamespace)
       AND p.prosecdef
       AND NOT coalesce(EXISTS (SELECT 1 FROM unnest(p.proconfig) AS c WHERE c LIKE 'search_path=%'), false)$$,
  'every SECURITY DEFINER function has a fixed search_path');

SELECT is(
  (SELECT array_agg(p.proname::text ORDER BY p.proname)
     FROM pg_proc p
    WHERE p.pronamespace IN ('dovrane'::regnamespace, 'dovrane_private'::regnamespace)
      AND has_function_privilege('anon', p.oid, 'EXECUTE')),
  ARRAY['dovrane_increment_share_link_access', 'get_public_quote', 'get_quote_branding', 'get_share_link',
        'lookup_referral_code', 'respond_to_quote', 'search_organisations_public'],
  'the anonymous role may run exactly the public procedures');

SELECT ok(NOT has_schema_privilege('anon', 'dovrane_private', 'USAGE'),
          'the anonymous role cannot reach the private schema');

SELECT is_empty(
  $$SELECT c.relname FROM pg_class c
     WHERE c.relnamespace = 'dovrane'::regnamespace AND c.relkind = 'r'
       AND (has_table_privilege('anon', c.oid, 'UPDATE') OR has_table_privilege('anon', c.oid, 'DELETE')
            OR has_table_privilege('anon', c.oid, 'TRUNCATE'))$$,
  'the anonymous role can neither update, delete nor truncate any table');

-- Cascades and the membership checks look rows up by their references.
SELECT is_empty(
  $$SELECT format('%s(%s)', c.conrelid::regclass, a.attname)
      FROM pg_constraint c
      JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1]
     WHERE c.contype = 'f' AND c.connamespace = 'dovrane'::regnamespace
       AND NOT EXISTS (SELECT 1 FROM pg_index i
                        WHERE i.indrelid = c.conrelid AND i.indkey[0] = c.conkey[1])$$,
  'every foreign key of dovrane has an index that starts with its column');

-- Procedures that run with their owner's rights run as the dedicated role,
-- which cannot log in and is neither a superuser nor exempt from row rules.
SELECT is_empty(
  $$SELECT p.oid::regprocedure::text FROM pg_proc p
     WHERE p.pronamespace IN ('dovrane'::regnamespace, 'dovrane_private'::regnamespace,
                              'dovrane_policy'::regnamespace)
       AND p.prosecdef AND p.proowner <> 'dovrane_definer'::regrole$$,
  'every SECURITY DEFINER function is owned by dovrane_definer');
SELECT is((SELECT format('%s %s %s %s', rolcanlogin, rolsuper, rolbypassrls, rolcreaterole)
             FROM pg_roles WHERE rolname = 'dovrane_definer'),
          'f f f f', 'and that role cannot log in, is no superuser and passes row rules');
SELECT is_empty(
  $$SELECT c.relname FROM pg_class c
     WHERE c.relnamespace = 'dovrane'::regnamespace AND c.relkind IN ('r', 'p')
       AND NOT EXISTS (SELECT 1 FROM pg_policy p
                        WHERE p.polrelid = c.oid AND NOT p.polpermissive
                          AND p.polname = 'second_factor_required')$$,
  'every table of dovrane carries the second-factor rule');
SELECT ok(EXISTS (SELECT 1 FROM pg_policy p
                   WHERE p.polrelid = 'storage.objects'::regclass AND NOT p.polpermissive
                     AND p.polname = 'dovrane_second_factor_required'),
          'and so do stored files');

SELECT * FROM finish();
ROLLBACK;
