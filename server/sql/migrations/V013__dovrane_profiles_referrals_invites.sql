-- Profiles, referral codes and invitations.
--
-- A profile row (calendar token, phone, registration numbers) is its
-- owner's and the administrators'; colleagues and referrers see names only,
-- through dovrane_user_names. Referral codes are resolved one exact code at a
-- time; a referral is recorded only by a brand-new account, and qualifies in
-- the database when that account's first certificate lands. Invitations
-- follow only an e-mail address the account has confirmed.

-- ---------------------------------------------------------------- profiles

DROP POLICY users_select ON dovrane.users;
CREATE POLICY users_select ON dovrane.users FOR SELECT TO authenticated
  USING (uid = (SELECT auth.uid()) OR (SELECT dovrane_private.is_admin()));

-- Display names of those of the given users the caller works with: their
-- organisations' members, the users they referred and whoever referred them.
CREATE FUNCTION dovrane.dovrane_user_names(p_uids uuid[])
RETURNS TABLE (uid uuid, display_name text)
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
DECLARE
  caller uuid := dovrane_private.require_caller();
BEGIN
  IF cardinality(p_uids) > 1000 THEN
    RAISE EXCEPTION 'at most 1000 users at a time' USING ERRCODE = '22023';
  END IF;
  RETURN QUERY
    SELECT u.uid, u.display_name
      FROM dovrane.users u
     WHERE u.uid = ANY (p_uids)
       AND (u.uid = caller
            OR dovrane_private.is_admin()
            OR EXISTS (SELECT 1 FROM dovrane.organisations o
                        WHERE caller = ANY (o.member_uids) AND u.uid = ANY (o.member_uids))
            OR EXISTS (SELECT 1 FROM dovrane.referrals r
                        WHERE (r.referrer_uid = caller AND r.referred_uid = u.uid)
                           OR (r.referred_uid = caller AND r.referrer_uid = u.uid)))
     ORDER BY u.uid;
END
$$;

-- ---------------------------------------------------------- referral codes

DROP POLICY referral_codes_select ON dovrane.referral_codes;
CREATE POLICY referral_codes_select ON dovrane.referral_codes FOR SELECT TO authenticated
  USING (user_id = (SELECT auth.uid()) OR (SELECT dovrane_private.is_admin()));
REVOKE SELECT ON dovrane.referral_codes FROM anon;
REVOKE SELECT (user_id, code) ON dovrane.referral_codes FROM anon;

-- The sign-up banner: who owns exactly this code (case and surrounding
-- spaces aside), before the visitor has an account.
CREATE FUNCTION dovrane.lookup_referral_code(p_code text)
RETURNS TABLE (referrer_uid uuid, referrer_name text)
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
  SELECT c.user_id, u.display_name
    FROM dovrane.referral_codes c
    JOIN dovrane.users u ON u.uid = c.user_id
   WHERE c.code = upper(btrim(p_code))
$$;

-- ---------------------------------------------------------------- referrals

-- Whether the caller may record a referral by this referrer's code: the
-- caller's account is under an hour old and has issued no certificate, the
-- code is the referrer's, and nobody refers themself.
CREATE FUNCTION dovrane_private.may_record_referral(p_referrer_uid uuid, p_code text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
  SELECT auth.uid() IS NOT NULL
     AND p_referrer_uid IS DISTINCT FROM auth.uid()
     AND EXISTS (SELECT 1 FROM auth.users a
                  WHERE a.id = auth.uid() AND a.created_at > now() - interval '1 hour')
     AND NOT EXISTS (SELECT 1 FROM dovrane.certificates c WHERE c.issued_by_uid = auth.uid())
     AND EXISTS (SELECT 1 FROM dovrane.referral_codes r WHERE r.user_id = p_referrer_uid AND r.code = p_code)
$$;
REVOKE ALL ON FUNCTION dovrane_private.may_record_referral(uuid, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION dovrane_private.may_record_referral(uuid, text) TO authenticated, service_role;

DROP POLICY referrals_insert ON dovrane.referrals;
CREATE POLICY referrals_insert ON dovrane.referrals FOR INSERT TO authenticated
  WITH CHECK (referred_uid = (SELECT auth.uid())
              AND status = 'pending'
              AND qualified_at IS NULL AND rewarded_at IS NULL AND reward_amount IS NULL
              AND dovrane_private.may_record_referral(referrer_uid, referral_code));

-- Qualification is the database's: the referred user's first certificate
-- row qualifies a pending referral, however the device fared afterwards.
-- Only a pending one: a rejected referral stays rejected.
DROP POLICY referrals_qualify ON dovrane.referrals;

CREATE FUNCTION dovrane_private.qualify_referral() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
BEGIN
  UPDATE dovrane.referrals
     SET status = 'qualified', qualified_at = now()
   WHERE referred_uid = NEW.issued_by_uid AND status = 'pending';
  RETURN NULL;
END
$$;
CREATE TRIGGER certificates_qualify_referral AFTER INSERT ON dovrane.certificates
  FOR EACH ROW EXECUTE FUNCTION dovrane_private.qualify_referral();

-- ------------------------------------------------------------- invitations

-- The invitee's address: the token's e-mail only when the account has
-- confirmed it, so signing up as (or switching to) an invited address opens
-- nothing until its confirmation link is followed.
CREATE OR REPLACE FUNCTION dovrane_private.my_email() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
  SELECT lower(a.email)
    FROM auth.users a
   WHERE a.id = auth.uid()
     AND a.email_confirmed_at IS NOT NULL
     AND lower(a.email) = lower(nullif(auth.jwt() ->> 'email', ''))
$$;

CREATE OR REPLACE FUNCTION dovrane.dovrane_add_property_member(p_property_id uuid, p_user_id uuid, p_role text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
DECLARE
  caller uuid := dovrane_private.require_caller();
  invite_id uuid;
BEGIN
  IF p_user_id IS DISTINCT FROM caller THEN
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
     AND i.invited_email = dovrane_private.my_email()
   ORDER BY i.status = 'accepted' DESC, i.created_at DESC
   LIMIT 1;
  IF invite_id IS NULL THEN
    RAISE EXCEPTION 'no invitation to this property in that role for a confirmed address'
      USING ERRCODE = '42501';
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

REVOKE ALL ON FUNCTION dovrane.dovrane_user_names(uuid[]), dovrane.lookup_referral_code(text),
  dovrane_private.qualify_referral() FROM PUBLIC, anon, authenticated;
GRANT EXECUTE ON FUNCTION dovrane.dovrane_user_names(uuid[]) TO authenticated, service_role;
GRANT EXECUTE ON FUNCTION dovrane.lookup_referral_code(text) TO anon, authenticated, service_role;
