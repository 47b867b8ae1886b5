-- The two buckets and who may read, upload, overwrite and remove each object.
--
--   dovrane (private)  certificates/<uid>/<ms>_<name>                     certificate PDFs
--                      certificates/<uid>/photos/<certificate>/<ms>_<name> certificate photos
--                      jobs/<job>/<ms>_<name>                             job photos
--   public-assets      organisations/<org>/logo/<ms>_<name>               organisation logos
--
-- No policy allows UPDATE in `dovrane`, so an upload there never replaces an
-- existing object; logos may be overwritten by whoever may write them.

INSERT INTO storage.buckets (id, name, public)
VALUES ('dovrane', 'dovrane', false), ('public-assets', 'public-assets', true)
ON CONFLICT (id) DO NOTHING;

-- Certificate files: their uploader's, and readable by whoever may read a
-- certificate that this uploader issued and that names the file. Tying the
-- path's uid to the issuer keeps a user from gaining another user's file by
-- naming it in their own certificate.
CREATE FUNCTION dovrane_private.certificate_file_is_readable(p_name text) RETURNS boolean
LANGUAGE sql STABLE
SET search_path = ''
AS $$
  SELECT EXISTS (
    SELECT 1 FROM dovrane.certificates c
     WHERE c.issued_by_uid::text = (storage.foldername(p_name))[2]
       AND (c.pdf_url = p_name
            OR c.photos @> jsonb_build_array(jsonb_build_object('path', p_name))))
$$;

CREATE FUNCTION dovrane_private.job_is_visible(p_job_id text) RETURNS boolean
LANGUAGE sql STABLE
SET search_path = ''
AS $$
  SELECT EXISTS (SELECT 1 FROM dovrane.jobs j WHERE j.id::text = p_job_id)
$$;

CREATE FUNCTION dovrane_private.may_write_org_logo(p_org_id text) RETURNS boolean
LANGUAGE sql STABLE
SET search_path = ''
AS $$
  SELECT EXISTS (SELECT 1 FROM dovrane.organisations o
                  WHERE o.id::text = p_org_id AND o.created_by_uid = auth.uid())
      OR dovrane_private.is_admin()
$$;

REVOKE ALL ON FUNCTION dovrane_private.certificate_file_is_readable(text),
  dovrane_private.job_is_visible(text), dovrane_private.may_write_org_logo(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION dovrane_private.certificate_file_is_readable(text),
  dovrane_private.job_is_visible(text), dovrane_private.may_write_org_logo(text) TO authenticated, service_role;

CREATE POLICY dovrane_objects_select ON storage.objects FOR SELECT TO authenticated
  USING (bucket_id = 'dovrane'
         AND (((storage.foldername(name))[1] = 'certificates'
               AND ((storage.foldername(name))[2] = (SELECT auth.uid())::text
                    OR dovrane_private.certificate_file_is_readable(name)))
              OR ((storage.foldername(name))[1] = 'jobs'
                  AND dovrane_private.job_is_visible((storage.foldername(name))[2]))));

CREATE POLICY dovrane_objects_insert ON storage.objects FOR INSERT TO authenticated
  WITH CHECK (bucket_id = 'dovrane'
              AND (((storage.foldername(name))[1] = 'certificates'
                    AND (storage.foldername(name))[2] = (SELECT auth.uid())::text)
                   OR ((storage.foldername(name))[1] = 'jobs'
                       AND cardinality(storage.foldername(name)) = 2
                       AND dovrane_private.job_is_visible((storage.foldername(name))[2]))));

CREATE POLICY dovrane_objects_delete ON storage.objects FOR DELETE TO authenticated
  USING (bucket_id = 'dovrane'
         AND (((storage.foldername(name))[1] = 'certificates'
               AND (storage.foldername(name))[2] = (SELECT auth.uid())::text)
              OR ((storage.foldername(name))[1] = 'jobs'
                  AND dovrane_private.job_is_visible((storage.foldername(name))[2]))));

-- The public bucket is readable by everyone anyway (public addresses); the
-- read policy also lets an overwriting upload see the object it replaces.
CREATE POLICY public_assets_objects_select ON storage.objects FOR SELECT TO anon, authenticated
  USING (bucket_id = 'public-assets');

CREATE POLICY public_assets_logo_insert ON storage.objects FOR INSERT TO authenticated
  WITH CHECK (bucket_id = 'public-assets'
              AND (storage.foldername(name))[1] = 'organisations'
              AND (storage.foldername(name))[3] = 'logo'
              AND cardinality(storage.foldername(name)) = 3
              AND dovrane_private.may_write_org_logo((storage.foldername(name))[2]));

CREATE POLICY public_assets_logo_update ON storage.objects FOR UPDATE TO authenticated
  USING (bucket_id = 'public-assets'
         AND (storage.foldername(name))[1] = 'organisations'
         AND (storage.foldername(name))[3] = 'logo'
         AND dovrane_private.may_write_org_logo((storage.foldername(name))[2]))
  WITH CHECK (bucket_id = 'public-assets'
              AND (storage.foldername(name))[1] = 'organisations'
              AND (storage.foldername(name))[3] = 'logo'
              AND cardinality(storage.foldername(name)) = 3
              AND dovrane_private.may_write_org_logo((storage.foldername(name))[2]));

CREATE POLICY public_assets_logo_delete ON storage.objects FOR DELETE TO authenticated
  USING (bucket_id = 'public-assets'
         AND (storage.foldername(name))[1] = 'organisations'
         AND (storage.foldername(name))[3] = 'logo'
         AND dovrane_private.may_write_org_logo((storage.foldername(name))[2]));
