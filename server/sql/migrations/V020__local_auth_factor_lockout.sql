-- Local stand-in only (skipped on hosted projects, which keep their own auth
-- schema). Wrong authenticator codes are counted per factor in the database,
-- so a restart of the backend does not hand a guesser a fresh set of tries.
ALTER TABLE auth.mfa_factors
  ADD COLUMN failed_verify_attempts integer NOT NULL DEFAULT 0
    CHECK (failed_verify_attempts >= 0),
  ADD COLUMN locked_until timestamptz;

COMMENT ON COLUMN auth.mfa_factors.failed_verify_attempts IS
  'Wrong codes in a row since the last accepted one.';
COMMENT ON COLUMN auth.mfa_factors.locked_until IS
  'No code is checked for this factor before this time.';
