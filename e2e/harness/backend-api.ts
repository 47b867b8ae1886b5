// Setting up and checking the backend's state from the tests, over its HTTP APIs: accounts as
// a person makes them, rows only the backend itself may write, and what the window wrote.
import { randomUUID } from 'node:crypto';
import { request } from 'node:http';

import { testAnonKey, testServiceKey } from '../backend/test-keys.mjs';
import { totpCode, totpStep } from './totp';

export interface Account {
  uid: string;
  email: string;
  password: string;
  accessToken: string;
}

export type Row = Record<string, unknown>;

interface CallOptions {
  method?: string;
  headers?: Record<string, string>;
  body?: string;
  /** The bearer token; the anon key when absent. */
  token?: string;
}

export class BackendApi {
  constructor(readonly url: string) {}

  private async call(path: string, init: CallOptions): Promise<unknown> {
    const headers: Record<string, string> = {
      ...init.headers,
      // One connection per call: a kept-alive one can be closed by the backend just as the
      // next call goes out on it.
      Connection: 'close',
      apikey: testAnonKey(),
      Authorization: `Bearer ${init.token ?? testAnonKey()}`,
    };
    if (init.body !== undefined) headers['Content-Type'] = 'application/json';
    if (path.startsWith('/rest/v1/')) {
      headers['Accept-Profile'] = 'dovrane';
      headers['Content-Profile'] = 'dovrane';
    }
    const method = init.method ?? 'GET';
    const { status, text } = await new Promise<{ status: number; text: string }>(
      (resolve, reject) => {
        const sent = request(
          `${this.url}${path}`,
          { method, headers, agent: false },
          (response) => {
            let text = '';
            response.setEncoding('utf8');
            response.on('data', (chunk: string) => (text += chunk));
            response.on('end', () => resolve({ status: response.statusCode ?? 0, text }));
            response.on('error', reject);
          },
        );
        sent.on('error', reject);
        sent.end(init.body);
      },
    );
    if (status < 200 || status > 299) throw new Error(`${method} ${path}: ${status} ${text}`);
    return text === '' ? null : (JSON.parse(text) as unknown);
  }

  /** A fresh e-mail address no other test uses. */
  newEmail(label: string): string {
    return `${label}-${randomUUID().slice(0, 8)}@example.com`;
  }

  async signIn(email: string, password: string): Promise<Account> {
    const session = (await this.call('/auth/v1/token?grant_type=password', {
      method: 'POST',
      body: JSON.stringify({ email, password }),
    })) as { access_token: string; user: { id: string } };
    return { uid: session.user.id, email, password, accessToken: session.access_token };
  }

  /** An account with its profile row, made the way the sign-up screen makes them. */
  async createAccount(options: {
    email: string;
    password?: string;
    displayName?: string;
    role?: 'tradesman' | 'landlord' | 'pm';
  }): Promise<Account> {
    const password = options.password ?? 'correct horse battery';
    const displayName = options.displayName ?? 'Test User';
    const session = (await this.call('/auth/v1/signup', {
      method: 'POST',
      body: JSON.stringify({
        email: options.email,
        password,
        data: { display_name: displayName, app: 'dovrane' },
      }),
    })) as { access_token: string; user: { id: string } };
    const account = {
      uid: session.user.id,
      email: options.email,
      password,
      accessToken: session.access_token,
    };
    await this.call('/rest/v1/users?on_conflict=uid', {
      method: 'POST',
      token: account.accessToken,
      headers: { Prefer: 'resolution=merge-duplicates,return=minimal' },
      body: JSON.stringify({
        uid: account.uid,
        email: options.email,
        display_name: displayName,
        role: options.role ?? 'tradesman',
        country: 'GB',
        trades: [],
      }),
    });
    return account;
  }

  /**
   * Enrols and verifies an authenticator factor; returns its secret. The verification uses
   * the previous time step, so a code of the current step is still new to the backend.
   */
  async enrolVerifiedTotp(account: Account): Promise<string> {
    const factor = (await this.call('/auth/v1/factors', {
      method: 'POST',
      token: account.accessToken,
      body: JSON.stringify({ factor_type: 'totp', friendly_name: 'e2e', issuer: 'Dovrane' }),
    })) as { id: string; totp: { secret: string } };
    const challenge = (await this.call(`/auth/v1/factors/${factor.id}/challenge`, {
      method: 'POST',
      token: account.accessToken,
      body: '{}',
    })) as { id: string };
    await this.call(`/auth/v1/factors/${factor.id}/verify`, {
      method: 'POST',
      token: account.accessToken,
      body: JSON.stringify({
        challenge_id: challenge.id,
        code: totpCode(factor.totp.secret, totpStep(Date.now()) - 1),
      }),
    });
    return factor.totp.secret;
  }

  /** Rows of a table as the backend's service role sees them (past every row rule). */
  async serviceSelect(table: string, query: string): Promise<Row[]> {
    return (await this.call(`/rest/v1/${table}?${query}`, {
      method: 'GET',
      token: testServiceKey(),
    })) as Row[];
  }

  async serviceInsert(table: string, rows: Row[]): Promise<void> {
    await this.call(`/rest/v1/${table}`, {
      method: 'POST',
      token: testServiceKey(),
      headers: { Prefer: 'return=minimal' },
      body: JSON.stringify(rows),
    });
  }

  /** Inserts as the signed-in account; returns the new rows. */
  async insertAs(account: Account, table: string, rows: Row[]): Promise<Row[]> {
    return (await this.call(`/rest/v1/${table}`, {
      method: 'POST',
      token: account.accessToken,
      headers: { Prefer: 'return=representation' },
      body: JSON.stringify(rows),
    })) as Row[];
  }
}
