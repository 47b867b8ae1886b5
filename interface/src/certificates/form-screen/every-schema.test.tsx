import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { getFormSchemaTypes, loadSchema } from '../schema-registry';
import { buildDefaultFormData } from '../schema/defaults';
import { isRepeatingGroup, type FormSchema } from '../schema/types';
import { ReviewPage } from './review-page';
import { StepPage } from './step-page';

// Every schema's steps and review page draw from a new form's data: no schema may hold a
// construct the screen cannot show.
const schemas: FormSchema[] = [];

beforeAll(async () => {
  for (const country of ['GB', 'IE', 'AU', 'US']) {
    for (const code of getFormSchemaTypes(country)) schemas.push(await loadSchema(country, code));
  }
}, 60_000);

afterEach(cleanup);

const ignore = () => undefined;

describe('every schema on screen', () => {
  it('has all 150 schemas to draw', () => {
    expect(schemas).toHaveLength(150);
  });

  it('draws every step with its title and a control for each field and group', () => {
    const problems: string[] = [];
    for (const schema of schemas) {
      const data = buildDefaultFormData(schema, new Date(2025, 5, 1));
      for (const step of schema.steps) {
        const { container, unmount } = render(
          <StepPage step={step} data={data} errors={{}} onChange={ignore} onItemsChange={ignore} />,
        );
        const where = `${schema.country}/${schema.typeCode} ${step.key}`;
        if (screen.queryAllByRole('heading', { name: step.title }).length === 0)
          problems.push(`${where}: title`);
        const groups = step.content.filter(isRepeatingGroup);
        for (const group of groups) {
          if (
            group.visibleWhen === undefined &&
            !container.querySelector(`[data-group-key="${group.key}"]`)
          )
            problems.push(`${where}: group ${group.key}`);
        }
        // A step whose sections all wait for an answer elsewhere may show nothing yet.
        const alwaysShown = step.content.some(
          (item) =>
            item.visibleWhen === undefined &&
            (isRepeatingGroup(item) ||
              item.fields.some((field) => field.visibleWhen === undefined)),
        );
        const fields = container.querySelectorAll('[data-field-path]').length;
        if (alwaysShown && fields === 0 && groups.length === 0)
          problems.push(`${where}: no fields`);
        unmount();
      }
    }
    expect(problems).toEqual([]);
  }, 120_000);

  it('draws every review page with its checklist and the submit button', () => {
    const problems: string[] = [];
    for (const schema of schemas) {
      const { unmount } = render(
        <ReviewPage
          schema={schema}
          data={buildDefaultFormData(schema, new Date(2025, 5, 1))}
          acknowledged={new Map()}
          status="idle"
          onFix={ignore}
          onAcknowledge={ignore}
          onBack={ignore}
          onSubmit={ignore}
        />,
      );
      const where = `${schema.country}/${schema.typeCode}`;
      if (screen.queryAllByText(schema.complianceChecklist.title).length === 0)
        problems.push(`${where}: checklist`);
      if (!screen.queryByRole('button', { name: 'Submit certificate' }))
        problems.push(`${where}: submit`);
      unmount();
    }
    expect(problems).toEqual([]);
  }, 120_000);
});
