-- The procedures the interface calls through the REST interface. SECURITY
-- DEFINER only where the caller must change rows the policies keep from them
-- (or read the auth schema); each such procedure checks who is calling first
-- and runs with an empty search_path, naming every object by its schema.
--
-- Errors carry standard SQLSTATEs: 42501 not allowed, P0002 no such row,
-- 22023 bad argument, 55000 the row is not in a state that allows it.

-- ------------------------------------------------------------- numbering
-- One counter row per user or organisation and kind of document. The upsert
-- locks that row, so concurrent calls queue and each gets the next number;
-- a caller whose transaction rolls back gives its number back.

CREATE FUNCTION dovrane_private.next_document_number(p_kind text, p_prefix text, p_user_id uuid, p_org_id uuid)
RETURNS text
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
DECLARE
  caller uuid := auth.uid();
  n bigint;
BEGIN
  IF caller IS NULL OR p_user_id IS DISTINCT FROM caller THEN
    RAISE EXCEPTION 'numbers are issued only to the signed-in user' USING ERRCODE = '42501';
  END IF;
  IF p_org_id IS NOT NULL AND NOT EXISTS (
       SELECT 1 FROM dovrane.organisations o WHERE o.id = p_org_id AND caller = ANY (o.member_uids)) THEN
    RAISE EXCEPTION 'not a member of organisation %', p_org_id USING ERRCODE = '42501';
  END IF;

  INSERT INTO dovrane_private.document_counters AS c (scope, scope_id, kind, last_value)
  VALUES (CASE WHEN p_org_id IS NULL THEN 'user' ELSE 'org' END, coalesce(p_org_id, p_user_id), p_kind, 1)
  ON CONFLICT (scope, scope_id, kind) DO UPDATE SET last_value = c.last_value + 1
  RETURNING c.last_value INTO n;

  RETURN p_prefix || '-' || lpad(n::text, greatest(4, length(n::text)), '0');
END
$$;

CREATE FUNCTION dovrane.next_job_number(p_user_id uuid, p_org_id uuid DEFAULT NULL) RETURNS text
LANGUAGE sql
SET search_path = ''
AS $$ SELECT dovrane_private.next_document_number('job', 'JOB', p_user_id, p_org_id) $$;

CREATE FUNCTION dovrane.next_quote_number(p_user_id uuid, p_org_id uuid DEFAULT NULL) RETURNS text
LANGUAGE sql
SET search_path = ''
AS $$ SELECT dovrane_private.next_document_number('quote', 'QUO', p_user_id, p_org_id) $$;

CREATE FUNCTION dovrane.next_invoice_number(p_user_id uuid, p_org_id uuid DEFAULT NULL) RETURNS text
LANGUAGE sql
SET search_path = ''
AS $$ SELECT dovrane_private.next_document_number('invoice', 'INV', p_user_id, p_org_id) $$;

-- --------------------------------------------------------- the public quote

CREATE FUNCTION dovrane.respond_to_quote(p_quote_id uuid, p_accept boolean) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
BEGIN
  IF p_accept IS NULL THEN
    RAISE EXCEPTION 'p_accept must be true or false' USING ERRCODE = '22023';
  END IF;
  -- Only a sent quote is answered, and only once: the status test and the
  -- change are one statement, so two answers racing cannot both win.
  UPDATE dovrane.quotes
     SET status = CASE WHEN p_accept THEN 'accepted' ELSE 'rejected' END,
         accepted_at = CASE WHEN p_accept THEN now() END
   WHERE id = p_quote_id AND status = 'sent';
  IF NOT FOUND THEN
    IF EXISTS (SELECT 1 FROM dovrane.quotes WHERE id = p_quote_id AND status <> 'draft') THEN
      RAISE EXCEPTION 'this quote can no longer be answered' USING ERRCODE = '55000';
    END IF;
    RAISE EXCEPTION 'quote not found' USING ERRCODE = 'P0002';
  END IF;
END
$$;

-- The branding of a quote's organisation, for whoever may read the quote.
CREATE FUNCTION dovrane.get_quote_branding(p_quote_id uuid)
RETURNS TABLE (org_name text, org_logo_url text)
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
  SELECT o.name, o.logo_url
    FROM dovrane.quotes q
    JOIN dovrane.organisations o ON o.id = q.org_id
   WHERE q.id = p_quote_id
     AND (q.status <> 'draft'
          OR q.created_by_uid = auth.uid()
          OR auth.uid() = ANY (o.member_uids))
$$;

-- -------------------------------------------------------- organisations

