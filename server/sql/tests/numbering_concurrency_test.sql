-- 50 sessions ask for the next invoice number of one organisation at the
-- same moment. They must get 50 distinct, consecutive numbers. To make sure
-- they really collide, a first session takes a number inside an open
-- transaction, all 50 queue behind it, and it then rolls back, so its number
-- must be handed out again rather than leave a gap.
--
-- The sessions are real connections (dblink), so the fixtures are committed
-- and removed again at the end.
\set QUIET 1
SET client_min_messages = warning;

CREATE TEMP TABLE ctx AS
SELECT gen_random_uuid() AS user_id, gen_random_uuid() AS org_id,
       format('dbname=%s user=%s port=%s host=%s', current_database(), current_user,
              current_setting('port'), split_part(current_setting('unix_socket_directories'), ',', 1)) AS conninfo;

INSERT INTO auth.users (id, email) SELECT user_id, user_id || '@example.test' FROM ctx;
INSERT INTO dovrane.users (uid, email) SELECT user_id, user_id || '@example.test' FROM ctx;
INSERT INTO dovrane.organisations (id, name, created_by_uid, member_uids)
SELECT org_id, 'Concurrent Ltd', user_id, ARRAY[user_id] FROM ctx;

CREATE FUNCTION pg_temp.open_session(p_name text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  c ctx;
BEGIN
  SELECT * INTO c FROM ctx;
  PERFORM dblink_connect(p_name, c.conninfo);
  PERFORM dblink_exec(p_name, 'SET ROLE authenticated');
  PERFORM dblink_exec(p_name, format('SET request.jwt.claims = %L',
                                     json_build_object('sub', c.user_id, 'role', 'authenticated')::text));
END
$$;

CREATE FUNCTION pg_temp.next_number_sql() RETURNS text
LANGUAGE sql AS $$
  SELECT format('SELECT dovrane.next_invoice_number(%L, %L)', user_id, org_id) FROM ctx
$$;

SELECT pg_temp.open_session('blocker');
SELECT pg_temp.open_session('s' || n) FROM generate_series(1, 50) AS n;

SELECT dblink_exec('blocker', 'BEGIN');
CREATE TEMP TABLE blocker_number AS
SELECT n FROM dblink('blocker', pg_temp.next_number_sql()) AS t(n text);

SELECT dblink_send_query('s' || n, pg_temp.next_number_sql()) FROM generate_series(1, 50) AS n;
-- Wait (at most 10 s) until every session is blocked on the counter row.
CREATE FUNCTION pg_temp.sessions_waiting() RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  waiting integer;
BEGIN
  FOR attempt IN 1..200 LOOP
    -- Activity is read as of a per-transaction snapshot unless cleared.
    PERFORM pg_stat_clear_snapshot();
    SELECT count(*) INTO waiting FROM pg_stat_activity
     WHERE wait_event_type = 'Lock' AND query LIKE 'SELECT dovrane.next_invoice_number(%';
    EXIT WHEN waiting >= 50;
    PERFORM pg_sleep(0.05);
  END LOOP;
  RETURN waiting;
END
$$;
CREATE TEMP TABLE queued AS SELECT pg_temp.sessions_waiting() AS n;
SELECT dblink_exec('blocker', 'ROLLBACK');

CREATE TEMP TABLE issued AS
SELECT r.n FROM generate_series(1, 50) AS s, dblink_get_result('s' || s) AS r(n text);

SELECT dblink_disconnect(name) FROM unnest(dblink_get_connections()) AS name;

\set QUIET 0
SELECT plan(4);
SELECT is((SELECT n FROM queued), 50, 'all 50 sessions queued behind the first');
SELECT is((SELECT n FROM blocker_number), 'INV-0001', 'the first session drew INV-0001 before rolling back');
SELECT is((SELECT count(DISTINCT n)::int FROM issued), 50, '50 concurrent calls got 50 distinct numbers');
SELECT set_eq('SELECT n FROM issued',
              'SELECT ''INV-'' || lpad(i::text, 4, ''0'') FROM generate_series(1, 50) AS i',
              'and they are INV-0001 to INV-0050 with no gap');
SELECT * FROM finish();

DELETE FROM dovrane_private.document_counters WHERE scope_id = (SELECT org_id FROM ctx);
DELETE FROM auth.users WHERE id = (SELECT user_id FROM ctx);
