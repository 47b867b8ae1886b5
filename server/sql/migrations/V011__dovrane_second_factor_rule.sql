-- A user who has set up an authenticator is read and written only through a
-- session that passed it: with a verified factor, every table and stored-file
-- rule also requires the token's assurance level aal2. Written once as a
-- restrictive policy on every table, so no permissive rule can forget it.
-- Signed-out callers have no factors, so the rule names `authenticated` only.

-- Definer because it reads the auth schema; it only answers about the caller.
CREATE FUNCTION dovrane_private.session_has_required_factor() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
  SELECT coalesce(auth.jwt() ->> 'aal', '') = 'aal2'
      OR NOT EXISTS (SELECT 1 FROM auth.mfa_factors f
                      WHERE f.user_id = auth.uid() AND f.status = 'verified')
$$;

-- The signed-in caller for procedures that act on their behalf; refused
-- without a session, or with a session that skipped the caller's second factor.
CREATE FUNCTION dovrane_private.require_caller() RETURNS uuid
LANGUAGE plpgsql STABLE
SET search_path = ''
AS $$
DECLARE
  caller uuid := auth.uid();
BEGIN
  IF caller IS NULL THEN
    RAISE EXCEPTION 'sign in first' USING ERRCODE = '42501';
  END IF;
  IF NOT dovrane_private.session_has_required_factor() THEN
    RAISE EXCEPTION 'this account signs in with its second factor first' USING ERRCODE = '42501';
  END IF;
  RETURN caller;
END
$$;

REVOKE ALL ON FUNCTION dovrane_private.session_has_required_factor(), dovrane_private.require_caller() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION dovrane_private.session_has_required_factor(), dovrane_private.require_caller()
  TO authenticated, service_role, dovrane_definer;

DO $$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT c.relname FROM pg_class c
            WHERE c.relnamespace = 'dovrane'::regnamespace AND c.relkind IN ('r', 'p')
  LOOP
    EXECUTE format(
      'CREATE POLICY second_factor_required ON dovrane.%I AS RESTRICTIVE FOR ALL TO authenticated '
      'USING ((SELECT dovrane_private.session_has_required_factor())) '
      'WITH CHECK ((SELECT dovrane_private.session_has_required_factor()))', t.relname);
  END LOOP;
END
$$;

CREATE POLICY dovrane_second_factor_required ON storage.objects AS RESTRICTIVE FOR ALL TO authenticated
  USING ((SELECT dovrane_private.session_has_required_factor()))
  WITH CHECK ((SELECT dovrane_private.session_has_required_factor()));
