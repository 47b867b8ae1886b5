// Reads the build settings (settings.env overlaid by the environment), validates them and
// derives the values the shell and the interface share: the base security policy, the
// in-page policy and the HTTP bridge's URL scope.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const repoRoot = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

export const settingNames = [
  'VITE_BACKEND_URL',
  'VITE_BACKEND_ANON_KEY',
  'VITE_SITE_ORIGIN',
  'VITE_FONT_STYLE_HOST',
  'VITE_FONT_FILE_HOST',
  'VITE_PAYMENT_API_HOST',
  'VITE_PAYMENT_SCRIPT_HOST',
  'VITE_PAYMENT_CHECKOUT_HOST',
  'VITE_ANALYTICS_HOSTS',
  'VITE_STRIPE_CLIENT_ID',
  'VITE_XERO_CLIENT_ID',
  'VITE_QB_CLIENT_ID',
  'VITE_APP_IDENTIFIER',
];

/** Parses KEY=VALUE lines; blank lines and lines starting with "#" are ignored. */
export function parseSettingsFile(text) {
  const values = {};
  for (const [index, raw] of text.split('\n').entries()) {
    const line = raw.trim();
    if (line === '' || line.startsWith('#')) continue;
    const eq = line.indexOf('=');
    if (eq <= 0) throw new Error(`settings.env line ${index + 1}: expected NAME=value`);
    values[line.slice(0, eq).trim()] = line.slice(eq + 1).trim();
  }
  return values;
}

const loopbackHosts = new Set(['127.0.0.1', 'localhost', '[::1]']);
const hostPattern = /^[a-z0-9]([a-z0-9-]*[a-z0-9])?(\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)*(:\d{1,5})?$/;

/** An origin with no path: https, or plain http on a loopback address only. */
export function checkOrigin(name, value, { allowLoopbackHttp }) {
  let url;
  try {
    url = new URL(value);
  } catch {
    throw new Error(`${name} is not a URL: ${JSON.stringify(value)}`);
  }
  const isLoopbackHttp = url.protocol === 'http:' && loopbackHosts.has(url.hostname);
  if (url.protocol !== 'https:' && !(allowLoopbackHttp && isLoopbackHttp)) {
    throw new Error(`${name} must be an https origin (plain http only on a loopback address)`);
  }
  if (url.pathname !== '/' || url.search !== '' || url.hash !== '' || url.username !== '') {
    throw new Error(`${name} must be an origin with no path: ${JSON.stringify(value)}`);
  }
  return url.origin;
}

function checkHost(name, value) {
  if (!hostPattern.test(value))
    throw new Error(`${name} is not a host name: ${JSON.stringify(value)}`);
  return value;
}

export function validateSettings(raw) {
  const s = { ...raw };
  s.VITE_BACKEND_URL = checkOrigin('VITE_BACKEND_URL', s.VITE_BACKEND_URL ?? '', {
    allowLoopbackHttp: true,
  });
  s.VITE_SITE_ORIGIN = checkOrigin('VITE_SITE_ORIGIN', s.VITE_SITE_ORIGIN ?? '', {
    allowLoopbackHttp: true,
  });
  for (const name of [
    'VITE_FONT_STYLE_HOST',
    'VITE_FONT_FILE_HOST',
    'VITE_PAYMENT_API_HOST',
    'VITE_PAYMENT_SCRIPT_HOST',
    'VITE_PAYMENT_CHECKOUT_HOST',
  ]) {
    s[name] = checkHost(name, s[name] ?? '');
  }
  const analytics = (s.VITE_ANALYTICS_HOSTS ?? '').split(/\s+/).filter(Boolean);
  analytics.forEach((h) => checkHost('VITE_ANALYTICS_HOSTS', h));
  s.VITE_ANALYTICS_HOSTS = analytics.join(' ');
  const key = s.VITE_BACKEND_ANON_KEY ?? '';
  if (key !== '' && !/^[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+$/.test(key)) {
    throw new Error('VITE_BACKEND_ANON_KEY must be a JSON Web Token');
  }
  s.VITE_BACKEND_ANON_KEY = key;
  if (!/^[a-z0-9-]+(\.[a-z0-9-]+)+\.desktop$/.test(s.VITE_APP_IDENTIFIER ?? '')) {
    throw new Error('VITE_APP_IDENTIFIER must be a reverse-domain identifier ending in ".desktop"');
  }
  for (const name of ['VITE_STRIPE_CLIENT_ID', 'VITE_XERO_CLIENT_ID', 'VITE_QB_CLIENT_ID']) {
    s[name] = s[name] ?? '';
  }
  return s;
}

/** settings.env overlaid by environment variables of the same name. */
export function loadBuildSettings(env = process.env, file = join(repoRoot, 'settings.env')) {
  const fromFile = parseSettingsFile(readFileSync(file, 'utf8'));
  const merged = {};
  for (const name of settingNames) merged[name] = env[name] ?? fromFile[name] ?? '';
  return validateSettings(merged);
}

/** The backend endpoint's socket scheme: wss beside https, ws beside loopback http. */
function socketOrigin(origin) {
  return origin.replace(/^http/, 'ws');
}

/** The base security policy of every served page, directives in their fixed order. */
export function basePolicy(s) {
  const backend = s.VITE_BACKEND_URL;
  return [
    "default-src 'self'",
    "script-src 'self'",
    `style-src 'self' 'unsafe-inline' https://${s.VITE_FONT_STYLE_HOST}`,
    `font-src 'self' https://${s.VITE_FONT_FILE_HOST}`,
    `img-src 'self' data: blob: ${backend}`,
    `connect-src 'self' ${backend} ${socketOrigin(backend)} https://${s.VITE_FONT_STYLE_HOST} https://${s.VITE_FONT_FILE_HOST} https://${s.VITE_PAYMENT_API_HOST}`,
    `frame-src https://${s.VITE_PAYMENT_SCRIPT_HOST} ${backend} blob:`,
    "object-src 'none'",
  ].join('; ');
}

/**
 * The policy carried in index.html's meta element: the base policy plus what the web
 * deployment needs (analytics hosts, workers from blobs, base URI and form targets).
 */
export function inPagePolicy(s) {
  const analytics = s.VITE_ANALYTICS_HOSTS.split(' ')
    .filter(Boolean)
    .map((h) => `https://${h}`);
  const withAnalytics = basePolicy(s)
    .split('; ')
    .map((directive) =>
      analytics.length > 0 && /^(script-src|connect-src|img-src) /.test(directive)
        ? `${directive} ${analytics.join(' ')}`
        : directive,
    );
  return [
    ...withAnalytics,
    "worker-src 'self' blob:",
    "base-uri 'self'",
    `form-action 'self' https://${s.VITE_PAYMENT_CHECKOUT_HOST}`,
  ].join('; ');
}

/** URL patterns the native HTTP bridge admits: every path of each allowed origin. */
export function bridgeScope(s) {
  return [
    `${s.VITE_BACKEND_URL}/**`,
    `https://${s.VITE_FONT_STYLE_HOST}/**`,
    `https://${s.VITE_FONT_FILE_HOST}/**`,
    `https://${s.VITE_PAYMENT_API_HOST}/**`,
  ];
}