-- Only ids and names, only for two or more characters, at most 20 rows: a
-- lookup for someone who knows the company's name, not a directory.
CREATE FUNCTION dovrane.search_organisations_public(search_text text)
RETURNS TABLE (id uuid, name text)
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
  SELECT o.id, o.name
    FROM dovrane.organisations o
   WHERE length(btrim(coalesce(search_text, ''))) >= 2
     AND o.name ILIKE '%' || replace(replace(replace(btrim(search_text), '\', '\\'), '%', '\%'), '_', '\_') || '%'
   ORDER BY o.name, o.id
   LIMIT 20
$$;

-- Makes p_user_id a member and points their profile at the organisation.
-- Allowed for the user themself (joining by the organisation's id), for the
-- organisation's owner when the user has asked to join, and for
-- administrators.
CREATE FUNCTION dovrane.dovrane_add_org_member(p_org_id uuid, p_user_id uuid) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
DECLARE
  caller uuid := auth.uid();
  org dovrane.organisations%ROWTYPE;
  current_org uuid;
BEGIN
  IF caller IS NULL THEN
    RAISE EXCEPTION 'sign in first' USING ERRCODE = '42501';
  END IF;
  SELECT * INTO org FROM dovrane.organisations WHERE id = p_org_id FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'organisation not found' USING ERRCODE = 'P0002';
  END IF;
  IF NOT (p_user_id = caller
          OR dovrane_private.is_admin()
          OR (org.created_by_uid = caller
              AND EXISTS (SELECT 1 FROM dovrane.org_join_requests r
                           WHERE r.org_id = p_org_id AND r.user_id = p_user_id
                             AND r.status IN ('pending', 'approved')))) THEN
    RAISE EXCEPTION 'not allowed to add members to this organisation' USING ERRCODE = '42501';
  END IF;
  SELECT u.org_id INTO current_org FROM dovrane.users u WHERE u.uid = p_user_id FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'user not found' USING ERRCODE = 'P0002';
  END IF;
  IF current_org IS NOT NULL AND current_org <> p_org_id THEN
    RAISE EXCEPTION 'the user already belongs to another organisation' USING ERRCODE = '55000';
  END IF;

  UPDATE dovrane.organisations
     SET member_uids = member_uids || p_user_id
   WHERE id = p_org_id AND NOT (p_user_id = ANY (member_uids));
  UPDATE dovrane.users SET org_id = p_org_id WHERE uid = p_user_id AND org_id IS DISTINCT FROM p_org_id;
END
$$;

-- Ends a membership: the member themself, the owner or an administrator.
CREATE FUNCTION dovrane.dovrane_remove_org_member(p_org_id uuid, p_user_id uuid) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
DECLARE
  caller uuid := auth.uid();
  org dovrane.organisations%ROWTYPE;
BEGIN
  IF caller IS NULL THEN
    RAISE EXCEPTION 'sign in first' USING ERRCODE = '42501';
  END IF;
  SELECT * INTO org FROM dovrane.organisations WHERE id = p_org_id FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'organisation not found' USING ERRCODE = 'P0002';
  END IF;
  IF NOT (p_user_id = caller OR org.created_by_uid = caller OR dovrane_private.is_admin()) THEN
    RAISE EXCEPTION 'not allowed to remove members of this organisation' USING ERRCODE = '42501';
  END IF;

  UPDATE dovrane.organisations SET member_uids = array_remove(member_uids, p_user_id) WHERE id = p_org_id;
  UPDATE dovrane.users SET org_id = NULL WHERE uid = p_user_id AND org_id = p_org_id;
END
$$;

-- ---------------------------------------------------------- properties

-- The invitee accepting an invitation joins the property in the invite's
-- role; an "owner" invitation also makes them the owner when there is none.
CREATE FUNCTION dovrane.dovrane_add_property_member(p_property_id uuid, p_user_id uuid, p_role text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
DECLARE
  caller uuid := auth.uid();
  invite_id uuid;
BEGIN
  IF caller IS NULL OR p_user_id IS DISTINCT FROM caller THEN
    RAISE EXCEPTION 'only the invited user can accept an invitation' USING ERRCODE = '42501';
  END IF;
  IF p_role IS NULL OR p_role NOT IN ('owner', 'tradesman') THEN
    RAISE EXCEPTION 'p_role must be owner or tradesman' USING ERRCODE = '22023';
  END IF;
  SELECT i.id INTO invite_id
    FROM dovrane.property_invites i
   WHERE i.property_id = p_property_id
     AND i.role = p_role
     AND i.status IN ('pending', 'accepted')
     AND i.invited_email = lower(nullif(auth.jwt() ->> 'email', ''))
   ORDER BY i.status = 'accepted' DESC, i.created_at DESC
   LIMIT 1;
  IF invite_id IS NULL THEN
    RAISE EXCEPTION 'no invitation to this property in that role' USING ERRCODE = '42501';
  END IF;

  UPDATE dovrane.properties
     SET member_uids = CASE WHEN caller = ANY (member_uids) THEN member_uids ELSE member_uids || caller END,
         owner_id = CASE WHEN p_role = 'owner' AND owner_id IS NULL THEN caller ELSE owner_id END
   WHERE id = p_property_id;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'property not found' USING ERRCODE = 'P0002';
  END IF;
  UPDATE dovrane.property_invites SET status = 'accepted' WHERE id = invite_id AND status = 'pending';
END
$$;

-- ------------------------------------------------------ certificate photos
-- Invoker rights: the issuer's own update right on the row is what allows
-- these; doing the change in one statement keeps concurrent uploads from
-- losing each other's entries.

CREATE FUNCTION dovrane.dovrane_append_certificate_photo(p_cert_id uuid, p_photo jsonb) RETURNS void
LANGUAGE plpgsql
SET search_path = ''
AS $$
BEGIN
  IF jsonb_typeof(p_photo) IS DISTINCT FROM 'object'
     OR jsonb_typeof(p_photo -> 'path') IS DISTINCT FROM 'string'
     OR p_photo ->> 'path' = '' THEN
    RAISE EXCEPTION 'p_photo must be an object with a path' USING ERRCODE = '22023';
  END IF;
  UPDATE dovrane.certificates
     SET photos = photos || jsonb_build_array(p_photo)
   WHERE id = p_cert_id
     AND issued_by_uid = auth.uid()
     AND NOT photos @> jsonb_build_array(jsonb_build_object('path', p_photo ->> 'path'));
  IF NOT FOUND THEN
    -- Already appended (a retried upload) is success; anything else is not.
    PERFORM 1 FROM dovrane.certificates
      WHERE id = p_cert_id AND issued_by_uid = auth.uid()
        AND photos @> jsonb_build_array(jsonb_build_object('path', p_photo ->> 'path'));
    IF NOT FOUND THEN
      RAISE EXCEPTION 'certificate not found' USING ERRCODE = 'P0002';
    END IF;
  END IF;
END
$$;

CREATE FUNCTION dovrane.dovrane_remove_certificate_photo(p_cert_id uuid, p_photo_path text) RETURNS void
LANGUAGE plpgsql
SET search_path = ''
AS $$
BEGIN
  UPDATE dovrane.certificates
     SET photos = coalesce((SELECT jsonb_agg(e ORDER BY i)
                              FROM jsonb_array_elements(photos) WITH ORDINALITY AS x(e, i)
                             WHERE e ->> 'path' IS DISTINCT FROM p_photo_path), '[]'::jsonb)
   WHERE id = p_cert_id AND issued_by_uid = auth.uid();
  IF NOT FOUND THEN
    RAISE EXCEPTION 'certificate not found' USING ERRCODE = 'P0002';
  END IF;
END
$$;

-- -------------------------------------------------------------- share links

CREATE FUNCTION dovrane.dovrane_increment_share_link_access(p_token text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
BEGIN
  UPDATE dovrane.share_links
     SET access_count = access_count + 1
   WHERE id = p_token AND active AND expires_at >= now();
  IF NOT FOUND THEN
    RAISE EXCEPTION 'share link not found or expired' USING ERRCODE = 'P0002';
  END IF;
END
$$;

-- ------------------------------------------------------- second factor

-- Removes the caller's TOTP factors. Removing a verified factor needs a
-- session that passed it (aal2): a stolen password alone must not be able
-- to switch the second factor off.
CREATE FUNCTION dovrane.clear_mfa_factors() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
DECLARE
  caller uuid := auth.uid();
BEGIN
  IF caller IS NULL THEN
    RAISE EXCEPTION 'sign in first' USING ERRCODE = '42501';
  END IF;
  IF coalesce(auth.jwt() ->> 'aal', '') <> 'aal2'
     AND EXISTS (SELECT 1 FROM auth.mfa_factors f WHERE f.user_id = caller AND f.status = 'verified') THEN
    RAISE EXCEPTION 'removing a verified factor needs a session signed in with it' USING ERRCODE = '42501';
  END IF;
  DELETE FROM auth.mfa_factors WHERE user_id = caller;
END
$$;

-- ------------------------------------------------------- administration

-- Deletes the account and, through the foreign keys, everything the user
-- owns; the user also leaves every member list.
CREATE FUNCTION dovrane.admin_delete_user(target_uid uuid) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
BEGIN
  IF NOT dovrane_private.is_admin() THEN
    RAISE EXCEPTION 'administrators only' USING ERRCODE = '42501';
  END IF;
  -- Documents go before the clients they point at: left to the cascade from
  -- users, a client could be reached before the jobs that still name it.
  -- A colleague's document naming one of this user's clients still blocks
  -- the deletion (23503) rather than losing that colleague's records.
  DELETE FROM dovrane.invoices WHERE created_by_uid = target_uid;
  DELETE FROM dovrane.quotes WHERE created_by_uid = target_uid;
  DELETE FROM dovrane.jobs WHERE created_by_uid = target_uid;
  DELETE FROM dovrane.users WHERE uid = target_uid;
  DELETE FROM auth.users WHERE id = target_uid;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'user not found' USING ERRCODE = 'P0002';
  END IF;
END
$$;

CREATE FUNCTION dovrane.dovrane_admin_funnel_stats()
RETURNS TABLE (signups bigint, certified bigint)
LANGUAGE plpgsql STABLE
SET search_path = ''
AS $$
BEGIN
  IF NOT dovrane_private.is_admin() THEN
    RAISE EXCEPTION 'administrators only' USING ERRCODE = '42501';
  END IF;
  RETURN QUERY
    SELECT (SELECT count(*) FROM dovrane.users),
           (SELECT count(DISTINCT c.issued_by_uid) FROM dovrane.certificates c);
END
$$;

-- The last p_weeks calendar weeks (Monday to Sunday, UTC), oldest first,
-- labelled by their Monday.
CREATE FUNCTION dovrane.dovrane_admin_weekly_stats(p_weeks integer DEFAULT 12)
RETURNS TABLE (week_label text, users bigint, certificates bigint, properties bigint)
LANGUAGE plpgsql STABLE
SET search_path = ''
AS $$
DECLARE
  first_week timestamptz;
BEGIN
  IF NOT dovrane_private.is_admin() THEN
    RAISE EXCEPTION 'administrators only' USING ERRCODE = '42501';
  END IF;
  IF p_weeks IS NULL OR p_weeks < 1 OR p_weeks > 520 THEN
    RAISE EXCEPTION 'p_weeks must be between 1 and 520' USING ERRCODE = '22023';
  END IF;
  first_week := date_trunc('week', now() AT TIME ZONE 'UTC') AT TIME ZONE 'UTC' - (p_weeks - 1) * interval '1 week';
  RETURN QUERY
    SELECT to_char(w.start AT TIME ZONE 'UTC', 'YYYY-MM-DD'),
           (SELECT count(*) FROM dovrane.users u
             WHERE u.created_at >= w.start AND u.created_at < w.start + interval '1 week'),
           (SELECT count(*) FROM dovrane.certificates c
             WHERE c.created_at >= w.start AND c.created_at < w.start + interval '1 week'),
           (SELECT count(*) FROM dovrane.properties p
             WHERE p.created_at >= w.start AND p.created_at < w.start + interval '1 week')
      FROM generate_series(first_week, first_week + (p_weeks - 1) * interval '1 week', interval '1 week') AS w(start)
     ORDER BY w.start;
END
$$;

-- --------------------------------------------------------------- rights
-- Functions are executable by PUBLIC unless revoked; every one is revoked
-- and then granted to exactly the roles that call it.

REVOKE ALL ON ALL FUNCTIONS IN SCHEMA dovrane FROM PUBLIC, anon, authenticated;
REVOKE ALL ON FUNCTION dovrane_private.next_document_number(text, text, uuid, uuid) FROM PUBLIC, anon, authenticated;

GRANT EXECUTE ON FUNCTION
  dovrane.respond_to_quote(uuid, boolean),
  dovrane.get_quote_branding(uuid),
  dovrane.search_organisations_public(text),
  dovrane.dovrane_increment_share_link_access(text)
  TO anon, authenticated;

GRANT EXECUTE ON FUNCTION
  dovrane.next_job_number(uuid, uuid),
  dovrane.next_quote_number(uuid, uuid),
  dovrane.next_invoice_number(uuid, uuid),
  dovrane.dovrane_add_org_member(uuid, uuid),
  dovrane.dovrane_remove_org_member(uuid, uuid),
  dovrane.dovrane_add_property_member(uuid, uuid, text),
  dovrane.dovrane_append_certificate_photo(uuid, jsonb),
  dovrane.dovrane_remove_certificate_photo(uuid, text),
  dovrane.clear_mfa_factors(),
  dovrane.admin_delete_user(uuid),
  dovrane.dovrane_admin_funnel_stats(),
  dovrane.dovrane_admin_weekly_stats(integer)
  TO authenticated;
GRANT EXECUTE ON FUNCTION dovrane_private.next_document_number(text, text, uuid, uuid) TO authenticated;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA dovrane TO service_role;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA dovrane_private TO service_role;
