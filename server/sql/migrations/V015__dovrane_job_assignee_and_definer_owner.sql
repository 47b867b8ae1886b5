-- A job is assigned only to someone who may work on it: a member of the
-- job's organisation, or, for a job without one, its creator. An assignment
-- puts the job into the assignee's calendar feed, so it must not reach
-- strangers.
CREATE FUNCTION dovrane_private.check_job_assignee() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
BEGIN
  IF NEW.assigned_to_uid IS NULL
     OR (TG_OP = 'UPDATE'
         AND NEW.assigned_to_uid IS NOT DISTINCT FROM OLD.assigned_to_uid
         AND NEW.org_id IS NOT DISTINCT FROM OLD.org_id) THEN
    RETURN NEW;
  END IF;
  IF NEW.org_id IS NULL THEN
    IF NEW.assigned_to_uid <> NEW.created_by_uid THEN
      RAISE EXCEPTION 'a job without an organisation is assigned only to its creator'
        USING ERRCODE = '42501';
    END IF;
  ELSIF NOT EXISTS (SELECT 1 FROM dovrane.organisations o
                     WHERE o.id = NEW.org_id AND NEW.assigned_to_uid = ANY (o.member_uids)) THEN
    RAISE EXCEPTION 'the assignee must be a member of the job''s organisation' USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END
$$;
REVOKE ALL ON FUNCTION dovrane_private.check_job_assignee() FROM PUBLIC, anon, authenticated;
CREATE TRIGGER jobs_check_assignee BEFORE INSERT OR UPDATE OF assigned_to_uid, org_id ON dovrane.jobs
  FOR EACH ROW EXECUTE FUNCTION dovrane_private.check_job_assignee();

-- Every SECURITY DEFINER procedure of the product now runs as
-- dovrane_definer (see V010). Procedures added later are created by their
-- migration with the same ALTER ... OWNER.
DO $$
DECLARE
  f regprocedure;
BEGIN
  FOR f IN SELECT p.oid::regprocedure FROM pg_proc p
            WHERE p.pronamespace IN ('dovrane'::regnamespace, 'dovrane_private'::regnamespace,
                                     'dovrane_policy'::regnamespace)
              AND p.prosecdef
  LOOP
    EXECUTE format('ALTER FUNCTION %s OWNER TO dovrane_definer', f);
  END LOOP;
END
$$;
