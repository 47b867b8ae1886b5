-- Who may read and write what. Every table of `dovrane` has row-level
-- security; the API roles get only the table and column rights their
-- operations need, and the policies below narrow those to rows.
--
-- Vocabulary used by the policies:
--   me            (SELECT auth.uid()): the signed-in user; NULL for anon
--   my orgs       organisations whose member_uids contain me
--   admin         users.is_admin AND a session that passed its second factor (aal2)
-- The (SELECT ...) wrappers make PostgreSQL evaluate these once per query
-- instead of once per row.

-- ----------------------------------------------------------------- helpers

CREATE FUNCTION dovrane_private.my_org_ids() RETURNS uuid[]
LANGUAGE sql STABLE
SET search_path = ''
AS $$
  SELECT coalesce(array_agg(o.id), '{}')
    FROM dovrane.organisations o
   WHERE auth.uid() = ANY (o.member_uids)
$$;

-- Everyone who shares an organisation with me, me included.
CREATE FUNCTION dovrane_private.my_colleague_uids() RETURNS uuid[]
LANGUAGE sql STABLE
SET search_path = ''
AS $$
  SELECT coalesce(array_agg(DISTINCT m), '{}')
    FROM dovrane.organisations o, unnest(o.member_uids) AS m
   WHERE auth.uid() = ANY (o.member_uids)
$$;

-- Definer because it reads users while the users policies are being
-- applied; it only ever answers about the caller.
CREATE FUNCTION dovrane_private.is_admin() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
  SELECT coalesce(auth.jwt() ->> 'aal', '') = 'aal2'
     AND EXISTS (SELECT 1 FROM dovrane.users u WHERE u.uid = auth.uid() AND u.is_admin)
$$;

-- Invites are addressed to the e-mail in the verified token, never to the
-- editable profile e-mail.
CREATE FUNCTION dovrane_private.my_email() RETURNS text
LANGUAGE sql STABLE
SET search_path = ''
AS $$
  SELECT lower(nullif(auth.jwt() ->> 'email', ''))
$$;

CREATE FUNCTION dovrane_private.is_invited_to_property(p_property_id uuid) RETURNS boolean
LANGUAGE sql STABLE
SET search_path = ''
AS $$
  SELECT EXISTS (SELECT 1 FROM dovrane.property_invites i
                  WHERE i.property_id = p_property_id
                    AND i.status = 'pending'
                    AND i.invited_email = dovrane_private.my_email())
$$;

