-- Who may select, insert, update and delete what, as one table of
-- expectations driving one routine. Each statement acts on the shared
-- fixture's row of that subject (an insert adds a row to the same scope, as
-- the acting user); "y" means it saw or changed the row, "-" that it saw or
-- changed nothing or was refused, anything else is the expected SQLSTATE.
-- Everyone reads the certificate PDF because the fixture shares it through a
-- live link; public_access_test covers when that stops.
BEGIN;
\ir lib/fixtures.sql

CREATE TEMP TABLE statements (subject text, op text, sql text, PRIMARY KEY (subject, op));
CREATE TEMP TABLE expected (
  subject text, op text,
  owner text, member text, outsider text, stranger text, invitee text, anon text, admin text, admin_aal1 text,
  PRIMARY KEY (subject, op));

INSERT INTO statements VALUES
  ('users', 'select', $$SELECT 1 FROM dovrane.users WHERE uid = {owner}$$),
  ('users', 'update', $$UPDATE dovrane.users SET display_name = 'X' WHERE uid = {owner}$$),
  ('users', 'delete', $$DELETE FROM dovrane.users WHERE uid = {owner}$$),

  ('organisations', 'select', $$SELECT 1 FROM dovrane.organisations WHERE id = {org_a}$$),
  ('organisations', 'insert', $$INSERT INTO dovrane.organisations (name, created_by_uid, member_uids)
                                VALUES ('New Co', auth.uid(), ARRAY[auth.uid()])$$),
  ('organisations', 'update', $$UPDATE dovrane.organisations SET phone = '0100' WHERE id = {org_a}$$),
  ('organisations', 'delete', $$DELETE FROM dovrane.organisations WHERE id = {org_a}$$),

  ('properties', 'select', $$SELECT 1 FROM dovrane.properties WHERE id = {property}$$),
  ('properties', 'insert', $$INSERT INTO dovrane.properties (address, member_uids, org_id)
                             VALUES ('2 Low Road', ARRAY[auth.uid()], {org_a})$$),
  ('properties', 'update', $$UPDATE dovrane.properties SET notes = 'Key under mat' WHERE id = {property}$$),
  ('properties', 'delete', $$DELETE FROM dovrane.properties WHERE id = {property}$$),

  ('certificates', 'select', $$SELECT 1 FROM dovrane.certificates WHERE id = {cert}$$),
  ('certificates', 'insert', $$INSERT INTO dovrane.certificates (type_code, type_name, property_id, issued_by_uid,
                                 issued_by_name, issue_date, org_id)
                               VALUES ('EL-01', 'EICR', {property}, auth.uid(), 'N', current_date, {org_a})$$),
  ('certificates', 'update', $$UPDATE dovrane.certificates SET customer_reminder = true WHERE id = {cert}$$),
  ('certificates', 'delete', $$DELETE FROM dovrane.certificates WHERE id = {cert}$$),

  ('property_invites', 'select', $$SELECT 1 FROM dovrane.property_invites WHERE id = {invite}$$),
  ('property_invites', 'insert', $$INSERT INTO dovrane.property_invites (property_id, invited_by_uid, invited_email, role)
                                   VALUES ({property}, auth.uid(), 'new@example.test', 'tradesman')$$),
  ('property_invites', 'update', $$UPDATE dovrane.property_invites SET status = 'accepted' WHERE id = {invite}$$),
  ('property_invites', 'delete', $$DELETE FROM dovrane.property_invites WHERE id = {invite}$$),

  ('share_links', 'select', $$SELECT 1 FROM dovrane.share_links WHERE id = {share}$$),
  ('share_links', 'insert', $$INSERT INTO dovrane.share_links (id, certificate_id, created_by_uid, expires_at, certificate)
                              VALUES (md5(random()::text) || left(md5(random()::text), 16), {cert}, auth.uid(),
                                      now() + interval '7 days', '{}')$$),
  ('share_links', 'update', $$UPDATE dovrane.share_links SET access_count = 99 WHERE id = {share}$$),
  ('share_links', 'delete', $$DELETE FROM dovrane.share_links WHERE id = {share}$$),

  ('clients', 'select', $$SELECT 1 FROM dovrane.clients WHERE id = {client}$$),
  ('clients', 'insert', $$INSERT INTO dovrane.clients (created_by_uid, name, org_id) VALUES (auth.uid(), 'New', {org_a})$$),
  ('clients', 'update', $$UPDATE dovrane.clients SET notes = 'VIP' WHERE id = {client}$$),
  ('clients', 'delete', $$DELETE FROM dovrane.clients WHERE id = {client_spare}$$),

  ('client_activity_log', 'select', $$SELECT 1 FROM dovrane.client_activity_log WHERE id = {activity}$$),
  ('client_activity_log', 'insert', $$INSERT INTO dovrane.client_activity_log (client_id, user_uid, org_id, activity_type, description)
                                      VALUES ({client}, auth.uid(), {org_a}, 'note', 'Rang')$$),
  ('client_activity_log', 'update', $$UPDATE dovrane.client_activity_log SET description = 'X' WHERE id = {activity}$$),
  ('client_activity_log', 'delete', $$DELETE FROM dovrane.client_activity_log WHERE id = {activity}$$),

  ('jobs', 'select', $$SELECT 1 FROM dovrane.jobs WHERE id = {job}$$),
  ('jobs', 'insert', $$INSERT INTO dovrane.jobs (created_by_uid, client_id, job_number, title, org_id)
                       VALUES (auth.uid(), {client}, 'JOB-0099', 'Survey', {org_a})$$),
  ('jobs', 'update', $$UPDATE dovrane.jobs SET notes = 'Bring ladder' WHERE id = {job}$$),
  ('jobs', 'delete', $$DELETE FROM dovrane.jobs WHERE id = {job}$$),

  ('job_tasks', 'select', $$SELECT 1 FROM dovrane.job_tasks WHERE id = {task}$$),
  ('job_tasks', 'insert', $$INSERT INTO dovrane.job_tasks (job_id, description) VALUES ({job}, 'Test')$$),
  ('job_tasks', 'update', $$UPDATE dovrane.job_tasks SET completed = true, completed_at = now() WHERE id = {task}$$),
  ('job_tasks', 'delete', $$DELETE FROM dovrane.job_tasks WHERE id = {task}$$),

  ('job_photos', 'select', $$SELECT 1 FROM dovrane.job_photos WHERE id = {job_photo}$$),
  ('job_photos', 'insert', $$INSERT INTO dovrane.job_photos (job_id, storage_path, created_by_uid)
                             VALUES ({job}, 'jobs/x/1_a.jpg', auth.uid())$$),
  ('job_photos', 'update', $$UPDATE dovrane.job_photos SET caption = 'X' WHERE id = {job_photo}$$),
  ('job_photos', 'delete', $$DELETE FROM dovrane.job_photos WHERE id = {job_photo}$$),

  ('job_templates', 'select', $$SELECT 1 FROM dovrane.job_templates WHERE id = {job_template}$$),
  ('job_templates', 'insert', $$INSERT INTO dovrane.job_templates (user_uid, org_id, name, title)
                                VALUES (auth.uid(), {org_a}, 'Boiler', 'Boiler service')$$),
  ('job_templates', 'update', $$UPDATE dovrane.job_templates SET name = 'X' WHERE id = {job_template}$$),
  ('job_templates', 'delete', $$DELETE FROM dovrane.job_templates WHERE id = {job_template}$$),

  ('quote_templates', 'select', $$SELECT 1 FROM dovrane.quote_templates WHERE id = {quote_template}$$),
  ('quote_templates', 'insert', $$INSERT INTO dovrane.quote_templates (user_uid, org_id, name) VALUES (auth.uid(), {org_a}, 'Q')$$),
  ('quote_templates', 'update', $$UPDATE dovrane.quote_templates SET name = 'X' WHERE id = {quote_template}$$),
  ('quote_templates', 'delete', $$DELETE FROM dovrane.quote_templates WHERE id = {quote_template}$$),

  ('invoice_templates', 'select', $$SELECT 1 FROM dovrane.invoice_templates WHERE id = {invoice_template}$$),
  ('invoice_templates', 'insert', $$INSERT INTO dovrane.invoice_templates (user_uid, org_id, name) VALUES (auth.uid(), {org_a}, 'I')$$),
  ('invoice_templates', 'update', $$UPDATE dovrane.invoice_templates SET name = 'X' WHERE id = {invoice_template}$$),
  ('invoice_templates', 'delete', $$DELETE FROM dovrane.invoice_templates WHERE id = {invoice_template}$$),

  ('quotes (draft)', 'select', $$SELECT 1 FROM dovrane.quotes WHERE id = {quote_draft}$$),
  ('quotes (draft)', 'insert', $$INSERT INTO dovrane.quotes (created_by_uid, client_id, quote_number, org_id)
                                 VALUES (auth.uid(), {client}, 'QUO-0099', {org_a})$$),
  ('quotes (draft)', 'update', $$UPDATE dovrane.quotes SET notes = 'X' WHERE id = {quote_draft}$$),
  ('quotes (draft)', 'delete', $$DELETE FROM dovrane.quotes WHERE id = {quote_draft}$$),

  ('quotes (sent)', 'select', $$SELECT 1 FROM dovrane.quotes WHERE id = {quote_sent}$$),
  ('quotes (sent)', 'update', $$UPDATE dovrane.quotes SET status = 'accepted' WHERE id = {quote_sent}$$),
  ('quotes (sent)', 'delete', $$DELETE FROM dovrane.quotes WHERE id = {quote_sent}$$),

  ('quote_items (draft)', 'select', $$SELECT 1 FROM dovrane.quote_items WHERE id = {qitem_draft}$$),
  ('quote_items (draft)', 'insert', $$INSERT INTO dovrane.quote_items (quote_id, description, quantity, unit_price, vat_rate, line_total)
                                      VALUES ({quote_draft}, 'Extra', 1, 100, 20, 100)$$),
  ('quote_items (draft)', 'update', $$UPDATE dovrane.quote_items SET description = 'X' WHERE id = {qitem_draft}$$),
  ('quote_items (draft)', 'delete', $$DELETE FROM dovrane.quote_items WHERE id = {qitem_draft}$$),

  ('quote_items (sent)', 'select', $$SELECT 1 FROM dovrane.quote_items WHERE id = {qitem_sent}$$),
  ('quote_items (sent)', 'insert', $$INSERT INTO dovrane.quote_items (quote_id, description, quantity, unit_price, vat_rate, line_total)
                                     VALUES ({quote_sent}, 'Extra', 1, 100, 20, 100)$$),
  ('quote_items (sent)', 'delete', $$DELETE FROM dovrane.quote_items WHERE id = {qitem_sent}$$),

  ('invoices', 'select', $$SELECT 1 FROM dovrane.invoices WHERE id = {invoice}$$),
  ('invoices', 'insert', $$INSERT INTO dovrane.invoices (created_by_uid, client_id, invoice_number, issue_date, due_date, org_id)
                           VALUES (auth.uid(), {client}, 'INV-0099', current_date, current_date + 30, {org_a})$$),
  ('invoices', 'update', $$UPDATE dovrane.invoices SET amount_paid = 100, status = 'partially_paid' WHERE id = {invoice}$$),
  ('invoices', 'delete', $$DELETE FROM dovrane.invoices WHERE id = {invoice}$$),

  ('invoice_items', 'select', $$SELECT 1 FROM dovrane.invoice_items WHERE id = {iitem}$$),
  ('invoice_items', 'insert', $$INSERT INTO dovrane.invoice_items (invoice_id, description, quantity, unit_price, vat_rate, line_total)
                                VALUES ({invoice}, 'Extra', 1, 100, 20, 100)$$),
  ('invoice_items', 'update', $$UPDATE dovrane.invoice_items SET description = 'X' WHERE id = {iitem}$$),
  ('invoice_items', 'delete', $$DELETE FROM dovrane.invoice_items WHERE id = {iitem}$$),

  ('notifications', 'select', $$SELECT 1 FROM dovrane.notifications WHERE id = {notification}$$),
  ('notifications', 'insert', $$INSERT INTO dovrane.notifications (user_id, type, title) VALUES ({owner}, 'general', 'Hi')$$),
  ('notifications', 'update', $$UPDATE dovrane.notifications SET read = true WHERE id = {notification}$$),
  ('notifications', 'delete', $$DELETE FROM dovrane.notifications WHERE id = {notification}$$),

  ('org_join_requests', 'select', $$SELECT 1 FROM dovrane.org_join_requests WHERE id = {join_request}$$),
  ('org_join_requests', 'insert', $$INSERT INTO dovrane.org_join_requests (org_id, user_id) VALUES ({org_a}, auth.uid())$$),
  ('org_join_requests', 'update', $$UPDATE dovrane.org_join_requests SET status = 'rejected', responded_at = now()
                                    WHERE id = {join_request}$$),
  ('org_join_requests', 'delete', $$DELETE FROM dovrane.org_join_requests WHERE id = {join_request}$$),

  ('referral_codes', 'select', $$SELECT 1 FROM dovrane.referral_codes WHERE code = 'OWNER-ABCD'$$),
  ('referral_codes', 'insert', $$INSERT INTO dovrane.referral_codes (user_id, code)
                                 VALUES (auth.uid(), 'NEW-' || upper(left(md5(random()::text), 8)))$$),
  ('referral_codes', 'update', $$UPDATE dovrane.referral_codes SET code = 'MINE-0000' WHERE code = 'OWNER-ABCD'$$),
  ('referral_codes', 'delete', $$DELETE FROM dovrane.referral_codes WHERE code = 'OWNER-ABCD'$$),

  ('referrals', 'select', $$SELECT 1 FROM dovrane.referrals WHERE id = {referral}$$),
  ('referrals', 'insert', $$INSERT INTO dovrane.referrals (referrer_uid, referred_uid, referral_code)
                            VALUES ({owner}, auth.uid(), 'OWNER-ABCD')$$),
  ('referrals', 'update', $$UPDATE dovrane.referrals SET status = 'qualified', qualified_at = now() WHERE id = {referral}$$),
  ('referrals', 'delete', $$DELETE FROM dovrane.referrals WHERE id = {referral}$$),

  ('feedback', 'select', $$SELECT 1 FROM dovrane.feedback WHERE id = {feedback}$$),
  ('feedback', 'insert', $$INSERT INTO dovrane.feedback (user_id, message, category, rating)
                           VALUES (auth.uid(), 'The list is slow', 'bug', 3)$$),
  ('feedback', 'update', $$UPDATE dovrane.feedback SET message = 'X' WHERE id = {feedback}$$),
  ('feedback', 'delete', $$DELETE FROM dovrane.feedback WHERE id = {feedback}$$),

  ('form_drafts', 'select', $$SELECT 1 FROM dovrane.form_drafts WHERE user_id = {owner} AND form_type = 'GS-01'$$),
  ('form_drafts', 'insert', $$INSERT INTO dovrane.form_drafts (user_id, form_type, form_data) VALUES (auth.uid(), 'EL-01', '{}')$$),
  ('form_drafts', 'update', $$UPDATE dovrane.form_drafts SET form_data = '{"a": 1}' WHERE user_id = {owner}$$),
  ('form_drafts', 'delete', $$DELETE FROM dovrane.form_drafts WHERE user_id = {owner}$$),

  ('reminder_preferences', 'select', $$SELECT 1 FROM dovrane.reminder_preferences WHERE user_id = {owner}$$),
  ('reminder_preferences', 'insert', $$INSERT INTO dovrane.reminder_preferences (user_id, digest_enabled) VALUES (auth.uid(), false)$$),
  ('reminder_preferences', 'update', $$UPDATE dovrane.reminder_preferences SET enabled = false WHERE user_id = {owner}$$),
  ('reminder_preferences', 'delete', $$DELETE FROM dovrane.reminder_preferences WHERE user_id = {owner}$$),

  ('newsletter_subscribers', 'select', $$SELECT 1 FROM dovrane.newsletter_subscribers WHERE id = {newsletter}$$),
  ('newsletter_subscribers', 'insert', $$INSERT INTO dovrane.newsletter_subscribers (email, consent_given, consent_text, consent_timestamp)
                                         VALUES (md5(random()::text) || '@example.test', true, 'I agree', now())$$),
  ('newsletter_subscribers', 'update', $$UPDATE dovrane.newsletter_subscribers SET consent_text = 'X' WHERE id = {newsletter}$$),
  ('newsletter_subscribers', 'delete', $$DELETE FROM dovrane.newsletter_subscribers WHERE id = {newsletter}$$),

  ('qb_connections', 'select', $$SELECT 1 FROM dovrane.qb_connections WHERE id = {qb_conn}$$),
  ('qb_connections', 'insert', $$INSERT INTO dovrane.qb_connections (user_uid, realm_id) VALUES (auth.uid(), 'r2')$$),
  ('qb_connections', 'update', $$UPDATE dovrane.qb_connections SET disconnected_at = now() WHERE id = {qb_conn}$$),
  ('qb_connections', 'delete', $$DELETE FROM dovrane.qb_connections WHERE id = {qb_conn}$$),

  ('xero_connections', 'select', $$SELECT 1 FROM dovrane.xero_connections WHERE id = {xero_conn}$$),
  ('xero_connections', 'insert', $$INSERT INTO dovrane.xero_connections (user_uid, tenant_id) VALUES (auth.uid(), 't2')$$),
  ('xero_connections', 'update', $$UPDATE dovrane.xero_connections SET disconnected_at = now() WHERE id = {xero_conn}$$),
  ('xero_connections', 'delete', $$DELETE FROM dovrane.xero_connections WHERE id = {xero_conn}$$),

  ('stripe_connections', 'select', $$SELECT 1 FROM dovrane.stripe_connections WHERE id = {stripe_conn}$$),
  ('stripe_connections', 'insert', $$INSERT INTO dovrane.stripe_connections (user_uid, stripe_account_id) VALUES (auth.uid(), 'acct_2')$$),
  ('stripe_connections', 'update', $$UPDATE dovrane.stripe_connections SET charges_enabled = true WHERE id = {stripe_conn}$$),
  ('stripe_connections', 'delete', $$DELETE FROM dovrane.stripe_connections WHERE id = {stripe_conn}$$),

  ('qb_invoice_sync', 'select', $$SELECT 1 FROM dovrane.qb_invoice_sync WHERE invoice_id = {invoice}$$),
  ('qb_invoice_sync', 'insert', $$INSERT INTO dovrane.qb_invoice_sync (connection_id, invoice_id) VALUES ({qb_conn}, {invoice})$$),
  ('qb_invoice_sync', 'update', $$UPDATE dovrane.qb_invoice_sync SET sync_status = 'synced' WHERE invoice_id = {invoice}$$),
  ('qb_invoice_sync', 'delete', $$DELETE FROM dovrane.qb_invoice_sync WHERE invoice_id = {invoice}$$),

  ('xero_invoice_sync', 'select', $$SELECT 1 FROM dovrane.xero_invoice_sync WHERE invoice_id = {invoice}$$),
  ('xero_invoice_sync', 'insert', $$INSERT INTO dovrane.xero_invoice_sync (connection_id, invoice_id) VALUES ({xero_conn}, {invoice})$$),
  ('xero_invoice_sync', 'update', $$UPDATE dovrane.xero_invoice_sync SET sync_status = 'synced' WHERE invoice_id = {invoice}$$),
  ('xero_invoice_sync', 'delete', $$DELETE FROM dovrane.xero_invoice_sync WHERE invoice_id = {invoice}$$),

  ('storage: certificate PDF', 'select', $$SELECT 1 FROM storage.objects WHERE bucket_id = 'dovrane' AND name = {cert_pdf}$$),
  ('storage: certificate PDF', 'insert', $$INSERT INTO storage.objects (bucket_id, name, owner)
                                           VALUES ('dovrane', 'certificates/' || {owner} || '/5000_new.pdf', auth.uid())$$),
  ('storage: certificate PDF', 'update', $$UPDATE storage.objects SET metadata = '{}' WHERE bucket_id = 'dovrane' AND name = {cert_pdf}$$),
  ('storage: certificate PDF', 'delete', $$DELETE FROM storage.objects WHERE bucket_id = 'dovrane' AND name = {cert_pdf}$$),

  ('storage: certificate photo', 'select', $$SELECT 1 FROM storage.objects WHERE bucket_id = 'dovrane' AND name = {cert_photo}$$),
  ('storage: certificate photo', 'insert', $$INSERT INTO storage.objects (bucket_id, name, owner)
                                             VALUES ('dovrane', 'certificates/' || {owner} || '/photos/' || {cert} || '/6000_n.jpg', auth.uid())$$),
  ('storage: certificate photo', 'update', $$UPDATE storage.objects SET metadata = '{}' WHERE bucket_id = 'dovrane' AND name = {cert_photo}$$),
  ('storage: certificate photo', 'delete', $$DELETE FROM storage.objects WHERE bucket_id = 'dovrane' AND name = {cert_photo}$$),

  ('storage: job photo', 'select', $$SELECT 1 FROM storage.objects WHERE bucket_id = 'dovrane' AND name = {job_file}$$),
  ('storage: job photo', 'insert', $$INSERT INTO storage.objects (bucket_id, name, owner)
                                     VALUES ('dovrane', 'jobs/' || {job} || '/7000_n.jpg', auth.uid())$$),
  ('storage: job photo', 'update', $$UPDATE storage.objects SET metadata = '{}' WHERE bucket_id = 'dovrane' AND name = {job_file}$$),
  ('storage: job photo', 'delete', $$DELETE FROM storage.objects WHERE bucket_id = 'dovrane' AND name = {job_file}$$),

  ('storage: organisation logo', 'select', $$SELECT 1 FROM storage.objects WHERE bucket_id = 'public-assets' AND name = {logo_file}$$),
  ('storage: organisation logo', 'insert', $$INSERT INTO storage.objects (bucket_id, name, owner)
                                             VALUES ('public-assets', 'organisations/' || {org_a} || '/logo/8000_n.png', auth.uid())$$),
  ('storage: organisation logo', 'update', $$UPDATE storage.objects SET metadata = '{}' WHERE bucket_id = 'public-assets' AND name = {logo_file}$$),
  ('storage: organisation logo', 'delete', $$DELETE FROM storage.objects WHERE bucket_id = 'public-assets' AND name = {logo_file}$$);

