// The build settings, read in this one place. Their values come from settings.env at the
// repository root (or environment variables of the same name) when the interface is built.

export interface Settings {
  backendUrl: string;
  backendAnonKey: string;
  siteOrigin: string;
  fontStyleHost: string;
  fontFileHost: string;
  paymentApiHost: string;
  stripeClientId: string;
  xeroClientId: string;
  quickBooksClientId: string;
  appIdentifier: string;
}

export const settings: Settings = Object.freeze({
  backendUrl: import.meta.env.VITE_BACKEND_URL as string,
  backendAnonKey: import.meta.env.VITE_BACKEND_ANON_KEY as string,
  siteOrigin: import.meta.env.VITE_SITE_ORIGIN as string,
  fontStyleHost: import.meta.env.VITE_FONT_STYLE_HOST as string,
  fontFileHost: import.meta.env.VITE_FONT_FILE_HOST as string,
  paymentApiHost: import.meta.env.VITE_PAYMENT_API_HOST as string,
  stripeClientId: import.meta.env.VITE_STRIPE_CLIENT_ID as string,
  xeroClientId: import.meta.env.VITE_XERO_CLIENT_ID as string,
  quickBooksClientId: import.meta.env.VITE_QB_CLIENT_ID as string,
  appIdentifier: import.meta.env.VITE_APP_IDENTIFIER as string,
});
