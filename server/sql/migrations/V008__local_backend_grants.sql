-- The local backend prepares each statement once per connection, before it takes on the
-- caller's role; preparing resolves schema names, so the login role needs to see the
-- schemas. It still holds no rights on any table or procedure in them. Skipped with
-- `db-migrate.sh --hosted`, where no local backend connects.

GRANT USAGE ON SCHEMA dovrane, storage, auth TO authenticator;
