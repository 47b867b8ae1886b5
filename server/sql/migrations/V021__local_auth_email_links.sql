-- Local stand-in only (skipped on hosted projects, which keep their own auth
-- schema). An address counts as the account's own only once a link mailed to
-- it has been followed: the sign-up confirmation, and the change of address,
-- which waits in email_change until the link sent to the new address is used.
-- Only SHA-256 hashes of the mailed tokens are kept.
ALTER TABLE auth.users
  ADD COLUMN confirmation_token_hash text,
  ADD COLUMN confirmation_sent_at timestamptz,
  ADD COLUMN email_change text,
  ADD COLUMN email_change_token_hash text,
  ADD COLUMN email_change_sent_at timestamptz,
  ADD CONSTRAINT users_email_change_lower CHECK (email_change = lower(email_change));

CREATE UNIQUE INDEX users_confirmation_token_hash_key ON auth.users (confirmation_token_hash)
  WHERE confirmation_token_hash IS NOT NULL;
CREATE UNIQUE INDEX users_email_change_token_hash_key ON auth.users (email_change_token_hash)
  WHERE email_change_token_hash IS NOT NULL;