REVOKE ALL ON FUNCTION dovrane_private.my_org_ids(), dovrane_private.my_colleague_uids(),
  dovrane_private.is_admin(), dovrane_private.my_email(),
  dovrane_private.is_invited_to_property(uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION dovrane_private.my_org_ids(), dovrane_private.my_colleague_uids(),
  dovrane_private.is_admin(), dovrane_private.my_email(),
  dovrane_private.is_invited_to_property(uuid) TO authenticated, service_role;

-- ------------------------------------------------------- row-level security

DO $$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT c.relname FROM pg_class c
            WHERE c.relnamespace = 'dovrane'::regnamespace AND c.relkind IN ('r', 'p')
  LOOP
    EXECUTE format('ALTER TABLE dovrane.%I ENABLE ROW LEVEL SECURITY', t.relname);
  END LOOP;
END
$$;

-- Forced too (so even the tables' owner passes the policies) wherever no
-- SECURITY DEFINER procedure has to act beyond the caller's rights. The
-- others (users, organisations, properties, property_invites,
-- org_join_requests, quotes, share_links) are changed by those procedures,
-- which run as the owner.
ALTER TABLE dovrane.clients FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.client_activity_log FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.certificates FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.jobs FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.job_tasks FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.job_photos FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.job_templates FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.quote_items FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.quote_templates FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.invoices FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.invoice_items FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.invoice_templates FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.notifications FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.referral_codes FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.referrals FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.feedback FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.form_drafts FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.reminder_preferences FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.newsletter_subscribers FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.qb_connections FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.xero_connections FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.stripe_connections FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.qb_invoice_sync FORCE ROW LEVEL SECURITY;
ALTER TABLE dovrane.xero_invoice_sync FORCE ROW LEVEL SECURITY;

-- ------------------------------------------------------------------ grants

REVOKE ALL ON ALL TABLES IN SCHEMA dovrane FROM PUBLIC, anon, authenticated;
REVOKE ALL ON ALL TABLES IN SCHEMA dovrane_private FROM PUBLIC, anon, authenticated;
GRANT ALL ON ALL TABLES IN SCHEMA dovrane TO service_role;

GRANT SELECT ON dovrane.users TO authenticated;
GRANT INSERT (uid, email, display_name, role, country, company, phone, org_id, trades,
              engineer_profile, calendar_token, referred_by, last_login_at)
  ON dovrane.users TO authenticated;
-- uid is listed because an upsert names its conflict column; the guard
-- trigger refuses any change of it.
GRANT UPDATE (uid, email, display_name, role, country, company, phone, org_id, trades,
              engineer_profile, calendar_token, referred_by, last_login_at)
  ON dovrane.users TO authenticated;

GRANT SELECT, DELETE ON dovrane.organisations TO authenticated;
GRANT INSERT (name, created_by_uid, member_uids, phone, email, website, address, logo_url, logo_path)
  ON dovrane.organisations TO authenticated;
GRANT UPDATE (name, phone, email, website, address, logo_url, logo_path)
  ON dovrane.organisations TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.properties TO authenticated;
GRANT UPDATE (address, postcode, property_type, owner_name, owner_email, notes, client_id)
  ON dovrane.properties TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.certificates TO authenticated;
GRANT UPDATE (is_superseded, superseded_by, customer_reminder, pdf_url, photos)
  ON dovrane.certificates TO authenticated;

GRANT SELECT, INSERT ON dovrane.property_invites TO authenticated;
GRANT UPDATE (status) ON dovrane.property_invites TO authenticated;

GRANT SELECT ON dovrane.share_links TO anon;
GRANT SELECT, INSERT ON dovrane.share_links TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.clients TO authenticated;
GRANT UPDATE (name, contact_name, email, phone, address_line1, address_line2, city, county, postcode, notes)
  ON dovrane.clients TO authenticated;

GRANT SELECT, INSERT ON dovrane.client_activity_log TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.jobs TO authenticated;
GRANT UPDATE (title, description, status, assigned_to_uid, scheduled_date, completed_date, notes,
              property_id, client_id)
  ON dovrane.jobs TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.job_tasks TO authenticated;
GRANT UPDATE (description, completed, completed_at, sort_order) ON dovrane.job_tasks TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.job_photos TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.job_templates TO authenticated;
GRANT UPDATE (name, title, description, default_cert_type, default_quote_template_id)
  ON dovrane.job_templates TO authenticated;

GRANT SELECT ON dovrane.quotes, dovrane.quote_items TO anon;
GRANT SELECT, INSERT, DELETE ON dovrane.quotes TO authenticated;
GRANT UPDATE (notes, terms, valid_until, status, sent_at, accepted_at, subtotal, vat_amount, total, pdf_url)
  ON dovrane.quotes TO authenticated;
GRANT SELECT, INSERT, DELETE ON dovrane.quote_items TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.quote_templates TO authenticated;
GRANT UPDATE (name, items, notes, terms) ON dovrane.quote_templates TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.invoices TO authenticated;
GRANT UPDATE (notes, terms, issue_date, due_date, payment_terms, amount_paid, status, sent_at, paid_at,
              subtotal, vat_amount, total, pdf_url)
  ON dovrane.invoices TO authenticated;
GRANT SELECT, INSERT, DELETE ON dovrane.invoice_items TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.invoice_templates TO authenticated;
GRANT UPDATE (name, items, payment_terms, notes, terms, due_days) ON dovrane.invoice_templates TO authenticated;

GRANT SELECT, INSERT ON dovrane.notifications TO authenticated;
GRANT UPDATE (read) ON dovrane.notifications TO authenticated;

GRANT SELECT, INSERT ON dovrane.org_join_requests TO authenticated;
GRANT UPDATE (status, responded_at) ON dovrane.org_join_requests TO authenticated;

-- A signed-out visitor following a referral link resolves the code to its owner.
GRANT SELECT (user_id, code) ON dovrane.referral_codes TO anon;
GRANT SELECT, INSERT ON dovrane.referral_codes TO authenticated;

GRANT SELECT, INSERT ON dovrane.referrals TO authenticated;
GRANT UPDATE (status, qualified_at, rewarded_at, updated_at) ON dovrane.referrals TO authenticated;

GRANT INSERT ON dovrane.feedback TO authenticated;

GRANT SELECT, INSERT, DELETE ON dovrane.form_drafts TO authenticated;
GRANT UPDATE (user_id, form_type, form_data, updated_at) ON dovrane.form_drafts TO authenticated;

GRANT SELECT, INSERT ON dovrane.reminder_preferences TO authenticated;
GRANT UPDATE (user_id, enabled, digest_enabled, updated_at) ON dovrane.reminder_preferences TO authenticated;

GRANT INSERT ON dovrane.newsletter_subscribers TO anon, authenticated;

-- Tokens the backend may keep in these rows later stay out of reach: only
-- the columns the interface reads are granted.
GRANT SELECT (id, user_uid, org_id, realm_id, company_name, is_sandbox, connected_at, disconnected_at,
              created_at, updated_at)
  ON dovrane.qb_connections TO authenticated;
GRANT SELECT (id, user_uid, org_id, tenant_id, company_name, connected_at, disconnected_at,
              created_at, updated_at)
  ON dovrane.xero_connections TO authenticated;
GRANT SELECT ON dovrane.stripe_connections, dovrane.qb_invoice_sync, dovrane.xero_invoice_sync TO authenticated;

-- ---------------------------------------------------------------- policies

-- users
CREATE POLICY users_select ON dovrane.users FOR SELECT TO authenticated
  USING (uid = (SELECT auth.uid())
         OR (SELECT dovrane_private.is_admin())
         OR uid = ANY ((SELECT dovrane_private.my_colleague_uids())::uuid[])
         OR EXISTS (SELECT 1 FROM dovrane.referrals r
                     WHERE r.referrer_uid = (SELECT auth.uid()) AND r.referred_uid = users.uid));
CREATE POLICY users_insert ON dovrane.users FOR INSERT TO authenticated
  WITH CHECK (uid = (SELECT auth.uid()));
CREATE POLICY users_update ON dovrane.users FOR UPDATE TO authenticated
  USING (uid = (SELECT auth.uid()) OR (SELECT dovrane_private.is_admin()))
  WITH CHECK (uid = (SELECT auth.uid()) OR (SELECT dovrane_private.is_admin()));

-- organisations: any signed-in user may look one up by id (joining by a
-- pasted id, addressing a join request); members and administrators edit.
CREATE POLICY organisations_select ON dovrane.organisations FOR SELECT TO authenticated
  USING (true);
CREATE POLICY organisations_insert ON dovrane.organisations FOR INSERT TO authenticated
  WITH CHECK ((created_by_uid = (SELECT auth.uid()) AND member_uids = ARRAY[(SELECT auth.uid())])
              OR ((SELECT dovrane_private.is_admin()) AND member_uids = ARRAY[created_by_uid]));
CREATE POLICY organisations_update ON dovrane.organisations FOR UPDATE TO authenticated
  USING ((SELECT auth.uid()) = ANY (member_uids) OR (SELECT dovrane_private.is_admin()))
  WITH CHECK ((SELECT auth.uid()) = ANY (member_uids) OR (SELECT dovrane_private.is_admin()));
CREATE POLICY organisations_delete ON dovrane.organisations FOR DELETE TO authenticated
  USING ((SELECT dovrane_private.is_admin()));

-- properties: members and the owner work on a property; the organisation's
-- other members and pending invitees only look at it.
CREATE POLICY properties_select ON dovrane.properties FOR SELECT TO authenticated
  USING ((SELECT auth.uid()) = ANY (member_uids)
         OR owner_id = (SELECT auth.uid())
         OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[])
         OR dovrane_private.is_invited_to_property(id)
         OR (SELECT dovrane_private.is_admin()));
CREATE POLICY properties_insert ON dovrane.properties FOR INSERT TO authenticated
  WITH CHECK (member_uids = ARRAY[(SELECT auth.uid())]
              AND (owner_id IS NULL OR owner_id = (SELECT auth.uid()))
              AND (org_id IS NULL OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
              AND (client_id IS NULL OR EXISTS (SELECT 1 FROM dovrane.clients c WHERE c.id = client_id)));
CREATE POLICY properties_update ON dovrane.properties FOR UPDATE TO authenticated
  USING ((SELECT auth.uid()) = ANY (member_uids) OR owner_id = (SELECT auth.uid()))
  WITH CHECK (((SELECT auth.uid()) = ANY (member_uids) OR owner_id = (SELECT auth.uid()))
              AND (client_id IS NULL OR EXISTS (SELECT 1 FROM dovrane.clients c WHERE c.id = client_id)));
CREATE POLICY properties_delete ON dovrane.properties FOR DELETE TO authenticated
  USING (owner_id = (SELECT auth.uid())
         OR (owner_id IS NULL AND member_uids[1] = (SELECT auth.uid())));

-- property_invites
CREATE POLICY property_invites_select ON dovrane.property_invites FOR SELECT TO authenticated
  USING (invited_by_uid = (SELECT auth.uid())
         OR invited_email = (SELECT dovrane_private.my_email()));
CREATE POLICY property_invites_insert ON dovrane.property_invites FOR INSERT TO authenticated
  WITH CHECK (invited_by_uid = (SELECT auth.uid())
              AND status = 'pending'
              AND EXISTS (SELECT 1 FROM dovrane.properties p
                           WHERE p.id = property_id
                             AND ((SELECT auth.uid()) = ANY (p.member_uids) OR p.owner_id = (SELECT auth.uid()))));
CREATE POLICY property_invites_answer ON dovrane.property_invites FOR UPDATE TO authenticated
  USING (invited_email = (SELECT dovrane_private.my_email()) AND status = 'pending')
  WITH CHECK (invited_email = (SELECT dovrane_private.my_email()) AND status IN ('accepted', 'declined'));

-- certificates: the issuer works on them; the property's people, the
-- organisation and administrators read them.
CREATE POLICY certificates_select ON dovrane.certificates FOR SELECT TO authenticated
  USING (issued_by_uid = (SELECT auth.uid())
         OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[])
         OR EXISTS (SELECT 1 FROM dovrane.properties p WHERE p.id = property_id)
         OR (SELECT dovrane_private.is_admin()));
CREATE POLICY certificates_insert ON dovrane.certificates FOR INSERT TO authenticated
  WITH CHECK (issued_by_uid = (SELECT auth.uid())
              AND (org_id IS NULL OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
              AND EXISTS (SELECT 1 FROM dovrane.properties p
                           WHERE p.id = property_id
                             AND ((SELECT auth.uid()) = ANY (p.member_uids) OR p.owner_id = (SELECT auth.uid())))
              AND (job_id IS NULL OR EXISTS (SELECT 1 FROM dovrane.jobs j WHERE j.id = job_id)));
CREATE POLICY certificates_update ON dovrane.certificates FOR UPDATE TO authenticated
  USING (issued_by_uid = (SELECT auth.uid()))
  WITH CHECK (issued_by_uid = (SELECT auth.uid()));
CREATE POLICY certificates_delete ON dovrane.certificates FOR DELETE TO authenticated
  USING (issued_by_uid = (SELECT auth.uid()));

-- share_links: anyone holding the token reads a live link; nobody edits one
-- (its counter moves only through dovrane_increment_share_link_access).
CREATE POLICY share_links_select_live ON dovrane.share_links FOR SELECT TO anon, authenticated
  USING (active AND expires_at >= now());
CREATE POLICY share_links_select_own ON dovrane.share_links FOR SELECT TO authenticated
  USING (created_by_uid = (SELECT auth.uid()));
CREATE POLICY share_links_insert ON dovrane.share_links FOR INSERT TO authenticated
  WITH CHECK (created_by_uid = (SELECT auth.uid())
              AND access_count = 0
              AND active
              AND EXISTS (SELECT 1 FROM dovrane.certificates c
                           WHERE c.id = certificate_id AND c.issued_by_uid = (SELECT auth.uid())));

-- clients, jobs, invoices and their children: shared by the creator and the
-- organisation's members.
CREATE POLICY clients_select ON dovrane.clients FOR SELECT TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY clients_insert ON dovrane.clients FOR INSERT TO authenticated
  WITH CHECK (created_by_uid = (SELECT auth.uid())
              AND (org_id IS NULL OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[])));
CREATE POLICY clients_update ON dovrane.clients FOR UPDATE TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
  WITH CHECK (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY clients_delete ON dovrane.clients FOR DELETE TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));

