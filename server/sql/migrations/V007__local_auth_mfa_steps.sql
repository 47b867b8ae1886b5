-- Local stand-in only (skipped on hosted projects, which keep their own auth
-- schema). A TOTP code is accepted once: each factor remembers the last time
-- step it accepted, and only later steps pass.
ALTER TABLE auth.mfa_factors ADD COLUMN last_totp_step bigint;

COMMENT ON COLUMN auth.mfa_factors.secret IS
  'The TOTP shared secret, sealed (encrypted and authenticated) under a key derived from the backend''s JWT secret.';
