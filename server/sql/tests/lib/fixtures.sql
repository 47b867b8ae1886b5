-- Shared world for the database tests, loaded inside each test's transaction
-- (so it disappears with the final ROLLBACK), and the helpers that act as a
-- given user.
--
-- Actors:
--   owner      tradesman, created organisation A, issued the certificate, owns most rows
--   member     tradesman in organisation A
--   outsider   tradesman who created organisation B
--   stranger   landlord with no organisation; referred by owner; asked to join A
--   invitee    landlord with a pending invitation to the property
--   admin      administrator signed in with the second factor (aal2)
--   admin_aal1 the same administrator with a password-only session
--   anon       no session
-- Placeholders {name} in statements given to the helpers are replaced by the
-- quoted id of that actor or object (see tst.ids).

CREATE SCHEMA tst;

CREATE TABLE tst.ids (name text PRIMARY KEY, id text NOT NULL);
CREATE TABLE tst.actors (name text PRIMARY KEY, uid uuid NOT NULL, email text NOT NULL, aal text NOT NULL);

INSERT INTO tst.actors VALUES
  ('owner',      '10000000-0000-4000-8000-000000000001', 'owner@example.test',    'aal1'),
  ('member',     '10000000-0000-4000-8000-000000000002', 'member@example.test',   'aal1'),
  ('outsider',   '10000000-0000-4000-8000-000000000003', 'outsider@example.test', 'aal1'),
  ('stranger',   '10000000-0000-4000-8000-000000000004', 'stranger@example.test', 'aal1'),
  ('invitee',    '10000000-0000-4000-8000-000000000005', 'invitee@example.test',  'aal1'),
  ('admin',      '10000000-0000-4000-8000-000000000006', 'admin@example.test',    'aal2'),
  ('admin_aal1', '10000000-0000-4000-8000-000000000006', 'admin@example.test',    'aal1');

INSERT INTO tst.ids (name, id) SELECT name, uid::text FROM tst.actors;
INSERT INTO tst.ids (name, id) VALUES
  ('org_a',            '20000000-0000-4000-8000-00000000000a'),
  ('org_b',            '20000000-0000-4000-8000-00000000000b'),
  ('client',           '30000000-0000-4000-8000-000000000001'),
  ('client_spare',     '30000000-0000-4000-8000-000000000002'),
  ('activity',         '30000000-0000-4000-8000-000000000003'),
  ('property',         '40000000-0000-4000-8000-000000000001'),
  ('invite',           '40000000-0000-4000-8000-000000000002'),
  ('job',              '50000000-0000-4000-8000-000000000001'),
  ('task',             '50000000-0000-4000-8000-000000000002'),
  ('job_photo',        '50000000-0000-4000-8000-000000000003'),
  ('job_template',     '50000000-0000-4000-8000-000000000004'),
  ('cert',             '60000000-0000-4000-8000-000000000001'),
  ('share',            'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1'),
  ('share_expired',    'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa2'),
  ('share_inactive',   'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa3'),
  ('quote_template',   '70000000-0000-4000-8000-000000000001'),
  ('invoice_template', '70000000-0000-4000-8000-000000000002'),
  ('quote_draft',      '70000000-0000-4000-8000-000000000003'),
  ('quote_sent',       '70000000-0000-4000-8000-000000000004'),
  ('qitem_draft',      '70000000-0000-4000-8000-000000000005'),
  ('qitem_sent',       '70000000-0000-4000-8000-000000000006'),
  ('invoice',          '70000000-0000-4000-8000-000000000007'),
  ('iitem',            '70000000-0000-4000-8000-000000000008'),
  ('notification',     '80000000-0000-4000-8000-000000000001'),
  ('join_request',     '80000000-0000-4000-8000-000000000002'),
  ('referral',         '80000000-0000-4000-8000-000000000003'),
  ('feedback',         '80000000-0000-4000-8000-000000000004'),
  ('newsletter',       '80000000-0000-4000-8000-000000000005'),
  ('qb_conn',          '90000000-0000-4000-8000-000000000001'),
  ('xero_conn',        '90000000-0000-4000-8000-000000000002'),
  ('stripe_conn',      '90000000-0000-4000-8000-000000000003');
INSERT INTO tst.ids (name, id) VALUES
  ('cert_pdf',   'certificates/10000000-0000-4000-8000-000000000001/1000_c.pdf'),
  ('cert_photo', 'certificates/10000000-0000-4000-8000-000000000001/photos/60000000-0000-4000-8000-000000000001/2000_p.jpg'),
  ('job_file',   'jobs/50000000-0000-4000-8000-000000000001/3000_j.jpg'),
  ('logo_file',  'organisations/20000000-0000-4000-8000-00000000000a/logo/4000_l.png');