CREATE POLICY client_activity_log_select ON dovrane.client_activity_log FOR SELECT TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.clients c WHERE c.id = client_id));
CREATE POLICY client_activity_log_insert ON dovrane.client_activity_log FOR INSERT TO authenticated
  WITH CHECK (user_uid = (SELECT auth.uid())
              AND (org_id IS NULL OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
              AND EXISTS (SELECT 1 FROM dovrane.clients c WHERE c.id = client_id));

CREATE POLICY jobs_select ON dovrane.jobs FOR SELECT TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY jobs_insert ON dovrane.jobs FOR INSERT TO authenticated
  WITH CHECK (created_by_uid = (SELECT auth.uid())
              AND (org_id IS NULL OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
              AND EXISTS (SELECT 1 FROM dovrane.clients c WHERE c.id = client_id)
              AND (property_id IS NULL OR EXISTS (SELECT 1 FROM dovrane.properties p WHERE p.id = property_id)));
CREATE POLICY jobs_update ON dovrane.jobs FOR UPDATE TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
  WITH CHECK ((created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
              AND EXISTS (SELECT 1 FROM dovrane.clients c WHERE c.id = client_id)
              AND (property_id IS NULL OR EXISTS (SELECT 1 FROM dovrane.properties p WHERE p.id = property_id)));
CREATE POLICY jobs_delete ON dovrane.jobs FOR DELETE TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));

CREATE POLICY job_tasks_all ON dovrane.job_tasks FOR ALL TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.jobs j WHERE j.id = job_id))
  WITH CHECK (EXISTS (SELECT 1 FROM dovrane.jobs j WHERE j.id = job_id));

