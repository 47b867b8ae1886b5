// Steps several screens share, done through the window as a person does them.
import { click, type, waitForPath } from './screen';
import { appOrigin, type DovraneSession } from './session';

/**
 * A window with nothing stored (no session, no referral code) showing `path`. It takes one
 * page load: leaving a page while its start-up is still reading the pending stores leaves the
 * web view's local database stuck for later writes.
 */
export async function startSignedOut(app: DovraneSession, path = '/login'): Promise<void> {
  if (!(await app.currentUrl()).startsWith(`${appOrigin}/`)) await app.load('/');
  await app.evaluate(() => localStorage.clear(), []);
  await app.load(path);
}

/** Signs in on the sign-in screen and waits for the signed-in home. */
export async function signInThroughScreen(
  app: DovraneSession,
  email: string,
  password: string,
): Promise<void> {
  await startSignedOut(app);
  await type(app, 'input[name="email"]', email);
  await type(app, 'input[name="password"]', password);
  await click(app, 'Sign in');
}

/** The header's navigation links, in order. */
export async function headerLinks(app: DovraneSession): Promise<string[]> {
  return app.evaluate(
    () =>
      Array.from(document.querySelectorAll<HTMLAnchorElement>('nav[aria-label="Main"] a')).map(
        (a) => `${a.innerText.trim()} ${a.getAttribute('href')}`,
      ),
    [],
  );
}

/** The bottom bar's links, in order (the bar is only shown on narrow windows). */
export async function bottomBarLinks(app: DovraneSession): Promise<string[]> {
  return app.evaluate(
    () =>
      Array.from(document.querySelectorAll<HTMLAnchorElement>('nav[aria-label="Shortcuts"] a')).map(
        (a) => `${a.textContent?.trim() ?? ''} ${a.getAttribute('href')}`,
      ),
    [],
  );
}

export async function signOutThroughHeader(app: DovraneSession): Promise<void> {
  await click(app, 'Sign out');
  await waitForPath(app, '/login');
}
