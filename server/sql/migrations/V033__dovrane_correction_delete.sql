-- Deleting a correction makes the certificate it corrected current again. Without this the
-- original kept is_superseded with no successor (the foreign key only clears superseded_by):
-- shown as superseded by nothing, left out of "most recent" pre-fills and refused any new
-- correction. The customer reminder, moved to the correction when it was issued, moves back.
-- It runs with the deleter's rights: only a certificate's issuer may delete it, and a
-- correction's original has that same issuer.
CREATE FUNCTION dovrane.dovrane_restore_corrected_certificate() RETURNS trigger
LANGUAGE plpgsql
SET search_path = ''
AS $$
BEGIN
  UPDATE dovrane.certificates
     SET is_superseded = false,
         superseded_by = NULL,
         customer_reminder = OLD.customer_reminder
   WHERE superseded_by = OLD.id;
  RETURN OLD;
END;
$$;

REVOKE ALL ON FUNCTION dovrane.dovrane_restore_corrected_certificate() FROM PUBLIC;

CREATE TRIGGER certificates_restore_corrected
  BEFORE DELETE ON dovrane.certificates
  FOR EACH ROW EXECUTE FUNCTION dovrane.dovrane_restore_corrected_certificate();
