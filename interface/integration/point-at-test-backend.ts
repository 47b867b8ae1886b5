// Points the interface's one backend client at the throw-away backend of this run. The build
// settings module reads these variables; the desktop program's bridge, which needs the
// running program, is replaced by the test network.
import { inject, vi } from 'vitest';

vi.stubEnv('VITE_BACKEND_URL', inject('backendUrl'));
vi.stubEnv('VITE_BACKEND_ANON_KEY', inject('anonKey'));
vi.stubEnv('VITE_SITE_ORIGIN', 'https://site.test');

vi.mock('../src/backend/bridge-fetch', async () => {
  const { testNetworkFetch } = await import('./network');
  return { bridgeFetch: testNetworkFetch };
});
