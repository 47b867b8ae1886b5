-- Certificate records: a photo limit the backend keeps, and corrections issued
-- in one transaction.
--
-- Both procedures run with the caller's rights: the issuer's own insert and
-- update rights on certificates, and the row rules behind them, are exactly
-- what may happen here, so no definer role is needed. Each checks its caller
-- itself as well, so that a refusal says why.
--
-- Errors carry SQLSTATEs as in the earlier procedures (42501 not allowed,
-- P0002 no such row, 22023 bad argument, 55000 wrong state), plus:
--   DV001  the certificate already has its 10 photos

-- ------------------------------------------------------ certificate photos
-- At most 10 photos per certificate. The row is locked while its photos are
-- counted, so two uploads at once cannot both become the 10th.

CREATE OR REPLACE FUNCTION dovrane.dovrane_append_certificate_photo(p_cert_id uuid, p_photo jsonb) RETURNS void
LANGUAGE plpgsql
SET search_path = ''
AS $$
DECLARE
  v_photos jsonb;
BEGIN
  IF jsonb_typeof(p_photo) IS DISTINCT FROM 'object'
     OR jsonb_typeof(p_photo -> 'path') IS DISTINCT FROM 'string'
     OR p_photo ->> 'path' = '' THEN
    RAISE EXCEPTION 'p_photo must be an object with a path' USING ERRCODE = '22023';
  END IF;
  SELECT c.photos INTO v_photos
    FROM dovrane.certificates c
   WHERE c.id = p_cert_id AND c.issued_by_uid = auth.uid()
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'certificate not found' USING ERRCODE = 'P0002';
  END IF;
  -- Already appended (a retried upload whose answer was lost) is success.
  IF v_photos @> jsonb_build_array(jsonb_build_object('path', p_photo ->> 'path')) THEN
    RETURN;
  END IF;
  IF jsonb_array_length(v_photos) >= 10 THEN
    RAISE EXCEPTION 'this certificate already has 10 photos'
      USING ERRCODE = 'DV001', HINT = 'Delete a photo before adding another.';
  END IF;
  UPDATE dovrane.certificates
     SET photos = photos || jsonb_build_array(p_photo)
   WHERE id = p_cert_id;
END
$$;

-- ------------------------------------------------------------- corrections
-- Inserts the corrected certificate (its id chosen by the device) and marks
-- the original superseded by it, moving the customer reminder across. Called
-- again with the same new id after it succeeded (an answer lost on the way),
-- it answers that id and changes nothing.

CREATE FUNCTION dovrane.dovrane_issue_correction(p_original_id uuid, p_certificate jsonb) RETURNS uuid
LANGUAGE plpgsql
SET search_path = ''
AS $$
DECLARE
  v_me uuid := auth.uid();
  v_original dovrane.certificates;
  v_new dovrane.certificates;
BEGIN
  IF v_me IS NULL THEN
    RAISE EXCEPTION 'sign in first' USING ERRCODE = '42501';
  END IF;
  IF jsonb_typeof(p_certificate) IS DISTINCT FROM 'object'
     OR jsonb_typeof(p_certificate -> 'id') IS DISTINCT FROM 'string' THEN
    RAISE EXCEPTION 'p_certificate must be an object with an id' USING ERRCODE = '22023';
  END IF;
  -- The caller's own rights decide what is written; a value naming someone
  -- else as issuer is refused rather than quietly replaced.
  IF p_certificate ? 'issued_by_uid'
     AND (p_certificate ->> 'issued_by_uid') IS DISTINCT FROM v_me::text THEN
    RAISE EXCEPTION 'a correction is issued by the signed-in user' USING ERRCODE = '42501';
  END IF;

  -- Text, date and id columns take JSON strings only: an object or number
  -- must not slip in as its own text.
  IF EXISTS (SELECT 1 FROM jsonb_each(p_certificate) AS f(key, value)
              WHERE f.key IN ('id', 'type_code', 'type_name', 'country', 'property_id', 'job_id',
                              'issued_by_name', 'issue_date', 'expiry_date', 'pdf_url', 'file_name',
                              'notes', 'org_id')
                AND jsonb_typeof(f.value) NOT IN ('string', 'null')) THEN
    RAISE EXCEPTION 'p_certificate has a value of the wrong type' USING ERRCODE = '22023';
  END IF;
  BEGIN
    -- Fields that only the backend sets are left out of the row the device sent.
    v_new := jsonb_populate_record(NULL::dovrane.certificates,
               p_certificate - ARRAY['issued_by_uid', 'photos', 'customer_reminder', 'superseded_by',
                                     'is_superseded', 'created_at', 'updated_at']);
  EXCEPTION
    WHEN data_exception THEN
      RAISE EXCEPTION 'p_certificate has a value of the wrong type: %', SQLERRM USING ERRCODE = '22023';
  END;

  SELECT * INTO v_original FROM dovrane.certificates c
   WHERE c.id = p_original_id AND c.issued_by_uid = v_me
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'certificate not found' USING ERRCODE = 'P0002';
  END IF;
  IF v_original.is_superseded OR v_original.superseded_by IS NOT NULL THEN
    IF v_original.superseded_by = v_new.id THEN
      RETURN v_new.id;
    END IF;
    RAISE EXCEPTION 'this certificate has already been corrected' USING ERRCODE = '55000';
  END IF;
  IF v_new.id = p_original_id THEN
    RAISE EXCEPTION 'a correction needs an id of its own' USING ERRCODE = '22023';
  END IF;

  -- The insert passes the table's own rules (row security, checks, references).
  INSERT INTO dovrane.certificates (id, type_code, type_name, country, property_id, job_id, issued_by_uid,
                                    issued_by_name, issue_date, expiry_date, pdf_url, file_name, notes,
                                    form_data, org_id, customer_reminder)
  VALUES (v_new.id, v_new.type_code, v_new.type_name, coalesce(v_new.country, 'GB'), v_new.property_id,
          v_new.job_id, v_me, v_new.issued_by_name, v_new.issue_date, v_new.expiry_date, v_new.pdf_url,
          v_new.file_name, v_new.notes, v_new.form_data, v_new.org_id, v_original.customer_reminder);

  UPDATE dovrane.certificates
     SET is_superseded = true, superseded_by = v_new.id, customer_reminder = false
   WHERE id = p_original_id;
  RETURN v_new.id;
END
$$;

REVOKE ALL ON FUNCTION dovrane.dovrane_issue_correction(uuid, jsonb) FROM PUBLIC, anon, authenticated;
GRANT EXECUTE ON FUNCTION dovrane.dovrane_issue_correction(uuid, jsonb) TO authenticated, service_role;
-- CREATE OR REPLACE keeps the earlier grants; restated so this file alone says who may call it.
REVOKE ALL ON FUNCTION dovrane.dovrane_append_certificate_photo(uuid, jsonb) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION dovrane.dovrane_append_certificate_photo(uuid, jsonb) TO authenticated, service_role;
