-- Job, quote and invoice numbers: consecutive per user or per organisation
-- and per kind, issued only to the signed-in user for their own scope.
BEGIN;
\ir lib/fixtures.sql
SELECT plan(10);

SELECT is(tst.rows_as('owner', $$SELECT dovrane.next_job_number({owner}, {org_a}) AS n
                                  UNION ALL SELECT dovrane.next_job_number({owner}, {org_a})$$),
          '[{"n": "JOB-0001"}, {"n": "JOB-0002"}]'::jsonb,
          'an organisation''s job numbers count up from JOB-0001');
SELECT is(tst.rows_as('member', $$SELECT dovrane.next_job_number({member}, {org_a}) AS n$$),
          '[{"n": "JOB-0003"}]'::jsonb,
          'every member of the organisation draws from the same sequence');
SELECT is(tst.rows_as('owner', $$SELECT dovrane.next_job_number({owner}, NULL) AS n$$),
          '[{"n": "JOB-0001"}]'::jsonb,
          'numbers outside an organisation are the user''s own sequence');
SELECT is(tst.rows_as('owner', $$SELECT dovrane.next_quote_number({owner}, {org_a}) AS q,
                                        dovrane.next_invoice_number({owner}, {org_a}) AS i$$),
          '[{"q": "QUO-0001", "i": "INV-0001"}]'::jsonb,
          'quotes and invoices have sequences of their own');
SELECT is(tst.rows_as('outsider', $$SELECT dovrane.next_invoice_number({outsider}, {org_b}) AS n$$),
          '[{"n": "INV-0001"}]'::jsonb,
          'another organisation''s sequence is separate');

UPDATE dovrane_private.document_counters SET last_value = 9999
 WHERE scope = 'org' AND scope_id = tst.id('org_a')::uuid AND kind = 'job';
SELECT is(tst.rows_as('owner', $$SELECT dovrane.next_job_number({owner}, {org_a}) AS n$$),
          '[{"n": "JOB-10000"}]'::jsonb,
          'numbers grow past four digits instead of being cut');

SELECT is(tst.run_as('owner', $$SELECT dovrane.next_invoice_number({member}, {org_a})$$), '42501',
          'a number cannot be drawn in another user''s name');
SELECT is(tst.run_as('outsider', $$SELECT dovrane.next_invoice_number({outsider}, {org_a})$$), '42501',
          'nor for an organisation one does not belong to');
SELECT is(tst.rows_as('owner', $$SELECT dovrane.next_invoice_number({owner}, {org_a}) AS n$$),
          '[{"n": "INV-0002"}]'::jsonb,
          'refused calls use up no number');
SELECT is(tst.outcome('owner', $$SELECT 1 FROM dovrane_private.document_counters$$), 'denied',
          'the counters themselves are out of the users'' reach');

SELECT * FROM finish();
ROLLBACK;
