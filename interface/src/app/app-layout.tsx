import { LogOut, Menu, MessageSquare } from 'lucide-react';
import { Suspense, useCallback, useState, type ReactNode } from 'react';
import { NavLink, Outlet, useNavigate } from 'react-router';
import { useAuth } from '../auth/auth-context';
import { SlowLoadingIndicator } from '../ui/slow-loading-indicator';
import { FeedbackDialog } from './feedback-dialog';
import { bottomBarLinks, navigationFor, type NavigationLink } from './navigation';
import { NotificationBell } from './notification-bell';
import { reloadCurrentPage } from './reload-app';

function NavigationLinks({
  links,
  className,
  onChoose,
}: {
  links: readonly NavigationLink[];
  className: string;
  onChoose?: () => void;
}) {
  return (
    <>
      {links.map((link) => (
        <NavLink
          key={link.path}
          to={link.path}
          end={link.path === '/'}
          className={({ isActive }) => (isActive ? `${className} active` : className)}
          onClick={onChoose}
        >
          {link.label}
        </NavLink>
      ))}
    </>
  );
}

/** The signed-in shell: header, navigation for the user's role, and the screen in the middle. */
export function AppLayout({ children }: { children?: ReactNode }) {
  const { user, profile, signOut } = useAuth();
  const navigate = useNavigate();
  const [menuOpen, setMenuOpen] = useState(false);
  const [feedbackOpen, setFeedbackOpen] = useState(false);
  const closeFeedback = useCallback(() => setFeedbackOpen(false), []);
  const links = navigationFor(profile);
  const displayName = profile?.displayName ?? '';

  async function handleSignOut() {
    setMenuOpen(false);
    await signOut();
    navigate('/login');
  }

  return (
    <div className="app-shell">
      <header className="app-header">
        <button
          type="button"
          className="icon-button menu-toggle"
          aria-label="Toggle menu"
          aria-expanded={menuOpen}
          onClick={() => setMenuOpen((open) => !open)}
        >
          <Menu aria-hidden="true" />
        </button>
        <span className="app-name">Dovrane</span>
        <nav className="header-nav" aria-label="Main">
          <NavigationLinks links={links} className="header-link" />
        </nav>
        <div className="header-end">
          {displayName && <span className="header-user">{displayName}</span>}
          <NotificationBell />
          <button
            type="button"
            className="icon-button"
            aria-label="Sign out"
            title="Sign out"
            onClick={() => void handleSignOut()}
          >
            <LogOut aria-hidden="true" />
          </button>
        </div>
      </header>

      {menuOpen && (
        <div
          className="side-panel-backdrop"
          onMouseDown={(event) => {
            if (event.target === event.currentTarget) setMenuOpen(false);
          }}
        >
          <aside className="side-panel">
            <p className="side-panel-name">{displayName}</p>
            <p className="muted">{profile?.email ?? user?.email ?? ''}</p>
            <nav className="side-nav" aria-label="Menu">
              <NavigationLinks
                links={links}
                className="side-link"
                onChoose={() => setMenuOpen(false)}
              />
            </nav>
            <button
              type="button"
              className="button button-secondary"
              onClick={() => void handleSignOut()}
            >
              Sign out
            </button>
          </aside>
        </div>
      )}

      <main className="app-main">
        <Suspense
          fallback={
            <SlowLoadingIndicator label="Loading..." onRetry={() => void reloadCurrentPage()} />
          }
        >
          {children ?? <Outlet />}
        </Suspense>
      </main>

      <nav className="bottom-bar" aria-label="Shortcuts">
        <NavigationLinks links={bottomBarLinks(links)} className="bottom-link" />
      </nav>

      <button
        type="button"
        className="feedback-button"
        aria-label="Send feedback"
        onClick={() => setFeedbackOpen(true)}
      >
        <MessageSquare aria-hidden="true" />
      </button>
      {feedbackOpen && <FeedbackDialog onClose={closeFeedback} />}
    </div>
  );
}