CREATE FUNCTION tst.id(p_name text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT id FROM tst.ids WHERE name = p_name $$;

CREATE FUNCTION tst.uid(p_name text) RETURNS uuid
LANGUAGE sql STABLE AS $$ SELECT uid FROM tst.actors WHERE name = p_name $$;

CREATE FUNCTION tst.expand(p_sql text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT name, id FROM tst.ids ORDER BY length(name) DESC LOOP
    p_sql := replace(p_sql, '{' || r.name || '}', quote_literal(r.id));
  END LOOP;
  IF p_sql ~ '\{[a-z_0-9]+\}' THEN
    RAISE EXCEPTION 'unknown placeholder in %', p_sql;
  END IF;
  RETURN p_sql;
END
$$;

-- Switches this transaction to the actor: the API role and the claims the
-- backend would pass for their token.
CREATE FUNCTION tst.become(p_actor text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  a tst.actors;
BEGIN
  IF p_actor = 'anon' THEN
    PERFORM set_config('request.jwt.claims', '{"role": "anon"}', true);
    SET LOCAL ROLE anon;
    RETURN;
  END IF;
  SELECT * INTO STRICT a FROM tst.actors WHERE name = p_actor;
  PERFORM set_config('request.jwt.claims',
    json_build_object('sub', a.uid, 'role', 'authenticated', 'email', a.email, 'aal', a.aal)::text, true);
  SET LOCAL ROLE authenticated;
END
$$;

-- Runs one statement as the actor and undoes it: 'ok' when it saw or changed
-- at least one row, 'denied' when it saw or changed none or was refused, else
-- the SQLSTATE of the error it raised.
CREATE FUNCTION tst.outcome(p_actor text, p_sql text) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
  stmt text := tst.expand(p_sql);
  n bigint;
  result text;
BEGIN
  BEGIN
    PERFORM tst.become(p_actor);
    EXECUTE stmt;
    GET DIAGNOSTICS n = ROW_COUNT;
    result := CASE WHEN n > 0 THEN 'ok' ELSE 'denied' END;
    RAISE EXCEPTION 'undo' USING ERRCODE = 'TS001';
  EXCEPTION
    WHEN SQLSTATE 'TS001' THEN NULL;
    WHEN insufficient_privilege THEN result := 'denied';
    WHEN OTHERS THEN result := SQLSTATE;
  END;
  RETURN result;
END
$$;

-- Runs statements as the actor and keeps their effects: 'ok', or the
-- SQLSTATE of the error (whose effects are undone).
CREATE FUNCTION tst.run_as(p_actor text, p_sql text) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
  stmt text := tst.expand(p_sql);
  result text := 'ok';
BEGIN
  BEGIN
    PERFORM tst.become(p_actor);
    EXECUTE stmt;
  EXCEPTION
    WHEN OTHERS THEN result := SQLSTATE;
  END;
  RESET ROLE;
  PERFORM set_config('request.jwt.claims', '', true);
  RETURN result;
END
$$;

-- The rows a query returns to the actor, as a JSON array.
CREATE FUNCTION tst.rows_as(p_actor text, p_sql text) RETURNS jsonb
LANGUAGE plpgsql AS $$
DECLARE
  stmt text := tst.expand(p_sql);
  result jsonb;
BEGIN
  PERFORM tst.become(p_actor);
  EXECUTE format('WITH tst_rows AS (%s) SELECT coalesce(jsonb_agg(to_jsonb(r)), ''[]'') FROM tst_rows r', stmt) INTO result;
  RESET ROLE;
  PERFORM set_config('request.jwt.claims', '', true);
  RETURN result;
END
$$;

-- ------------------------------------------------------------------- world

-- Every account has confirmed its address; tests of unconfirmed addresses clear it.
INSERT INTO auth.users (id, email, email_confirmed_at)
SELECT DISTINCT uid, email, now() FROM tst.actors;

INSERT INTO dovrane.users (uid, email, display_name, role, country, is_admin)
SELECT DISTINCT ON (uid) uid, email, initcap(name),
       CASE WHEN name IN ('stranger', 'invitee') THEN 'landlord' ELSE 'tradesman' END,
       'GB', name = 'admin'
  FROM tst.actors ORDER BY uid, name;

INSERT INTO dovrane.organisations (id, name, created_by_uid, member_uids) VALUES
  (tst.id('org_a')::uuid, 'Acme Electrical', tst.uid('owner'), ARRAY[tst.uid('owner'), tst.uid('member')]),
  (tst.id('org_b')::uuid, 'Bolt Gas', tst.uid('outsider'), ARRAY[tst.uid('outsider')]);
UPDATE dovrane.users SET org_id = tst.id('org_a')::uuid WHERE uid IN (tst.uid('owner'), tst.uid('member'));
UPDATE dovrane.users SET org_id = tst.id('org_b')::uuid WHERE uid = tst.uid('outsider');
UPDATE dovrane.users SET referred_by = tst.uid('owner') WHERE uid = tst.uid('stranger');

INSERT INTO dovrane.clients (id, org_id, created_by_uid, name) VALUES
  (tst.id('client')::uuid, tst.id('org_a')::uuid, tst.uid('owner'), 'Mrs Client'),
  (tst.id('client_spare')::uuid, tst.id('org_a')::uuid, tst.uid('owner'), 'Mr Spare');
INSERT INTO dovrane.client_activity_log (id, client_id, user_uid, org_id, activity_type, description)
VALUES (tst.id('activity')::uuid, tst.id('client')::uuid, tst.uid('owner'), tst.id('org_a')::uuid, 'note', 'Called');

INSERT INTO dovrane.properties (id, address, postcode, member_uids, org_id) VALUES
  (tst.id('property')::uuid, '1 High Street', 'SW1A 1AA', ARRAY[tst.uid('owner')], tst.id('org_a')::uuid);
INSERT INTO dovrane.property_invites (id, property_id, property_address, invited_by_uid, invited_by_name, invited_email, role)
VALUES (tst.id('invite')::uuid, tst.id('property')::uuid, '1 High Street', tst.uid('owner'), 'Owner',
        'invitee@example.test', 'owner');

INSERT INTO dovrane.jobs (id, org_id, created_by_uid, client_id, property_id, job_number, title)
VALUES (tst.id('job')::uuid, tst.id('org_a')::uuid, tst.uid('owner'), tst.id('client')::uuid,
        tst.id('property')::uuid, 'JOB-0001', 'Rewire');
INSERT INTO dovrane.job_tasks (id, job_id, description) VALUES (tst.id('task')::uuid, tst.id('job')::uuid, 'Isolate');
INSERT INTO dovrane.job_photos (id, job_id, storage_path, file_name, created_by_uid)
VALUES (tst.id('job_photo')::uuid, tst.id('job')::uuid, tst.id('job_file'), 'j.jpg', tst.uid('owner'));

INSERT INTO dovrane.certificates (id, type_code, type_name, property_id, job_id, issued_by_uid, issued_by_name,
                                  issue_date, expiry_date, pdf_url, org_id, photos)
VALUES (tst.id('cert')::uuid, 'GS-01', 'Gas Safety Record', tst.id('property')::uuid, tst.id('job')::uuid,
        tst.uid('owner'), 'Owner', current_date, current_date + 365, tst.id('cert_pdf'), tst.id('org_a')::uuid,
        jsonb_build_array(jsonb_build_object('path', tst.id('cert_photo'), 'fileName', 'p.jpg', 'createdAt', 2000)));

INSERT INTO dovrane.share_links (id, certificate_id, created_by_uid, expires_at, active, certificate, property_address)
VALUES
  (tst.id('share'), tst.id('cert')::uuid, tst.uid('owner'), now() + interval '7 days', true,
   '{"typeName": "Gas Safety Record"}', '1 High Street'),
  (tst.id('share_expired'), tst.id('cert')::uuid, tst.uid('owner'), now() - interval '1 second', true,
   '{"typeName": "Gas Safety Record"}', '1 High Street'),
  (tst.id('share_inactive'), tst.id('cert')::uuid, tst.uid('owner'), now() + interval '7 days', false,
   '{"typeName": "Gas Safety Record"}', '1 High Street');

INSERT INTO dovrane.quote_templates (id, user_uid, org_id, name) VALUES
  (tst.id('quote_template')::uuid, tst.uid('owner'), tst.id('org_a')::uuid, 'Standard quote');
INSERT INTO dovrane.invoice_templates (id, user_uid, org_id, name) VALUES
  (tst.id('invoice_template')::uuid, tst.uid('owner'), tst.id('org_a')::uuid, 'Standard invoice');
INSERT INTO dovrane.job_templates (id, user_uid, org_id, name, title) VALUES
  (tst.id('job_template')::uuid, tst.uid('owner'), tst.id('org_a')::uuid, 'Rewire', 'Full rewire');

INSERT INTO dovrane.quotes (id, org_id, created_by_uid, job_id, client_id, quote_number, status, subtotal, vat_amount, total)
VALUES
  (tst.id('quote_draft')::uuid, tst.id('org_a')::uuid, tst.uid('owner'), tst.id('job')::uuid, tst.id('client')::uuid,
   'QUO-0001', 'draft', 1000, 200, 1200),
  (tst.id('quote_sent')::uuid, tst.id('org_a')::uuid, tst.uid('owner'), tst.id('job')::uuid, tst.id('client')::uuid,
   'QUO-0002', 'sent', 999, 200, 1199);
INSERT INTO dovrane.quote_items (id, quote_id, description, quantity, unit_price, vat_rate, line_total, sort_order)
VALUES
  (tst.id('qitem_draft')::uuid, tst.id('quote_draft')::uuid, 'Labour', 1, 1000, 20, 1000, 0),
  (tst.id('qitem_sent')::uuid, tst.id('quote_sent')::uuid, 'Socket', 3, 333, 20, 999, 0);

INSERT INTO dovrane.invoices (id, org_id, created_by_uid, job_id, client_id, invoice_number, issue_date, due_date,
                              subtotal, vat_amount, total)
VALUES (tst.id('invoice')::uuid, tst.id('org_a')::uuid, tst.uid('owner'), tst.id('job')::uuid, tst.id('client')::uuid,
        'INV-0001', current_date, current_date + 30, 1000, 200, 1200);
INSERT INTO dovrane.invoice_items (id, invoice_id, description, quantity, unit_price, vat_rate, line_total)
VALUES (tst.id('iitem')::uuid, tst.id('invoice')::uuid, 'Labour', 1, 1000, 20, 1000);

INSERT INTO dovrane.notifications (id, user_id, type, title) VALUES
  (tst.id('notification')::uuid, tst.uid('owner'), 'general', 'Welcome');
INSERT INTO dovrane.org_join_requests (id, org_id, user_id, user_name, user_email) VALUES
  (tst.id('join_request')::uuid, tst.id('org_a')::uuid, tst.uid('stranger'), 'Stranger', 'stranger@example.test');
INSERT INTO dovrane.referral_codes (user_id, code) VALUES (tst.uid('owner'), 'OWNER-ABCD');
INSERT INTO dovrane.referrals (id, referrer_uid, referred_uid, referral_code) VALUES
  (tst.id('referral')::uuid, tst.uid('owner'), tst.uid('stranger'), 'OWNER-ABCD');
INSERT INTO dovrane.feedback (id, user_id, message) VALUES (tst.id('feedback')::uuid, tst.uid('owner'), 'Lovely app, thanks');
INSERT INTO dovrane.form_drafts (user_id, form_type, form_data) VALUES (tst.uid('owner'), 'GS-01', '{}');
INSERT INTO dovrane.reminder_preferences (user_id) VALUES (tst.uid('owner'));
INSERT INTO dovrane.newsletter_subscribers (id, email, consent_given, consent_text, consent_timestamp)
VALUES (tst.id('newsletter')::uuid, 'reader@example.test', true, 'I agree', now());

INSERT INTO dovrane.qb_connections (id, user_uid, org_id, realm_id) VALUES
  (tst.id('qb_conn')::uuid, tst.uid('owner'), tst.id('org_a')::uuid, 'realm-1');
INSERT INTO dovrane.xero_connections (id, user_uid, org_id, tenant_id) VALUES
  (tst.id('xero_conn')::uuid, tst.uid('owner'), tst.id('org_a')::uuid, 'tenant-1');
INSERT INTO dovrane.stripe_connections (id, user_uid, org_id, stripe_account_id) VALUES
  (tst.id('stripe_conn')::uuid, tst.uid('owner'), tst.id('org_a')::uuid, 'acct_1');
INSERT INTO dovrane.qb_invoice_sync (connection_id, invoice_id) VALUES (tst.id('qb_conn')::uuid, tst.id('invoice')::uuid);
INSERT INTO dovrane.xero_invoice_sync (connection_id, invoice_id) VALUES (tst.id('xero_conn')::uuid, tst.id('invoice')::uuid);

INSERT INTO storage.objects (bucket_id, name, owner) VALUES
  ('dovrane', tst.id('cert_pdf'), tst.uid('owner')),
  ('dovrane', tst.id('cert_photo'), tst.uid('owner')),
  ('dovrane', tst.id('job_file'), tst.uid('owner')),
  ('public-assets', tst.id('logo_file'), tst.uid('owner'));