CREATE POLICY job_photos_select ON dovrane.job_photos FOR SELECT TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.jobs j WHERE j.id = job_id));
CREATE POLICY job_photos_insert ON dovrane.job_photos FOR INSERT TO authenticated
  WITH CHECK (created_by_uid = (SELECT auth.uid())
              AND EXISTS (SELECT 1 FROM dovrane.jobs j WHERE j.id = job_id));
CREATE POLICY job_photos_delete ON dovrane.job_photos FOR DELETE TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.jobs j WHERE j.id = job_id));

-- quotes: besides the creator and the organisation, anyone with a quote's id
-- reads it once it has left the draft stage (the public quote page).
CREATE POLICY quotes_select ON dovrane.quotes FOR SELECT TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY quotes_select_public ON dovrane.quotes FOR SELECT TO anon, authenticated
  USING (status <> 'draft');
CREATE POLICY quotes_insert ON dovrane.quotes FOR INSERT TO authenticated
  WITH CHECK (created_by_uid = (SELECT auth.uid())
              AND (org_id IS NULL OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
              AND EXISTS (SELECT 1 FROM dovrane.clients c WHERE c.id = client_id)
              AND (job_id IS NULL OR EXISTS (SELECT 1 FROM dovrane.jobs j WHERE j.id = job_id)));
CREATE POLICY quotes_update ON dovrane.quotes FOR UPDATE TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
  WITH CHECK (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY quotes_delete ON dovrane.quotes FOR DELETE TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));

