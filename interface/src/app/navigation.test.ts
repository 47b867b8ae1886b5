import { describe, expect, test } from 'vitest';
import type { UserProfile } from '../records/account';
import type { UserRole } from '../records/enums';
import { bottomBarLinks, navigationFor } from './navigation';

function profile(role: UserRole, isAdmin = false): UserProfile {
  return {
    uid: 'u1',
    email: 'a@example.com',
    displayName: 'A',
    role,
    isAdmin,
    createdAt: new Date(),
  };
}

const trade = ['Dashboard', 'Jobs', 'Certificates', 'Invoices', 'Account'];
const property = ['Dashboard', 'Portfolio', 'Properties', 'Search', 'Account'];

describe('the navigation set', () => {
  test.each([
    ['no profile yet', null, trade],
    ['a tradesman', profile('tradesman'), trade],
    ['a landlord', profile('landlord'), property],
    ['a property manager', profile('pm'), property],
    ['an administrator tradesman', profile('tradesman', true), [...trade, 'Admin']],
    ['an administrator landlord', profile('landlord', true), [...property, 'Admin']],
  ])('%s', (_, who, labels) => {
    expect(navigationFor(who).map((link) => link.label)).toEqual(labels);
  });

  test('the bottom bar never carries the administrator link', () => {
    const links = bottomBarLinks(navigationFor(profile('tradesman', true)));
    expect(links.map((link) => link.label)).toEqual(trade);
  });
});
