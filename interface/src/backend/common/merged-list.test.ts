// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { byName, mergedList, newestFirst } from './merged-list';

interface Item {
  id: string;
  name: string;
  createdAt: Date;
}

const item = (id: string, day: number, name = id): Item => ({
  id,
  name,
  createdAt: new Date(Date.UTC(2025, 0, day)),
});
const ids = (items: Item[]) => items.map((entry) => entry.id);
const failing = () => Promise.reject(new Error('read failed'));

describe('mergedList', () => {
  const own = [item('a', 3), item('shared', 2)];
  const organisation = [item('shared', 2), item('b', 4), item('c', 1)];

  it('lists a row that is both the user’s and the organisation’s once, newest first', async () => {
    const merged = await mergedList(
      () => Promise.resolve(own),
      () => Promise.resolve(organisation),
      'org',
      newestFirst,
    );
    expect(ids(merged)).toEqual(['b', 'a', 'shared', 'c']);
  });

  it('keeps the own rows when the organisation read fails, and the reverse', async () => {
    expect(ids(await mergedList(() => Promise.resolve(own), failing, 'org', newestFirst))).toEqual([
      'a',
      'shared',
    ]);
    expect(
      ids(await mergedList(failing, () => Promise.resolve(organisation), 'org', newestFirst)),
    ).toEqual(['b', 'shared', 'c']);
  });

  it('throws when neither read succeeds, rather than showing an empty list', async () => {
    await expect(mergedList<Item>(failing, failing, 'org', newestFirst)).rejects.toThrow(
      'read failed',
    );
  });

  it('lists nothing, without failing, when both reads succeed with no rows', async () => {
    const none = () => Promise.resolve<Item[]>([]);
    await expect(mergedList(none, none, 'org', newestFirst)).resolves.toEqual([]);
  });

  it('reads only the own rows without an organisation, and throws their failure', async () => {
    let organisationReads = 0;
    const countOrganisationRead = () => {
      organisationReads += 1;
      return Promise.resolve(organisation);
    };
    expect(
      ids(
        await mergedList(() => Promise.resolve(own), countOrganisationRead, undefined, newestFirst),
      ),
    ).toEqual(['a', 'shared']);
    expect(organisationReads).toBe(0);
    await expect(
      mergedList(failing, countOrganisationRead, undefined, newestFirst),
    ).rejects.toThrow('read failed');
  });

  it('orders clients alphabetically by name', async () => {
    const merged = await mergedList(
      () => Promise.resolve([item('1', 1, 'Zoe Plumbing'), item('2', 2, 'adam lettings')]),
      () => Promise.resolve([item('3', 3, 'Bell & Co')]),
      'org',
      byName,
    );
    expect(merged.map((entry) => entry.name)).toEqual([
      'adam lettings',
      'Bell & Co',
      'Zoe Plumbing',
    ]);
  });
});