CREATE POLICY quote_items_select ON dovrane.quote_items FOR SELECT TO anon, authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.quotes q WHERE q.id = quote_id));
CREATE POLICY quote_items_insert ON dovrane.quote_items FOR INSERT TO authenticated
  WITH CHECK (EXISTS (SELECT 1 FROM dovrane.quotes q
                       WHERE q.id = quote_id
                         AND (q.created_by_uid = (SELECT auth.uid())
                              OR q.org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))));
CREATE POLICY quote_items_delete ON dovrane.quote_items FOR DELETE TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.quotes q
                  WHERE q.id = quote_id
                    AND (q.created_by_uid = (SELECT auth.uid())
                         OR q.org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))));

CREATE POLICY invoices_select ON dovrane.invoices FOR SELECT TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY invoices_insert ON dovrane.invoices FOR INSERT TO authenticated
  WITH CHECK (created_by_uid = (SELECT auth.uid())
              AND (org_id IS NULL OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
              AND EXISTS (SELECT 1 FROM dovrane.clients c WHERE c.id = client_id)
              AND (job_id IS NULL OR EXISTS (SELECT 1 FROM dovrane.jobs j WHERE j.id = job_id))
              AND (quote_id IS NULL OR EXISTS (SELECT 1 FROM dovrane.quotes q WHERE q.id = quote_id)));
CREATE POLICY invoices_update ON dovrane.invoices FOR UPDATE TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]))
  WITH CHECK (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY invoices_delete ON dovrane.invoices FOR DELETE TO authenticated
  USING (created_by_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));

