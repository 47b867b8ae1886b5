-- The `dovrane` schema: every table the interface reads or writes, with the
-- keys, defaults and references its operations rely on. Row-level security
-- and grants follow in V004; procedures in V005.
--
-- Conventions: ids are uuid; user ids reference dovrane.users(uid), which
-- itself references auth.users(id), so deleting an account removes the
-- user's own rows. Money is whole pence in bigint. An organisation's rows
-- keep living (with org_id cleared) when the organisation is deleted.

CREATE SCHEMA dovrane;
-- Helpers and bookkeeping that the API must never expose as endpoints.
CREATE SCHEMA dovrane_private;

GRANT USAGE ON SCHEMA dovrane TO anon, authenticated, service_role;
GRANT USAGE ON SCHEMA dovrane_private TO authenticated, service_role;

CREATE FUNCTION dovrane_private.set_updated_at() RETURNS trigger
LANGUAGE plpgsql
SET search_path = ''
AS $$
BEGIN
  NEW.updated_at := now();
  RETURN NEW;
END
$$;

-- ---------------------------------------------------------------- accounts

CREATE TABLE dovrane.users (
  uid uuid PRIMARY KEY REFERENCES auth.users (id) ON DELETE CASCADE,
  email text,
  display_name text,
  role text CHECK (role IN ('tradesman', 'landlord', 'pm')),
  country text CHECK (country IN ('GB', 'IE', 'AU', 'US')),
  company text,
  phone text,
  org_id uuid,
  trades text[],
  engineer_profile jsonb CHECK (engineer_profile IS NULL OR jsonb_typeof(engineer_profile) = 'object'),
  is_admin boolean NOT NULL DEFAULT false,
  calendar_token text UNIQUE,
  referred_by uuid REFERENCES dovrane.users (uid) ON DELETE SET NULL,
  last_login_at timestamptz,
  created_at timestamptz NOT NULL DEFAULT now(),
  CONSTRAINT users_not_self_referred CHECK (referred_by <> uid)
);
CREATE INDEX users_created_at_idx ON dovrane.users (created_at DESC);
CREATE INDEX users_org_id_idx ON dovrane.users (org_id);
CREATE INDEX users_referred_by_idx ON dovrane.users (referred_by);

