import type { UserProfile } from '../records/account';

export interface NavigationLink {
  label: string;
  path: string;
}

const propertyLinks: readonly NavigationLink[] = [
  { label: 'Dashboard', path: '/' },
  { label: 'Portfolio', path: '/portfolio' },
  { label: 'Properties', path: '/properties' },
  { label: 'Search', path: '/search' },
  { label: 'Account', path: '/account' },
];

const tradeLinks: readonly NavigationLink[] = [
  { label: 'Dashboard', path: '/' },
  { label: 'Jobs', path: '/jobs' },
  { label: 'Certificates', path: '/certificates' },
  { label: 'Invoices', path: '/invoices' },
  { label: 'Account', path: '/account' },
];

const adminLink: NavigationLink = { label: 'Admin', path: '/admin' };

/** Landlords and property managers look after properties; everyone else does the work. */
export function navigationFor(profile: UserProfile | null): NavigationLink[] {
  const links = profile?.role === 'landlord' || profile?.role === 'pm' ? propertyLinks : tradeLinks;
  return profile?.isAdmin ? [...links, adminLink] : [...links];
}

/** The bottom bar has room for five, so the administrator's extra link never shows there. */
export function bottomBarLinks(links: readonly NavigationLink[]): NavigationLink[] {
  return links.slice(0, 5);
}
