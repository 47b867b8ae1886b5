-- Joining an organisation. Knowing an organisation's id no longer makes one a
-- member: the id files a join request, and membership comes only from the
-- organisation's creator (or an administrator) approving it, in one
-- procedure. Organisation rows are read by their members, their creator and
-- administrators; everyone else learns an id and a name only through the
-- two lookups below.

DROP POLICY organisations_select ON dovrane.organisations;
CREATE POLICY organisations_select ON dovrane.organisations FOR SELECT TO authenticated
  USING ((SELECT auth.uid()) = ANY (member_uids)
         OR created_by_uid = (SELECT auth.uid())
         OR (SELECT dovrane_private.is_admin()));

-- The "join by id" screen: the name of the organisation with exactly this id.
CREATE FUNCTION dovrane.find_organisation_by_id(p_org_id uuid)
RETURNS TABLE (id uuid, name text)
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = ''
AS $$
BEGIN
  PERFORM dovrane_private.require_caller();
  RETURN QUERY SELECT o.id, o.name FROM dovrane.organisations o WHERE o.id = p_org_id;
END
$$;

-- Adds p_user_id to the organisation and points their profile at it; the
-- caller has been checked. A user belongs to one organisation at a time.
CREATE FUNCTION dovrane_private.add_org_member(p_org_id uuid, p_user_id uuid) RETURNS void
LANGUAGE plpgsql
SET search_path = ''
AS $$
DECLARE
  current_org uuid;
BEGIN
  SELECT u.org_id INTO current_org FROM dovrane.users u WHERE u.uid = p_user_id FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'user not found' USING ERRCODE = 'P0002';
  END IF;
  IF current_org IS NOT NULL AND current_org <> p_org_id THEN
    RAISE EXCEPTION 'the user already belongs to another organisation' USING ERRCODE = '55000';
  END IF;
  UPDATE dovrane.organisations
     SET member_uids = member_uids || p_user_id
   WHERE id = p_org_id AND NOT (p_user_id = ANY (member_uids));
  UPDATE dovrane.users SET org_id = p_org_id WHERE uid = p_user_id AND org_id IS DISTINCT FROM p_org_id;
