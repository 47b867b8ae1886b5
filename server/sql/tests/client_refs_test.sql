-- The device's reference on quotes and invoices: at most one document per
-- creator and reference, found again by its creator, fixed once inserted.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(14);

SELECT col_type_is('dovrane', 'quotes', 'client_ref', 'text', 'quotes carry a text reference');
SELECT col_is_null('dovrane', 'quotes', 'client_ref', 'which documents made online leave empty');
SELECT col_type_is('dovrane', 'invoices', 'client_ref', 'text', 'invoices carry one too');
SELECT col_is_null('dovrane', 'invoices', 'client_ref', 'and may leave it empty');

CREATE FUNCTION pg_temp.add_quote(p_actor text, p_ref text) RETURNS text
LANGUAGE sql AS $$
  SELECT tst.run_as(p_actor, format(
    $q$INSERT INTO dovrane.quotes (created_by_uid, client_id, quote_number, client_ref)
       VALUES ({%s}, {client}, 'QUO-9', %L)$q$, p_actor, p_ref))
$$;

CREATE FUNCTION pg_temp.add_invoice(p_actor text, p_ref text) RETURNS text
LANGUAGE sql AS $$
  SELECT tst.run_as(p_actor, format(
    $q$INSERT INTO dovrane.invoices (created_by_uid, client_id, invoice_number, issue_date, due_date, client_ref)
       VALUES ({%s}, {client}, 'INV-9', current_date, current_date + 30, %L)$q$, p_actor, p_ref))
$$;

SELECT is(pg_temp.add_quote('owner', NULL) || pg_temp.add_quote('owner', NULL), 'okok',
          'any number of quotes without a reference');
SELECT is(pg_temp.add_quote('owner', 'device-ref-1'), 'ok', 'a quote stored with its reference');
SELECT is(pg_temp.add_quote('owner', 'device-ref-1'), '23505',
          'a second quote of the same creator with the same reference is refused');
SELECT is(pg_temp.add_quote('member', 'device-ref-1'), 'ok',
          'another creator''s reference is their own, even inside the organisation');

SELECT is(pg_temp.add_invoice('owner', 'device-ref-1'), 'ok', 'an invoice may share a quote''s reference');
SELECT is(pg_temp.add_invoice('owner', 'device-ref-1'), '23505',
          'but not another invoice''s of the same creator');

SELECT is(tst.rows_as('owner', $$SELECT quote_number FROM dovrane.quotes
                                  WHERE created_by_uid = {owner} AND client_ref = 'device-ref-1'$$),
          '[{"quote_number": "QUO-9"}]'::jsonb,
          'the creator finds the quote by its reference');
SELECT is(tst.rows_as('outsider', $$SELECT id FROM dovrane.quotes WHERE client_ref = 'device-ref-1'$$),
          '[]'::jsonb, 'nobody outside the organisation sees it');

SELECT is(tst.outcome('owner', $$UPDATE dovrane.quotes SET client_ref = 'other' WHERE client_ref = 'device-ref-1'$$),
          'denied', 'a quote''s reference cannot be changed');
SELECT is(tst.outcome('owner', $$UPDATE dovrane.invoices SET client_ref = NULL WHERE client_ref = 'device-ref-1'$$),
          'denied', 'nor an invoice''s');

SELECT * FROM finish();
ROLLBACK;