--                                           owner member outsider stranger invitee anon admin admin_aal1
INSERT INTO expected VALUES
  ('users',                      'select',   'y',  '-',  '-',  '-',  '-',  '-',  'y',  '-'),
  ('users',                      'update',   'y',  '-',   '-',     '-',     '-',    '-', 'y',  '-'),
  ('users',                      'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('organisations',              'select',   'y',  'y',  '-',  '-',  '-',  '-',  'y',  '-'),
  ('organisations',              'insert',   'y',  'y',   'y',     'y',     'y',    '-', 'y',  'y'),
  ('organisations',              'update',   'y',  'y',   '-',     '-',     '-',    '-', 'y',  '-'),
  ('organisations',              'delete',   '-',  '-',   '-',     '-',     '-',    '-', 'y',  '-'),
  ('properties',                 'select',   'y',  'y',   '-',     '-',     'y',    '-', 'y',  '-'),
  ('properties',                 'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('properties',                 'update',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('properties',                 'delete',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('certificates',               'select',   'y',  'y',   '-',     '-',     'y',    '-', 'y',  '-'),
  ('certificates',               'insert',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('certificates',               'update',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('certificates',               'delete',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('property_invites',           'select',   'y',  '-',   '-',     '-',     'y',    '-', '-',  '-'),
  ('property_invites',           'insert',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('property_invites',           'update',   '-',  '-',   '-',     '-',     'y',    '-', '-',  '-'),
  ('property_invites',           'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('share_links',                'select',   'y',  '-',  '-',  '-',  '-',  '-',  '-',  '-'),
  ('share_links',                'insert',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('share_links',                'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('share_links',                'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('clients',                    'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('clients',                    'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('clients',                    'update',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('clients',                    'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('client_activity_log',        'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('client_activity_log',        'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('client_activity_log',        'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('client_activity_log',        'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('jobs',                       'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('jobs',                       'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('jobs',                       'update',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('jobs',                       'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_tasks',                  'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_tasks',                  'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_tasks',                  'update',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_tasks',                  'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_photos',                 'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_photos',                 'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_photos',                 'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_photos',                 'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_templates',              'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_templates',              'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_templates',              'update',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('job_templates',              'delete',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quote_templates',            'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quote_templates',            'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quote_templates',            'update',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quote_templates',            'delete',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoice_templates',          'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoice_templates',          'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoice_templates',          'update',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoice_templates',          'delete',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quotes (draft)',             'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quotes (draft)',             'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quotes (draft)',             'update',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quotes (draft)',             'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quotes (sent)',              'select',   'y',  'y',  '-',  '-',  '-',  '-',  '-',  '-'),
  ('quotes (sent)',              'update',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quotes (sent)',              'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quote_items (draft)',        'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quote_items (draft)',        'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quote_items (draft)',        'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quote_items (draft)',        'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quote_items (sent)',         'select',   'y',  'y',  '-',  '-',  '-',  '-',  '-',  '-'),
  ('quote_items (sent)',         'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('quote_items (sent)',         'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoices',                   'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoices',                   'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoices',                   'update',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoices',                   'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoice_items',              'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoice_items',              'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoice_items',              'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('invoice_items',              'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('notifications',              'select',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('notifications',              'insert',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('notifications',              'update',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('notifications',              'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('org_join_requests',          'select',   'y',  '-',   '-',     'y',     '-',    '-', 'y',  '-'),
  ('org_join_requests',          'insert',   'y',  'y',  'y',  '23505',  'y',  '-',  'y',  'y'),
  ('org_join_requests',          'update',   'y',  '-',   '-',     '-',     '-',    '-', 'y',  '-'),
  ('org_join_requests',          'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('referral_codes',             'select',   'y',  '-',  '-',  '-',  '-',  '-',  'y',  '-'),
  ('referral_codes',             'insert',   '23505', 'y', 'y',    'y',     'y',    '-', 'y',  'y'),
  ('referral_codes',             'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('referral_codes',             'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('referrals',                  'select',   'y',  '-',   '-',     'y',     '-',    '-', 'y',  '-'),
  ('referrals',                  'insert',   '-',  'y',  'y',  '23505',  'y',  '-',  'y',  'y'),
  ('referrals',                  'update',   '-',  '-',   '-',     '-',     '-',    '-', 'y',  '-'),
  ('referrals',                  'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('feedback',                   'select',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('feedback',                   'insert',   'y',  'y',   'y',     'y',     'y',    '-', 'y',  'y'),
  ('feedback',                   'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('feedback',                   'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('form_drafts',                'select',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('form_drafts',                'insert',   'y',  'y',   'y',     'y',     'y',    '-', 'y',  'y'),
  ('form_drafts',                'update',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('form_drafts',                'delete',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('reminder_preferences',       'select',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('reminder_preferences',       'insert',   '23505', 'y', 'y',    'y',     'y',    '-', 'y',  'y'),
  ('reminder_preferences',       'update',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('reminder_preferences',       'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('newsletter_subscribers',     'select',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('newsletter_subscribers',     'insert',   'y',  'y',   'y',     'y',     'y',    'y', 'y',  'y'),
  ('newsletter_subscribers',     'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('newsletter_subscribers',     'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('qb_connections',             'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('qb_connections',             'insert',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('qb_connections',             'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('qb_connections',             'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('xero_connections',           'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('xero_connections',           'insert',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('xero_connections',           'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('xero_connections',           'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('stripe_connections',         'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('stripe_connections',         'insert',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('stripe_connections',         'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('stripe_connections',         'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('qb_invoice_sync',            'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('qb_invoice_sync',            'insert',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('qb_invoice_sync',            'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('qb_invoice_sync',            'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('xero_invoice_sync',          'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('xero_invoice_sync',          'insert',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('xero_invoice_sync',          'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('xero_invoice_sync',          'delete',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: certificate PDF',   'select',   'y',  'y',  'y',  'y',  'y',  'y',  'y',  'y'),
  ('storage: certificate PDF',   'insert',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: certificate PDF',   'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: certificate PDF',   'delete',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: certificate photo', 'select',   'y',  'y',   '-',     '-',     'y',    '-', 'y',  '-'),
  ('storage: certificate photo', 'insert',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: certificate photo', 'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: certificate photo', 'delete',   'y',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: job photo',         'select',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: job photo',         'insert',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: job photo',         'update',   '-',  '-',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: job photo',         'delete',   'y',  'y',   '-',     '-',     '-',    '-', '-',  '-'),
  ('storage: organisation logo', 'select',   'y',  'y',   'y',     'y',     'y',    'y', 'y',  'y'),
  ('storage: organisation logo', 'insert',   'y',  '-',   '-',     '-',     '-',    '-', 'y',  '-'),
  ('storage: organisation logo', 'update',   'y',  '-',   '-',     '-',     '-',    '-', 'y',  '-'),
  ('storage: organisation logo', 'delete',   'y',  '-',   '-',     '-',     '-',    '-', 'y',  '-');

-- The actual outcome of one subject and operation for every actor, and the
-- expected one, in the same printable form.
CREATE FUNCTION pg_temp.actual(p_subject text, p_op text) RETURNS text
LANGUAGE sql AS $$
  SELECT string_agg(a.actor || '=' || tst.outcome(a.actor, s.sql), ' ' ORDER BY a.ord)
    FROM statements s,
         unnest(ARRAY['owner', 'member', 'outsider', 'stranger', 'invitee', 'anon', 'admin', 'admin_aal1'])
           WITH ORDINALITY AS a(actor, ord)
   WHERE s.subject = p_subject AND s.op = p_op
$$;

CREATE FUNCTION pg_temp.wanted(p_subject text, p_op text) RETURNS text
LANGUAGE sql AS $$
  SELECT string_agg(a.actor || '=' || CASE a.code WHEN 'y' THEN 'ok' WHEN '-' THEN 'denied' ELSE a.code END,
                    ' ' ORDER BY a.ord)
    FROM expected e,
         unnest(ARRAY['owner', 'member', 'outsider', 'stranger', 'invitee', 'anon', 'admin', 'admin_aal1'],
                ARRAY[e.owner, e.member, e.outsider, e.stranger, e.invitee, e.anon, e.admin, e.admin_aal1])
           WITH ORDINALITY AS a(actor, code, ord)
   WHERE e.subject = p_subject AND e.op = p_op
$$;

SELECT plan((SELECT count(*)::int FROM expected) + 3);

SELECT is_empty(
  $$SELECT subject, op FROM statements EXCEPT SELECT subject, op FROM expected$$,
  'every statement has its expectations');

SELECT is(pg_temp.actual(e.subject, e.op), pg_temp.wanted(e.subject, e.op), e.subject || ' ' || e.op)
  FROM expected e
 ORDER BY e.subject, array_position(ARRAY['select', 'insert', 'update', 'delete'], e.op);

-- The matrix must catch a broken rule: open the clients table to every
-- signed-in user and the clients row no longer matches.
CREATE POLICY broken_on_purpose ON dovrane.clients FOR SELECT TO authenticated USING (true);
SELECT isnt(pg_temp.actual('clients', 'select'), pg_temp.wanted('clients', 'select'),
            'a policy broken on purpose is caught by the matrix');
DROP POLICY broken_on_purpose ON dovrane.clients;
SELECT is(pg_temp.actual('clients', 'select'), pg_temp.wanted('clients', 'select'),
          'and the matrix holds again once it is removed');

SELECT * FROM finish();
ROLLBACK;
