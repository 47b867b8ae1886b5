-- The role that SECURITY DEFINER procedures run as. Until now they ran as the
-- migrations' owner (a superuser locally), so a mistake in any one of them
-- could reach every table. dovrane_definer cannot log in and holds only the
-- table and column rights the procedures use; a later migration hands it the
-- procedures.
--
-- Row-level security applies to it like to any role that does not own the
-- tables. Rather than BYPASSRLS (which needs a superuser to grant on
-- PostgreSQL 15), each table it works on has one permissive policy for it:
-- its grants, not the rows, are what limit it, and every procedure checks
-- its caller itself. The restrictive rules for API callers name
-- `authenticated`, so they never apply to it.

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'dovrane_definer') THEN
    CREATE ROLE dovrane_definer NOLOGIN NOINHERIT;
  END IF;
  -- Whoever runs the migrations must be able to hand procedures to the role
  -- and replace them later.
  EXECUTE format('GRANT dovrane_definer TO %I', current_user);
END
$$;

GRANT USAGE ON SCHEMA dovrane, dovrane_private, auth TO dovrane_definer;
GRANT EXECUTE ON FUNCTION auth.uid(), auth.jwt() TO dovrane_definer;

-- accounts and organisations
GRANT SELECT ON dovrane.users TO dovrane_definer;
GRANT UPDATE (org_id) ON dovrane.users TO dovrane_definer;
GRANT SELECT ON dovrane.organisations TO dovrane_definer;
GRANT UPDATE (member_uids) ON dovrane.organisations TO dovrane_definer;
GRANT SELECT ON dovrane.org_join_requests TO dovrane_definer;
GRANT UPDATE (status, responded_at) ON dovrane.org_join_requests TO dovrane_definer;
GRANT INSERT (user_id, type, title, body, link) ON dovrane.notifications TO dovrane_definer;

-- properties and their invitations
GRANT SELECT ON dovrane.properties TO dovrane_definer;
GRANT UPDATE (member_uids, owner_id) ON dovrane.properties TO dovrane_definer;
GRANT SELECT ON dovrane.property_invites TO dovrane_definer;
GRANT UPDATE (status) ON dovrane.property_invites TO dovrane_definer;

-- public pages: share links, quotes, certificates' files
GRANT SELECT ON dovrane.certificates TO dovrane_definer;
GRANT SELECT ON dovrane.share_links TO dovrane_definer;
GRANT UPDATE (access_count) ON dovrane.share_links TO dovrane_definer;
GRANT SELECT ON dovrane.quotes, dovrane.quote_items TO dovrane_definer;
GRANT UPDATE (status, accepted_at) ON dovrane.quotes TO dovrane_definer;

-- referrals
GRANT SELECT ON dovrane.referral_codes TO dovrane_definer;
GRANT SELECT ON dovrane.referrals TO dovrane_definer;
GRANT UPDATE (status, qualified_at) ON dovrane.referrals TO dovrane_definer;

-- document numbers
GRANT SELECT, INSERT ON dovrane_private.document_counters TO dovrane_definer;
GRANT UPDATE (last_value) ON dovrane_private.document_counters TO dovrane_definer;

-- deleting an account (administrators): documents first, then the profile
-- and the account; the rest follows through the foreign keys.
GRANT DELETE ON dovrane.invoices, dovrane.quotes, dovrane.jobs, dovrane.users TO dovrane_definer;
GRANT SELECT (id, created_by_uid) ON dovrane.invoices, dovrane.jobs TO dovrane_definer;

-- the auth schema: verified addresses, account age, second factors
GRANT SELECT (id, email, email_confirmed_at, created_at), DELETE ON auth.users TO dovrane_definer;
GRANT SELECT (id, user_id, status), DELETE ON auth.mfa_factors TO dovrane_definer;

DO $$
DECLARE
  t text;
BEGIN
  FOREACH t IN ARRAY ARRAY[
    'users', 'organisations', 'org_join_requests', 'notifications', 'properties', 'property_invites',
    'certificates', 'share_links', 'quotes', 'quote_items', 'referral_codes', 'referrals',
    'invoices', 'jobs'
  ] LOOP
    EXECUTE format(
      'CREATE POLICY definer_all ON dovrane.%I FOR ALL TO dovrane_definer USING (true) WITH CHECK (true)', t);
  END LOOP;
END
$$;
