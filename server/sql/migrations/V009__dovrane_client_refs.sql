-- A quote or invoice made without a connection is uploaded later, and an upload
-- can fail after the document's head was stored (or succeed with its answer
-- lost). The device's own id for the pending document travels with the head as
-- client_ref, so the next attempt finds the document it already made and
-- completes it instead of creating a second one with a fresh number.
-- Users set it only when inserting: it is in no column UPDATE grant.

ALTER TABLE dovrane.quotes ADD COLUMN client_ref text;
ALTER TABLE dovrane.invoices ADD COLUMN client_ref text;

-- Documents made online carry no reference; NULLs never collide.
CREATE UNIQUE INDEX quotes_created_by_uid_client_ref_key ON dovrane.quotes (created_by_uid, client_ref);
CREATE UNIQUE INDEX invoices_created_by_uid_client_ref_key ON dovrane.invoices (created_by_uid, client_ref);