CREATE POLICY invoice_items_all ON dovrane.invoice_items FOR ALL TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.invoices i WHERE i.id = invoice_id))
  WITH CHECK (EXISTS (SELECT 1 FROM dovrane.invoices i WHERE i.id = invoice_id));

-- templates: the author's, shared read-only with the organisation.
CREATE POLICY job_templates_select ON dovrane.job_templates FOR SELECT TO authenticated
  USING (user_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY job_templates_insert ON dovrane.job_templates FOR INSERT TO authenticated
  WITH CHECK (user_uid = (SELECT auth.uid())
              AND (org_id IS NULL OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[])));
CREATE POLICY job_templates_update ON dovrane.job_templates FOR UPDATE TO authenticated
  USING (user_uid = (SELECT auth.uid())) WITH CHECK (user_uid = (SELECT auth.uid()));
CREATE POLICY job_templates_delete ON dovrane.job_templates FOR DELETE TO authenticated
  USING (user_uid = (SELECT auth.uid()));

CREATE POLICY quote_templates_select ON dovrane.quote_templates FOR SELECT TO authenticated
  USING (user_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY quote_templates_insert ON dovrane.quote_templates FOR INSERT TO authenticated
  WITH CHECK (user_uid = (SELECT auth.uid())
              AND (org_id IS NULL OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[])));
CREATE POLICY quote_templates_update ON dovrane.quote_templates FOR UPDATE TO authenticated
  USING (user_uid = (SELECT auth.uid())) WITH CHECK (user_uid = (SELECT auth.uid()));
CREATE POLICY quote_templates_delete ON dovrane.quote_templates FOR DELETE TO authenticated
  USING (user_uid = (SELECT auth.uid()));

CREATE POLICY invoice_templates_select ON dovrane.invoice_templates FOR SELECT TO authenticated
  USING (user_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY invoice_templates_insert ON dovrane.invoice_templates FOR INSERT TO authenticated
  WITH CHECK (user_uid = (SELECT auth.uid())
              AND (org_id IS NULL OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[])));
CREATE POLICY invoice_templates_update ON dovrane.invoice_templates FOR UPDATE TO authenticated
  USING (user_uid = (SELECT auth.uid())) WITH CHECK (user_uid = (SELECT auth.uid()));
CREATE POLICY invoice_templates_delete ON dovrane.invoice_templates FOR DELETE TO authenticated
  USING (user_uid = (SELECT auth.uid()));

-- notifications: one's own; the only notice written for someone else is the
-- join-request notice to the owner of an organisation one has asked to join.
CREATE POLICY notifications_select ON dovrane.notifications FOR SELECT TO authenticated
  USING (user_id = (SELECT auth.uid()));
CREATE POLICY notifications_mark_read ON dovrane.notifications FOR UPDATE TO authenticated
  USING (user_id = (SELECT auth.uid())) WITH CHECK (user_id = (SELECT auth.uid()));
CREATE POLICY notifications_join_request_notice ON dovrane.notifications FOR INSERT TO authenticated
  WITH CHECK (type = 'org_join_request'
              AND NOT read
              AND EXISTS (SELECT 1 FROM dovrane.org_join_requests r
                            JOIN dovrane.organisations o ON o.id = r.org_id
                           WHERE r.user_id = (SELECT auth.uid())
                             AND r.status = 'pending'
                             AND o.created_by_uid = notifications.user_id));

-- org_join_requests: the requester and the organisation's owner.
CREATE POLICY org_join_requests_select ON dovrane.org_join_requests FOR SELECT TO authenticated
  USING (user_id = (SELECT auth.uid())
         OR EXISTS (SELECT 1 FROM dovrane.organisations o
                     WHERE o.id = org_id AND o.created_by_uid = (SELECT auth.uid()))
         OR (SELECT dovrane_private.is_admin()));
CREATE POLICY org_join_requests_insert ON dovrane.org_join_requests FOR INSERT TO authenticated
  WITH CHECK (user_id = (SELECT auth.uid()) AND status = 'pending' AND responded_at IS NULL);
