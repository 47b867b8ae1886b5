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
  /** JSON text, unless a Content-Type header says otherwise. */
  body?: string | Buffer;
  /** The bearer token; the anon key when absent. */
  token?: string;
}

export class BackendApi {
  constructor(readonly url: string) {}

  /** Sends one request; answers the status and the raw body. */
  private send(path: string, init: CallOptions): Promise<{ status: number; body: Buffer }> {
    const headers: Record<string, string> = {
      ...init.headers,
      // One connection per call: a kept-alive one can be closed by the backend just as the
      // next call goes out on it.
      Connection: 'close',
      apikey: testAnonKey(),
      Authorization: `Bearer ${init.token ?? testAnonKey()}`,
    };
    if (init.body !== undefined) headers['Content-Type'] ??= 'application/json';
    if (path.startsWith('/rest/v1/')) {
      headers['Accept-Profile'] = 'dovrane';
      headers['Content-Profile'] = 'dovrane';
    }
    return new Promise((resolve, reject) => {
      const sent = request(
        `${this.url}${path}`,
        { method: init.method ?? 'GET', headers, agent: false },
        (response) => {
          const chunks: Buffer[] = [];
          response.on('data', (chunk: Buffer) => chunks.push(chunk));
          response.on('end', () =>
            resolve({ status: response.statusCode ?? 0, body: Buffer.concat(chunks) }),
          );
          response.on('error', reject);
        },
      );
      sent.on('error', reject);
      sent.end(init.body);
    });
  }

  private async call(path: string, init: CallOptions): Promise<unknown> {
    const { status, body } = await this.send(path, init);
    const text = body.toString('utf8');
    if (status < 200 || status > 299) {
      throw new Error(`${init.method ?? 'GET'} ${path}: ${status} ${text}`);
    }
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
    country?: 'GB' | 'IE' | 'AU' | 'US';
    /** The engineer's registration details, as the profile settings keep them. */
    engineerProfile?: Record<string, string>;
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
        country: options.country ?? 'GB',
        trades: [],
        // Absent keys are left out of the body, so the column keeps its default.
        engineer_profile: options.engineerProfile,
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

  /** A property the account added, as the property screen adds them; returns its id. */
  async addProperty(
    account: Account,
    property: { address: string; postcode?: string; ownerName?: string },
  ): Promise<string> {
    const [row] = await this.insertAs(account, 'properties', [
      {
        address: property.address,
        postcode: property.postcode ?? null,
        owner_name: property.ownerName ?? null,
        member_uids: [account.uid],
      },
    ]);
    if (!row) throw new Error('the property was not created');
    return String(row.id);
  }

  /** One certificate row, past the row rules; undefined when there is none. */
  async certificate(id: string): Promise<Row | undefined> {
    const [row] = await this.serviceSelect('certificates', `id=eq.${encodeURIComponent(id)}`);
    return row;
  }

  /** The account's saved form drafts (the copies the window keeps on the backend). */
  async formDrafts(uid: string): Promise<Row[]> {
    return this.serviceSelect(
      'form_drafts',
      `user_id=eq.${encodeURIComponent(uid)}&select=form_type,form_data,updated_at`,
    );
  }

  /** The bytes of a stored file, past the storage rules. */
  async downloadObject(bucket: string, path: string): Promise<Buffer> {
    const encoded = path.split('/').map(encodeURIComponent).join('/');
    const { status, body } = await this.send(
      `/storage/v1/object/${encodeURIComponent(bucket)}/${encoded}`,
      { token: testServiceKey() },
    );
    if (status !== 200) {
      throw new Error(`GET ${bucket}/${path}: ${status} ${body.toString('utf8')}`);
    }
    return body;
  }

  /** Stores a file in the private bucket as the account, the way the window uploads one. */
  async uploadAs(
    account: Account,
    path: string,
    bytes: Buffer,
    type = 'application/pdf',
  ): Promise<void> {
    const encoded = path.split('/').map(encodeURIComponent).join('/');
    await this.call(`/storage/v1/object/dovrane/${encoded}`, {
      method: 'POST',
      token: account.accessToken,
      headers: { 'Content-Type': type },
      body: bytes,
    });
  }

  /** Changes rows past the row rules, as an operator would; answers the changed rows. */
  async serviceUpdate(table: string, query: string, values: Row): Promise<Row[]> {
    return (await this.call(`/rest/v1/${table}?${query}`, {
      method: 'PATCH',
      token: testServiceKey(),
      headers: { Prefer: 'return=representation' },
      body: JSON.stringify(values),
    })) as Row[];
  }
}