CREATE TABLE dovrane.organisations (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  name text NOT NULL CHECK (btrim(name) <> ''),
  logo_url text,
  logo_path text,
  phone text,
  email text,
  website text,
  address text,
  created_by_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  member_uids uuid[] NOT NULL DEFAULT '{}',
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX organisations_created_at_idx ON dovrane.organisations (created_at DESC);
CREATE INDEX organisations_created_by_uid_idx ON dovrane.organisations (created_by_uid);
CREATE INDEX organisations_member_uids_idx ON dovrane.organisations USING gin (member_uids);

ALTER TABLE dovrane.users
  ADD CONSTRAINT users_org_id_fkey FOREIGN KEY (org_id) REFERENCES dovrane.organisations (id) ON DELETE SET NULL;

-- A profile's organisation is one the user really belongs to: org_id alone
-- never grants access, but screens trust it to pick the organisation's rows.
CREATE FUNCTION dovrane_private.users_guard() RETURNS trigger
LANGUAGE plpgsql
SET search_path = ''
AS $$
BEGIN
  IF TG_OP = 'UPDATE' AND NEW.uid IS DISTINCT FROM OLD.uid THEN
    RAISE EXCEPTION 'a profile''s uid cannot change' USING ERRCODE = '42501';
  END IF;
  IF NEW.org_id IS NOT NULL
     AND (TG_OP = 'INSERT' OR NEW.org_id IS DISTINCT FROM OLD.org_id)
     AND NOT EXISTS (SELECT 1 FROM dovrane.organisations o
                      WHERE o.id = NEW.org_id AND NEW.uid = ANY (o.member_uids)) THEN
    RAISE EXCEPTION 'user % is not a member of organisation %', NEW.uid, NEW.org_id
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END
$$;
CREATE TRIGGER users_guard BEFORE INSERT OR UPDATE ON dovrane.users
  FOR EACH ROW EXECUTE FUNCTION dovrane_private.users_guard();

-- ----------------------------------------------------- clients and properties

CREATE TABLE dovrane.clients (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  created_by_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  name text NOT NULL,
  contact_name text,
  email text,
  phone text,
  address_line1 text,
  address_line2 text,
  city text,
  county text,
  postcode text,
  notes text,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX clients_created_by_uid_name_idx ON dovrane.clients (created_by_uid, name);
CREATE INDEX clients_org_id_name_idx ON dovrane.clients (org_id, name);

CREATE TABLE dovrane.client_activity_log (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  client_id uuid NOT NULL REFERENCES dovrane.clients (id) ON DELETE CASCADE,
  user_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  activity_type text NOT NULL,
  description text NOT NULL,
  metadata jsonb,
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX client_activity_log_client_id_created_at_idx ON dovrane.client_activity_log (client_id, created_at DESC);
CREATE INDEX client_activity_log_user_uid_idx ON dovrane.client_activity_log (user_uid);
CREATE INDEX client_activity_log_org_id_idx ON dovrane.client_activity_log (org_id);

CREATE TABLE dovrane.properties (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  address text NOT NULL,
  postcode text,
  property_type text CHECK (property_type IN ('house', 'flat', 'bungalow', 'hmo', 'commercial', 'other')),
  owner_name text,
  owner_email text,
  notes text,
  owner_id uuid REFERENCES dovrane.users (uid) ON DELETE SET NULL,
  client_id uuid REFERENCES dovrane.clients (id) ON DELETE SET NULL,
  -- The first element is the user who added the property.
  member_uids uuid[] NOT NULL DEFAULT '{}',
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX properties_member_uids_idx ON dovrane.properties USING gin (member_uids);
CREATE INDEX properties_org_id_created_at_idx ON dovrane.properties (org_id, created_at DESC);
CREATE INDEX properties_owner_id_address_idx ON dovrane.properties (owner_id, address);
CREATE INDEX properties_created_at_idx ON dovrane.properties (created_at DESC);
CREATE INDEX properties_address_idx ON dovrane.properties (address);
CREATE INDEX properties_client_id_idx ON dovrane.properties (client_id);

CREATE TABLE dovrane.property_invites (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  property_id uuid NOT NULL REFERENCES dovrane.properties (id) ON DELETE CASCADE,
  property_address text,
  invited_by_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  invited_by_name text,
  invited_email text NOT NULL CHECK (invited_email = lower(invited_email) AND invited_email <> ''),
  role text NOT NULL CHECK (role IN ('owner', 'tradesman')),
  status text NOT NULL DEFAULT 'pending' CHECK (status IN ('pending', 'accepted', 'declined')),
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX property_invites_invited_email_status_idx ON dovrane.property_invites (invited_email, status);
CREATE INDEX property_invites_property_inviter_idx ON dovrane.property_invites (property_id, invited_by_uid, created_at DESC);
CREATE INDEX property_invites_invited_by_uid_idx ON dovrane.property_invites (invited_by_uid);

-- ------------------------------------------------------------------- work

CREATE TABLE dovrane.jobs (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  created_by_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  -- Deleting a client that jobs still point to is refused (23503).
  client_id uuid NOT NULL REFERENCES dovrane.clients (id),
  property_id uuid REFERENCES dovrane.properties (id) ON DELETE SET NULL,
  job_number text NOT NULL,
  title text NOT NULL,
  description text,
  status text NOT NULL DEFAULT 'draft'
    CHECK (status IN ('draft', 'scheduled', 'in_progress', 'completed', 'cancelled')),
  assigned_to_uid uuid REFERENCES dovrane.users (uid) ON DELETE SET NULL,
  scheduled_date date,
  completed_date date,
  notes text,
  default_cert_type text,
  recurrence_rule text CHECK (recurrence_rule IN ('MONTHLY', 'QUARTERLY', 'ANNUALLY')),
  recurrence_end_date date,
  parent_job_id uuid REFERENCES dovrane.jobs (id) ON DELETE SET NULL,
  custom_status_id uuid,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX jobs_created_by_uid_created_at_idx ON dovrane.jobs (created_by_uid, created_at DESC);
CREATE INDEX jobs_org_id_created_at_idx ON dovrane.jobs (org_id, created_at DESC);
CREATE INDEX jobs_client_id_created_at_idx ON dovrane.jobs (client_id, created_at DESC);
CREATE INDEX jobs_property_id_idx ON dovrane.jobs (property_id);
CREATE INDEX jobs_assigned_to_uid_idx ON dovrane.jobs (assigned_to_uid);
CREATE INDEX jobs_parent_job_id_idx ON dovrane.jobs (parent_job_id);

CREATE TABLE dovrane.job_tasks (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  job_id uuid NOT NULL REFERENCES dovrane.jobs (id) ON DELETE CASCADE,
  description text NOT NULL,
  completed boolean NOT NULL DEFAULT false,
  completed_at timestamptz,
  sort_order integer NOT NULL DEFAULT 0,
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX job_tasks_job_id_order_idx ON dovrane.job_tasks (job_id, sort_order, created_at);

CREATE TABLE dovrane.job_photos (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  job_id uuid NOT NULL REFERENCES dovrane.jobs (id) ON DELETE CASCADE,
  storage_path text NOT NULL,
  file_name text,
  caption text,
  created_by_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX job_photos_job_id_created_at_idx ON dovrane.job_photos (job_id, created_at);
CREATE INDEX job_photos_created_by_uid_idx ON dovrane.job_photos (created_by_uid);

CREATE TABLE dovrane.certificates (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  type_code text NOT NULL,
  type_name text NOT NULL,
  country text NOT NULL DEFAULT 'GB' CHECK (country IN ('GB', 'IE', 'AU', 'US')),
  -- A property's certificates go with it.
  property_id uuid NOT NULL REFERENCES dovrane.properties (id) ON DELETE CASCADE,
  job_id uuid REFERENCES dovrane.jobs (id) ON DELETE SET NULL,
  issued_by_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  issued_by_name text NOT NULL,
  issue_date date NOT NULL,
  expiry_date date,
  pdf_url text,
  file_name text,
  notes text,
  form_data jsonb,
  photos jsonb NOT NULL DEFAULT '[]' CHECK (jsonb_typeof(photos) = 'array'),
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  customer_reminder boolean NOT NULL DEFAULT false,
  superseded_by uuid REFERENCES dovrane.certificates (id) ON DELETE SET NULL,
  is_superseded boolean NOT NULL DEFAULT false,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX certificates_issued_by_uid_created_at_idx ON dovrane.certificates (issued_by_uid, created_at DESC);
CREATE INDEX certificates_org_id_created_at_idx ON dovrane.certificates (org_id, created_at DESC);
CREATE INDEX certificates_property_id_issue_date_idx ON dovrane.certificates (property_id, issue_date DESC);
CREATE INDEX certificates_property_type_issue_date_idx ON dovrane.certificates (property_id, type_code, issue_date DESC);
CREATE INDEX certificates_job_id_created_at_idx ON dovrane.certificates (job_id, created_at DESC);
CREATE INDEX certificates_superseded_by_idx ON dovrane.certificates (superseded_by);
CREATE INDEX certificates_created_at_idx ON dovrane.certificates (created_at DESC);
CREATE INDEX certificates_pdf_url_idx ON dovrane.certificates (pdf_url);
CREATE INDEX certificates_photos_idx ON dovrane.certificates USING gin (photos jsonb_path_ops);

CREATE TABLE dovrane.share_links (
  -- The link's token: 24 random bytes as lower-case hexadecimal.
  id text PRIMARY KEY CHECK (id ~ '^[0-9a-f]{48}$'),
  certificate_id uuid NOT NULL REFERENCES dovrane.certificates (id) ON DELETE CASCADE,
  created_by_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  expires_at timestamptz NOT NULL,
  access_count integer NOT NULL DEFAULT 0 CHECK (access_count >= 0),
  active boolean NOT NULL DEFAULT true,
  certificate jsonb NOT NULL CHECK (jsonb_typeof(certificate) = 'object'),
  property_address text,
  property_postcode text,
  organisation jsonb CHECK (organisation IS NULL OR jsonb_typeof(organisation) = 'object'),
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX share_links_created_by_uid_idx ON dovrane.share_links (created_by_uid);
CREATE INDEX share_links_certificate_id_idx ON dovrane.share_links (certificate_id);

-- --------------------------------------------------------- quotes, invoices

CREATE TABLE dovrane.quote_templates (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  name text NOT NULL,
  items jsonb NOT NULL DEFAULT '[]' CHECK (jsonb_typeof(items) = 'array'),
  notes text,
  terms text,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX quote_templates_user_uid_idx ON dovrane.quote_templates (user_uid);
CREATE INDEX quote_templates_org_id_idx ON dovrane.quote_templates (org_id);
CREATE INDEX quote_templates_name_idx ON dovrane.quote_templates (name);

CREATE TABLE dovrane.invoice_templates (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  name text NOT NULL,
  items jsonb NOT NULL DEFAULT '[]' CHECK (jsonb_typeof(items) = 'array'),
  payment_terms text,
  notes text,
  terms text,
  due_days integer NOT NULL DEFAULT 30 CHECK (due_days >= 0),
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX invoice_templates_user_uid_idx ON dovrane.invoice_templates (user_uid);
CREATE INDEX invoice_templates_org_id_idx ON dovrane.invoice_templates (org_id);
CREATE INDEX invoice_templates_name_idx ON dovrane.invoice_templates (name);

CREATE TABLE dovrane.job_templates (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  name text NOT NULL,
  title text NOT NULL,
  description text,
  default_cert_type text,
  default_quote_template_id uuid REFERENCES dovrane.quote_templates (id) ON DELETE SET NULL,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX job_templates_user_uid_idx ON dovrane.job_templates (user_uid);
CREATE INDEX job_templates_org_id_idx ON dovrane.job_templates (org_id);
CREATE INDEX job_templates_name_idx ON dovrane.job_templates (name);
CREATE INDEX job_templates_default_quote_template_id_idx ON dovrane.job_templates (default_quote_template_id);

CREATE TABLE dovrane.quotes (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  created_by_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  job_id uuid REFERENCES dovrane.jobs (id) ON DELETE SET NULL,
  client_id uuid NOT NULL REFERENCES dovrane.clients (id),
  quote_number text NOT NULL,
  status text NOT NULL DEFAULT 'draft' CHECK (status IN ('draft', 'sent', 'accepted', 'rejected', 'expired')),
  valid_until date,
  subtotal bigint NOT NULL DEFAULT 0 CHECK (subtotal >= 0),
  vat_amount bigint NOT NULL DEFAULT 0 CHECK (vat_amount >= 0),
  total bigint NOT NULL DEFAULT 0 CHECK (total >= 0),
  notes text,
  terms text,
  pdf_url text,
  sent_at timestamptz,
  accepted_at timestamptz,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX quotes_job_id_created_at_idx ON dovrane.quotes (job_id, created_at DESC);
CREATE INDEX quotes_created_by_uid_created_at_idx ON dovrane.quotes (created_by_uid, created_at DESC);
CREATE INDEX quotes_org_id_created_at_idx ON dovrane.quotes (org_id, created_at DESC);
CREATE INDEX quotes_client_id_created_at_idx ON dovrane.quotes (client_id, created_at DESC);

CREATE TABLE dovrane.quote_items (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  quote_id uuid NOT NULL REFERENCES dovrane.quotes (id) ON DELETE CASCADE,
  description text NOT NULL DEFAULT '',
  quantity numeric NOT NULL CHECK (quantity >= 0),
  unit_price bigint NOT NULL CHECK (unit_price >= 0),
  vat_rate numeric NOT NULL DEFAULT 0 CHECK (vat_rate BETWEEN 0 AND 100),
  line_total bigint NOT NULL CHECK (line_total >= 0),
  sort_order integer NOT NULL DEFAULT 0
);
CREATE INDEX quote_items_quote_id_sort_order_idx ON dovrane.quote_items (quote_id, sort_order);

CREATE TABLE dovrane.invoices (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  created_by_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  job_id uuid REFERENCES dovrane.jobs (id) ON DELETE SET NULL,
  client_id uuid NOT NULL REFERENCES dovrane.clients (id),
  quote_id uuid REFERENCES dovrane.quotes (id) ON DELETE SET NULL,
  invoice_number text NOT NULL,
  status text NOT NULL DEFAULT 'draft'
    CHECK (status IN ('draft', 'sent', 'paid', 'partially_paid', 'overdue', 'cancelled', 'void')),
  issue_date date NOT NULL,
  due_date date NOT NULL,
  payment_terms text,
  subtotal bigint NOT NULL DEFAULT 0 CHECK (subtotal >= 0),
  vat_amount bigint NOT NULL DEFAULT 0 CHECK (vat_amount >= 0),
  total bigint NOT NULL DEFAULT 0 CHECK (total >= 0),
  amount_paid bigint NOT NULL DEFAULT 0 CHECK (amount_paid >= 0),
  notes text,
  terms text,
  pdf_url text,
  sent_at timestamptz,
  paid_at timestamptz,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX invoices_created_by_uid_created_at_idx ON dovrane.invoices (created_by_uid, created_at DESC);
CREATE INDEX invoices_org_id_created_at_idx ON dovrane.invoices (org_id, created_at DESC);
CREATE INDEX invoices_job_id_created_at_idx ON dovrane.invoices (job_id, created_at DESC);
CREATE INDEX invoices_client_id_created_at_idx ON dovrane.invoices (client_id, created_at DESC);
CREATE INDEX invoices_quote_id_created_at_idx ON dovrane.invoices (quote_id, created_at DESC);

CREATE TABLE dovrane.invoice_items (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  invoice_id uuid NOT NULL REFERENCES dovrane.invoices (id) ON DELETE CASCADE,
  description text NOT NULL DEFAULT '',
  quantity numeric NOT NULL CHECK (quantity >= 0),
  unit_price bigint NOT NULL CHECK (unit_price >= 0),
  vat_rate numeric NOT NULL DEFAULT 0 CHECK (vat_rate BETWEEN 0 AND 100),
  line_total bigint NOT NULL CHECK (line_total >= 0),
  sort_order integer NOT NULL DEFAULT 0
);
CREATE INDEX invoice_items_invoice_id_sort_order_idx ON dovrane.invoice_items (invoice_id, sort_order);

-- Per user or organisation and per kind of document, the last number issued.
CREATE TABLE dovrane_private.document_counters (
  scope text NOT NULL CHECK (scope IN ('user', 'org')),
  scope_id uuid NOT NULL,
  kind text NOT NULL CHECK (kind IN ('job', 'quote', 'invoice')),
  last_value bigint NOT NULL CHECK (last_value > 0),
  PRIMARY KEY (scope, scope_id, kind)
);

-- ------------------------------------------------- team, messages, referrals

CREATE TABLE dovrane.notifications (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_id uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  type text NOT NULL,
  title text NOT NULL,
  body text,
  link text,
  read boolean NOT NULL DEFAULT false,
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX notifications_user_id_created_at_idx ON dovrane.notifications (user_id, created_at DESC);
CREATE INDEX notifications_user_id_unread_idx ON dovrane.notifications (user_id) WHERE NOT read;

CREATE TABLE dovrane.org_join_requests (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  org_id uuid NOT NULL REFERENCES dovrane.organisations (id) ON DELETE CASCADE,
  user_id uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  user_name text,
  user_email text,
  status text NOT NULL DEFAULT 'pending' CHECK (status IN ('pending', 'approved', 'rejected')),
  created_at timestamptz NOT NULL DEFAULT now(),
  responded_at timestamptz
);
CREATE INDEX org_join_requests_org_status_created_at_idx ON dovrane.org_join_requests (org_id, status, created_at DESC);
CREATE INDEX org_join_requests_user_id_idx ON dovrane.org_join_requests (user_id);

CREATE TABLE dovrane.referral_codes (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_id uuid NOT NULL UNIQUE REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  code text NOT NULL UNIQUE,
  created_at timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE dovrane.referrals (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  referrer_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  -- A user is referred at most once.
  referred_uid uuid NOT NULL UNIQUE REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  referral_code text NOT NULL,
  status text NOT NULL DEFAULT 'pending' CHECK (status IN ('pending', 'qualified', 'rewarded', 'rejected')),
  qualified_at timestamptz,
  rewarded_at timestamptz,
  reward_amount bigint CHECK (reward_amount >= 0),
  reward_currency text,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now(),
  CONSTRAINT referrals_not_self CHECK (referrer_uid <> referred_uid)
);
CREATE INDEX referrals_referrer_uid_created_at_idx ON dovrane.referrals (referrer_uid, created_at DESC);
CREATE INDEX referrals_created_at_idx ON dovrane.referrals (created_at DESC);

CREATE TABLE dovrane.feedback (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_id uuid REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  user_email text,
  user_name text,
  page_url text,
  category text NOT NULL DEFAULT 'general' CHECK (category IN ('bug', 'feature', 'general', 'complaint')),
  message text NOT NULL,
  rating integer CHECK (rating BETWEEN 1 AND 5),
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX feedback_user_id_idx ON dovrane.feedback (user_id);

CREATE TABLE dovrane.form_drafts (
  user_id uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  form_type text NOT NULL,
  form_data jsonb NOT NULL DEFAULT '{}',
  updated_at timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (user_id, form_type)
);

CREATE TABLE dovrane.reminder_preferences (
  user_id uuid PRIMARY KEY REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  -- Without a row, or with digest_enabled null, both switches read as on.
  enabled boolean NOT NULL DEFAULT true,
  digest_enabled boolean DEFAULT true,
  updated_at timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE dovrane.newsletter_subscribers (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  email text NOT NULL CHECK (email LIKE '%_@_%'),
  consent_given boolean NOT NULL CHECK (consent_given),
  consent_text text NOT NULL,
  consent_timestamp timestamptz NOT NULL,
  created_at timestamptz NOT NULL DEFAULT now()
);
-- A second subscription of the same address fails with 23505.
CREATE UNIQUE INDEX newsletter_subscribers_email_key ON dovrane.newsletter_subscribers (lower(btrim(email)));

-- ------------------------------------------------ payment and accounting links
-- Written only by the backend's functions (service_role); users read them.

CREATE TABLE dovrane.qb_connections (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  realm_id text NOT NULL,
  company_name text,
  is_sandbox boolean NOT NULL DEFAULT false,
  connected_at timestamptz NOT NULL DEFAULT now(),
  disconnected_at timestamptz,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX qb_connections_user_uid_live_idx ON dovrane.qb_connections (user_uid) WHERE disconnected_at IS NULL;
CREATE INDEX qb_connections_org_id_live_idx ON dovrane.qb_connections (org_id) WHERE disconnected_at IS NULL;
CREATE INDEX qb_connections_user_uid_idx ON dovrane.qb_connections (user_uid);
CREATE INDEX qb_connections_org_id_idx ON dovrane.qb_connections (org_id);

CREATE TABLE dovrane.xero_connections (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  tenant_id text NOT NULL,
  company_name text,
  connected_at timestamptz NOT NULL DEFAULT now(),
  disconnected_at timestamptz,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX xero_connections_user_uid_live_idx ON dovrane.xero_connections (user_uid) WHERE disconnected_at IS NULL;
CREATE INDEX xero_connections_org_id_live_idx ON dovrane.xero_connections (org_id) WHERE disconnected_at IS NULL;
CREATE INDEX xero_connections_user_uid_idx ON dovrane.xero_connections (user_uid);
CREATE INDEX xero_connections_org_id_idx ON dovrane.xero_connections (org_id);

CREATE TABLE dovrane.stripe_connections (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_uid uuid NOT NULL REFERENCES dovrane.users (uid) ON DELETE CASCADE,
  org_id uuid REFERENCES dovrane.organisations (id) ON DELETE SET NULL,
  stripe_account_id text NOT NULL,
  account_name text,
  charges_enabled boolean NOT NULL DEFAULT false,
  connected_at timestamptz NOT NULL DEFAULT now(),
  disconnected_at timestamptz,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX stripe_connections_user_uid_live_idx ON dovrane.stripe_connections (user_uid) WHERE disconnected_at IS NULL;
CREATE INDEX stripe_connections_org_id_live_idx ON dovrane.stripe_connections (org_id) WHERE disconnected_at IS NULL;
CREATE INDEX stripe_connections_user_uid_idx ON dovrane.stripe_connections (user_uid);
CREATE INDEX stripe_connections_org_id_idx ON dovrane.stripe_connections (org_id);

CREATE TABLE dovrane.qb_invoice_sync (
  connection_id uuid NOT NULL REFERENCES dovrane.qb_connections (id) ON DELETE CASCADE,
  invoice_id uuid NOT NULL REFERENCES dovrane.invoices (id) ON DELETE CASCADE,
  qb_invoice_id text,
  qb_doc_number text,
  sync_status text NOT NULL DEFAULT 'pending' CHECK (sync_status IN ('pending', 'synced', 'failed', 'payment_updated')),
  last_synced_at timestamptz,
  last_error text,
  qb_balance numeric,
  qb_total_paid numeric,
  payment_checked_at timestamptz,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (connection_id, invoice_id)
);
CREATE INDEX qb_invoice_sync_invoice_id_idx ON dovrane.qb_invoice_sync (invoice_id);

CREATE TABLE dovrane.xero_invoice_sync (
  connection_id uuid NOT NULL REFERENCES dovrane.xero_connections (id) ON DELETE CASCADE,
  invoice_id uuid NOT NULL REFERENCES dovrane.invoices (id) ON DELETE CASCADE,
  xero_invoice_id text,
  xero_invoice_number text,
  sync_status text NOT NULL DEFAULT 'pending' CHECK (sync_status IN ('pending', 'synced', 'failed', 'payment_updated')),
  last_synced_at timestamptz,
  last_error text,
  xero_amount_due numeric,
  xero_amount_paid numeric,
  payment_checked_at timestamptz,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (connection_id, invoice_id)
);
CREATE INDEX xero_invoice_sync_invoice_id_idx ON dovrane.xero_invoice_sync (invoice_id);

-- ------------------------------------------------------------------ triggers

DO $$
DECLARE
  t text;
BEGIN
  FOREACH t IN ARRAY ARRAY[
    'organisations', 'clients', 'properties', 'jobs', 'certificates',
    'quote_templates', 'invoice_templates', 'job_templates', 'quotes', 'invoices',
    'referrals', 'form_drafts', 'reminder_preferences',
    'qb_connections', 'xero_connections', 'stripe_connections',
    'qb_invoice_sync', 'xero_invoice_sync'
  ] LOOP
    EXECUTE format(
      'CREATE TRIGGER set_updated_at BEFORE UPDATE ON dovrane.%I FOR EACH ROW EXECUTE FUNCTION dovrane_private.set_updated_at()',
      t);
  END LOOP;
END
$$;

-- A deleted account leaves no stale uid in the member lists. BEFORE, so
-- the lists are cleaned while the rows they reference still exist.
CREATE FUNCTION dovrane_private.forget_deleted_user() RETURNS trigger
LANGUAGE plpgsql
SET search_path = ''
AS $$
BEGIN
  UPDATE dovrane.organisations SET member_uids = array_remove(member_uids, OLD.uid)
   WHERE OLD.uid = ANY (member_uids);
  UPDATE dovrane.properties SET member_uids = array_remove(member_uids, OLD.uid)
   WHERE OLD.uid = ANY (member_uids);
  RETURN OLD;
END
$$;
CREATE TRIGGER users_forget_memberships BEFORE DELETE ON dovrane.users
  FOR EACH ROW EXECUTE FUNCTION dovrane_private.forget_deleted_user();

REVOKE ALL ON FUNCTION dovrane_private.set_updated_at(), dovrane_private.users_guard(),
  dovrane_private.forget_deleted_user() FROM PUBLIC;