CREATE POLICY org_join_requests_answer ON dovrane.org_join_requests FOR UPDATE TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.organisations o
                  WHERE o.id = org_id AND o.created_by_uid = (SELECT auth.uid()))
         OR (SELECT dovrane_private.is_admin()))
  WITH CHECK ((EXISTS (SELECT 1 FROM dovrane.organisations o
                        WHERE o.id = org_id AND o.created_by_uid = (SELECT auth.uid()))
               OR (SELECT dovrane_private.is_admin()))
              AND status IN ('approved', 'rejected'));

-- referral codes are public (they travel in sign-up links); one per user.
CREATE POLICY referral_codes_select ON dovrane.referral_codes FOR SELECT TO anon, authenticated
  USING (true);
CREATE POLICY referral_codes_insert ON dovrane.referral_codes FOR INSERT TO authenticated
  WITH CHECK (user_id = (SELECT auth.uid()));

-- referrals: recorded by the new user with a real code; qualified by that
-- user once they have a certificate; otherwise changed by administrators
-- (and by the backend, which rewards).
CREATE POLICY referrals_select ON dovrane.referrals FOR SELECT TO authenticated
  USING (referrer_uid = (SELECT auth.uid())
         OR referred_uid = (SELECT auth.uid())
         OR (SELECT dovrane_private.is_admin()));
CREATE POLICY referrals_insert ON dovrane.referrals FOR INSERT TO authenticated
  WITH CHECK (referred_uid = (SELECT auth.uid())
              AND status = 'pending'
              AND qualified_at IS NULL AND rewarded_at IS NULL AND reward_amount IS NULL
              AND EXISTS (SELECT 1 FROM dovrane.referral_codes c
                           WHERE c.user_id = referrer_uid AND c.code = referral_code));
CREATE POLICY referrals_qualify ON dovrane.referrals FOR UPDATE TO authenticated
  USING (referred_uid = (SELECT auth.uid()) AND status = 'pending')
  WITH CHECK (referred_uid = (SELECT auth.uid())
              AND status = 'qualified'
              AND rewarded_at IS NULL
              AND EXISTS (SELECT 1 FROM dovrane.certificates c WHERE c.issued_by_uid = (SELECT auth.uid())));
CREATE POLICY referrals_admin_update ON dovrane.referrals FOR UPDATE TO authenticated
  USING ((SELECT dovrane_private.is_admin()))
  WITH CHECK ((SELECT dovrane_private.is_admin()));

CREATE POLICY feedback_insert ON dovrane.feedback FOR INSERT TO authenticated
  WITH CHECK (user_id = (SELECT auth.uid()));

CREATE POLICY form_drafts_own ON dovrane.form_drafts FOR ALL TO authenticated
  USING (user_id = (SELECT auth.uid())) WITH CHECK (user_id = (SELECT auth.uid()));

CREATE POLICY reminder_preferences_select ON dovrane.reminder_preferences FOR SELECT TO authenticated
  USING (user_id = (SELECT auth.uid()));
CREATE POLICY reminder_preferences_insert ON dovrane.reminder_preferences FOR INSERT TO authenticated
  WITH CHECK (user_id = (SELECT auth.uid()));
CREATE POLICY reminder_preferences_update ON dovrane.reminder_preferences FOR UPDATE TO authenticated
  USING (user_id = (SELECT auth.uid())) WITH CHECK (user_id = (SELECT auth.uid()));

CREATE POLICY newsletter_subscribers_insert ON dovrane.newsletter_subscribers FOR INSERT TO anon, authenticated
  WITH CHECK (consent_given);

-- connections and their sync rows: read by their user and organisation,
-- written only by the backend (service_role).
CREATE POLICY qb_connections_select ON dovrane.qb_connections FOR SELECT TO authenticated
  USING (user_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY xero_connections_select ON dovrane.xero_connections FOR SELECT TO authenticated
  USING (user_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY stripe_connections_select ON dovrane.stripe_connections FOR SELECT TO authenticated
  USING (user_uid = (SELECT auth.uid()) OR org_id = ANY ((SELECT dovrane_private.my_org_ids())::uuid[]));
CREATE POLICY qb_invoice_sync_select ON dovrane.qb_invoice_sync FOR SELECT TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.invoices i WHERE i.id = invoice_id));
CREATE POLICY xero_invoice_sync_select ON dovrane.xero_invoice_sync FOR SELECT TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.invoices i WHERE i.id = invoice_id));