END
$$;
REVOKE ALL ON FUNCTION dovrane_private.add_org_member(uuid, uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION dovrane_private.add_org_member(uuid, uuid) TO dovrane_definer;

-- For the organisation's creator (a user who has asked to join) and for
-- administrators; nobody adds themself.
CREATE OR REPLACE FUNCTION dovrane.dovrane_add_org_member(p_org_id uuid, p_user_id uuid) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
DECLARE
  caller uuid := dovrane_private.require_caller();
  org dovrane.organisations%ROWTYPE;
BEGIN
  SELECT * INTO org FROM dovrane.organisations WHERE id = p_org_id FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'organisation not found' USING ERRCODE = 'P0002';
  END IF;
  IF NOT (dovrane_private.is_admin()
          OR (org.created_by_uid = caller
              AND EXISTS (SELECT 1 FROM dovrane.org_join_requests r
                           WHERE r.org_id = p_org_id AND r.user_id = p_user_id
                             AND r.status IN ('pending', 'approved')))) THEN
    RAISE EXCEPTION 'only the organisation''s creator adds members, after they asked to join'
      USING ERRCODE = '42501';
  END IF;
  PERFORM dovrane_private.add_org_member(p_org_id, p_user_id);
END
$$;

-- Ends a membership: the member themself, the creator or an administrator,
-- each with their second factor when they have one.
CREATE OR REPLACE FUNCTION dovrane.dovrane_remove_org_member(p_org_id uuid, p_user_id uuid) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
DECLARE
  caller uuid := dovrane_private.require_caller();
  org dovrane.organisations%ROWTYPE;
BEGIN
  SELECT * INTO org FROM dovrane.organisations WHERE id = p_org_id FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'organisation not found' USING ERRCODE = 'P0002';
  END IF;
  IF NOT (p_user_id = caller OR org.created_by_uid = caller OR dovrane_private.is_admin()) THEN
    RAISE EXCEPTION 'not allowed to remove members of this organisation' USING ERRCODE = '42501';
  END IF;
  UPDATE dovrane.organisations SET member_uids = array_remove(member_uids, p_user_id) WHERE id = p_org_id;
  UPDATE dovrane.users SET org_id = NULL WHERE uid = p_user_id AND org_id = p_org_id;
END
$$;

-- Approving a pending request adds the requester and marks the request in
-- one transaction: a failure leaves both as they were.
CREATE FUNCTION dovrane.dovrane_approve_org_join_request(p_request_id uuid) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
DECLARE
  caller uuid := dovrane_private.require_caller();
  request dovrane.org_join_requests%ROWTYPE;
BEGIN
  SELECT * INTO request FROM dovrane.org_join_requests WHERE id = p_request_id FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'join request not found' USING ERRCODE = 'P0002';
  END IF;
  PERFORM 1 FROM dovrane.organisations o
    WHERE o.id = request.org_id AND (o.created_by_uid = caller OR dovrane_private.is_admin())
    FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'only the organisation''s creator answers its join requests' USING ERRCODE = '42501';
  END IF;
  IF request.status <> 'pending' THEN
    RAISE EXCEPTION 'this join request has already been answered' USING ERRCODE = '55000';
  END IF;
  PERFORM dovrane_private.add_org_member(request.org_id, request.user_id);
  UPDATE dovrane.org_join_requests SET status = 'approved', responded_at = now() WHERE id = p_request_id;
END
$$;

-- The creator answers directly only with a refusal; approval is the procedure's.
DROP POLICY org_join_requests_answer ON dovrane.org_join_requests;
CREATE POLICY org_join_requests_answer ON dovrane.org_join_requests FOR UPDATE TO authenticated
  USING (EXISTS (SELECT 1 FROM dovrane.organisations o
                  WHERE o.id = org_id AND o.created_by_uid = (SELECT auth.uid()))
         OR (SELECT dovrane_private.is_admin()))
  WITH CHECK ((EXISTS (SELECT 1 FROM dovrane.organisations o
                        WHERE o.id = org_id AND o.created_by_uid = (SELECT auth.uid()))
               OR (SELECT dovrane_private.is_admin()))
              AND status = 'rejected');

-- One open request per user and organisation, so a request cannot be
-- repeated to flood the owner with notices.
CREATE UNIQUE INDEX org_join_requests_one_pending_key ON dovrane.org_join_requests (org_id, user_id)
  WHERE status = 'pending';

-- The name and address on a request are the requester's own: the profile's
-- display name and the account's e-mail, whatever the request carried.
CREATE FUNCTION dovrane_private.fill_join_request_identity() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
BEGIN
  NEW.user_name := (SELECT left(nullif(btrim(u.display_name), ''), 100) FROM dovrane.users u WHERE u.uid = NEW.user_id);
  NEW.user_email := (SELECT a.email FROM auth.users a WHERE a.id = NEW.user_id);
  RETURN NEW;
END
$$;
CREATE TRIGGER org_join_requests_identity BEFORE INSERT ON dovrane.org_join_requests
  FOR EACH ROW EXECUTE FUNCTION dovrane_private.fill_join_request_identity();

-- The owner's notice of a new request, built here from the stored request:
-- fixed wording around the requester's name and address, and an internal
-- link. Nobody writes notifications for other users any more.
CREATE FUNCTION dovrane_private.notify_join_request() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = ''
AS $$
BEGIN
  INSERT INTO dovrane.notifications (user_id, type, title, body, link)
  SELECT o.created_by_uid, 'org_join_request',
         coalesce(NEW.user_name, 'Someone') || ' wants to join ' || o.name,
         coalesce(NEW.user_email, 'A new user') || ' has requested to join your organisation.',
         '/account'
    FROM dovrane.organisations o
   WHERE o.id = NEW.org_id;
  RETURN NULL;
END
$$;
CREATE TRIGGER org_join_requests_notify AFTER INSERT ON dovrane.org_join_requests
  FOR EACH ROW EXECUTE FUNCTION dovrane_private.notify_join_request();

DROP POLICY notifications_join_request_notice ON dovrane.notifications;
REVOKE INSERT ON dovrane.notifications FROM authenticated;

REVOKE ALL ON FUNCTION dovrane.find_organisation_by_id(uuid), dovrane.dovrane_approve_org_join_request(uuid),
  dovrane_private.fill_join_request_identity(), dovrane_private.notify_join_request()
  FROM PUBLIC, anon, authenticated;
GRANT EXECUTE ON FUNCTION dovrane.find_organisation_by_id(uuid), dovrane.dovrane_approve_org_join_request(uuid)
  TO authenticated, service_role;
