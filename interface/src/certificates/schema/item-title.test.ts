import { describe, expect, it } from 'vitest';
import { fillTitleTemplate, itemCardTitle } from './item-title';

describe('fillTitleTemplate', () => {
  it.each<[string, Record<string, unknown>, number, string]>([
    ['Appliance {n}', {}, 0, 'Appliance 1'],
    ['Appliance {n}', {}, 1, 'Appliance 2'],
    ['Limitation {_index}', {}, 2, 'Limitation 3'],
    ['Row {index}', {}, 9, 'Row 10'],
    [
      'Circuit {circuitNumber}: {designation}',
      { circuitNumber: '', designation: '' },
      0,
      'Circuit :',
    ],
    [
      'Circuit {circuitNumber}: {designation}',
      { circuitNumber: 4, designation: 'Cooker' },
      0,
      'Circuit 4: Cooker',
    ],
    [
      '{code} — {description}',
      { code: '1.1', description: 'Service head' },
      0,
      '1.1 — Service head',
    ],
    ['{code}: {description}', {}, 0, ':'],
    ['{missing}', {}, 0, ''],
    ['  {name}  ', { name: 'Boiler' }, 0, 'Boiler'],
    ['{done}', { done: false }, 0, 'false'],
    ['{not a placeholder}', {}, 0, '{not a placeholder}'],
  ])('fills %s', (template, item, index, expected) => {
    expect(fillTitleTemplate(template, item, index)).toBe(expected);
  });
});

describe('itemCardTitle', () => {
  it('falls back to the item label and position only when the filled template is empty', () => {
    const group = { titleTemplate: '{location}', itemLabel: 'appliance' };
    expect(itemCardTitle(group, { location: '' }, 1)).toBe('appliance 2');
    expect(itemCardTitle(group, { location: 'Loft' }, 1)).toBe('Loft');
  });
});
