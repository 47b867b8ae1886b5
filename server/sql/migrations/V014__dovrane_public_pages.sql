-- The two public pages read through procedures instead of tables: a share
-- link by its token, a quote by its id. Neither table can be listed by the
-- anonymous role or by another business any more.

-- ------------------------------------------------------------- share links

DROP POLICY share_links_select_live ON dovrane.share_links;
REVOKE SELECT ON dovrane.share_links FROM anon;

-- The one live link with this token, counted as one view in the same call.
-- pdf_path is the certificate's stored PDF (the snapshot holds no address):
-- the viewer signs it, which the storage rule below allows while the link
-- lives.
CREATE FUNCTION dovrane.get_share_link(p_token text)
RETURNS TABLE (id text, certificate_id uuid, created_by_uid uuid, expires_at timestamptz,
               access_count integer, active boolean, certificate jsonb, property_address text,
               property_postcode text, organisation jsonb, created_at timestamptz, pdf_path text)
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = ''
AS $$
  UPDATE dovrane.share_links s
     SET access_count = s.access_count + 1
   WHERE s.id = p_token
     AND p_token ~ '^[0-9a-f]{48}$'
     AND s.active
     AND s.expires_at >= now()
  RETURNING s.id, s.certificate_id, s.created_by_uid, s.expires_at, s.access_count, s.active,
            s.certificate, s.property_address, s.property_postcode, s.organisation, s.created_at,
            (SELECT c.pdf_url FROM dovrane.certificates c WHERE c.id = s.certificate_id)
$$;

-- Kept for callers of the earlier contract: opening the link already counts
-- the view, so this only tells whether the link is live.
CREATE OR REPLACE FUNCTION dovrane.dovrane_increment_share_link_access(p_token text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
BEGIN
  PERFORM 1 FROM dovrane.share_links WHERE id = p_token AND active AND expires_at >= now();
  IF NOT FOUND THEN
    RAISE EXCEPTION 'share link not found or expired' USING ERRCODE = 'P0002';
  END IF;
END
$$;

-- Helpers that row rules for signed-out callers use live in their own
-- schema, so the anonymous role reaches them without reaching dovrane_private.
CREATE SCHEMA dovrane_policy;
GRANT USAGE ON SCHEMA dovrane_policy TO anon, authenticated, service_role, dovrane_definer;

-- Whether a live share link points at the certificate whose PDF this is.
-- The path's uid must be the issuer's, so a certificate cannot be pointed at
-- someone else's file and shared.
CREATE FUNCTION dovrane_policy.is_shared_certificate_pdf(p_name text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
  SELECT split_part(p_name, '/', 1) = 'certificates'
     AND EXISTS (SELECT 1
                   FROM dovrane.share_links s
                   JOIN dovrane.certificates c ON c.id = s.certificate_id
                  WHERE c.pdf_url = p_name
                    AND c.issued_by_uid::text = split_part(p_name, '/', 2)
                    AND s.active
                    AND s.expires_at >= now())
$$;
REVOKE ALL ON FUNCTION dovrane_policy.is_shared_certificate_pdf(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION dovrane_policy.is_shared_certificate_pdf(text) TO anon, authenticated, service_role;

CREATE POLICY dovrane_objects_select_shared ON storage.objects FOR SELECT TO anon, authenticated
  USING (bucket_id = 'dovrane' AND dovrane_policy.is_shared_certificate_pdf(name));

-- ------------------------------------------------------------------ quotes

DROP POLICY quotes_select_public ON dovrane.quotes;
DROP POLICY quote_items_select ON dovrane.quote_items;
CREATE POLICY quote_items_select ON dovrane.quote_items FOR SELECT TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.quotes q WHERE q.id = quote_id));
REVOKE SELECT ON dovrane.quotes, dovrane.quote_items FROM anon;

-- The public quote page: one quote that has left the draft stage (or any of
-- the caller's own), its lines and its organisation's branding; null when
-- there is no such quote.
CREATE FUNCTION dovrane.get_public_quote(p_quote_id uuid) RETURNS jsonb
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
  SELECT jsonb_build_object(
           'quote', to_jsonb(q) - 'client_ref',
           'items', coalesce((SELECT jsonb_agg(to_jsonb(i) ORDER BY i.sort_order, i.id)
                                FROM dovrane.quote_items i WHERE i.quote_id = q.id), '[]'::jsonb),
           'org_name', o.name,
           'org_logo_url', o.logo_url)
    FROM dovrane.quotes q
    LEFT JOIN dovrane.organisations o ON o.id = q.org_id
   WHERE q.id = p_quote_id
     AND (q.status <> 'draft'
          OR ((q.created_by_uid = auth.uid() OR auth.uid() = ANY (o.member_uids))
              AND dovrane_private.session_has_required_factor()))
$$;

REVOKE ALL ON FUNCTION dovrane.get_share_link(text), dovrane.get_public_quote(uuid) FROM PUBLIC, anon, authenticated;
GRANT EXECUTE ON FUNCTION dovrane.get_share_link(text), dovrane.get_public_quote(uuid)
  TO anon, authenticated, service_role;
