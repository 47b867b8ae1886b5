import { request } from 'node:http';
import { connect } from 'node:net';
import { gzipSync } from 'node:zlib';
import { beforeAll, describe, expect, it } from 'vitest';
import { anonKey, backendUrl, signUpUser, type TestUser } from '../harness/backend';

// Requests built to stop or starve the backend, sent with node's own HTTP and sockets
// (supabase-js never sends them): each is refused with a 4xx, and the backend goes on serving.

let owner: TestUser;
let token = '';

beforeAll(async () => {
  owner = await signUpUser('tradesman', 'Hostile Input');
  token = (await owner.client.auth.getSession()).data.session?.access_token ?? '';
});

const address = new URL(backendUrl);

async function stillServing() {
  const { error, status } = await owner.client.from('users').select('uid').eq('uid', owner.uid);
  expect(error).toBeNull();
  expect(status).toBe(200);
}

/** Sends raw bytes and reads the answer's status line, whatever happens to the connection. */
function raw(text: string | Buffer): Promise<number> {
  return new Promise((resolve, reject) => {
    const socket = connect(Number(address.port), address.hostname);
    let answer = '';
    socket.on('data', (data) => {
      answer += data.toString('latin1');
      const status = /^HTTP\/1\.1 (\d{3})/.exec(answer);
      if (status) {
        resolve(Number(status[1]));
        socket.destroy();
      }
    });
    socket.on('error', (error) => reject(error));
    socket.on('close', () =>
      reject(new Error(`closed without an answer: ${JSON.stringify(answer.slice(0, 200))}`)),
    );
    socket.write(text);
  });
}

/** A body streamed in 1 MiB pieces without a length, until the server answers or `total` is sent. */
function chunkedUpload(path: string, total: number): Promise<{ status: number; sent: number }> {
  return new Promise((resolve, reject) => {
    let sent = 0;
    let answered = false;
    const upload = request(`${backendUrl}${path}`, {
      method: 'POST',
      headers: {
        apikey: anonKey,
        Authorization: `Bearer ${token}`,
        'Content-Type': 'application/pdf',
        'Transfer-Encoding': 'chunked',
      },
    });
    upload.on('response', (response) => {
      answered = true;
      response.resume();
      resolve({ status: response.statusCode ?? 0, sent });
      upload.destroy();
    });
    upload.on('error', (error) => {
      if (!answered) reject(error);
    });
    const piece = Buffer.alloc(1024 * 1024, 0x25);
    // One piece per turn of the event loop, so that an answer that has arrived is read before
    // the next piece is written: a server that answers and closes must not lose its answer to a
    // write that fails on the closed connection.
    const pump = () => {
      if (answered) return;
      if (sent >= total) {
        upload.end();
        return;
      }
      sent += piece.length;
      if (upload.write(piece)) setImmediate(pump);
      else upload.once('drain', pump);
    };
    pump();
  });
}

function post(
  path: string,
  body: Buffer | string,
  headers: Record<string, string> = {},
): Promise<{ status: number; body: string }> {
  return new Promise((resolve, reject) => {
    const call = request(`${backendUrl}${path}`, {
      method: 'POST',
      headers: {
        apikey: anonKey,
        Authorization: `Bearer ${token}`,
        'Content-Type': 'application/json',
        'Content-Length': String(Buffer.byteLength(body)),
        ...headers,
      },
    });
    call.on('response', (response) => {
      let text = '';
      response.on('data', (data: Buffer) => (text += data.toString()));
      response.on('end', () => resolve({ status: response.statusCode ?? 0, body: text }));
    });
    call.on('error', reject);
    call.end(body);
  });
}

describe('bodies built to crash the backend', () => {
  it('refuses 200 KB of nested brackets on every API', async () => {
    const deep = '['.repeat(100_000) + ']'.repeat(100_000);
    for (const path of [
      '/rest/v1/clients',
      '/rest/v1/rpc/next_job_number',
      '/auth/v1/token?grant_type=password',
      '/storage/v1/object/sign/dovrane',
      '/functions/v1/send-quote-email',
    ]) {
      const answer = await post(path, deep);
      expect([path, answer.status]).toEqual([path, 400]);
      expect(answer.body).toMatch(/nested more than 64 levels/);
    }
    await stillServing();
  });

  it('refuses a chunked 100 MB upload before reading it', async () => {
    const { status, sent } = await chunkedUpload(
      `/storage/v1/object/dovrane/certificates/${owner.uid}/${Date.now()}_big.pdf`,
      100 * 1024 * 1024,
    );
    expect(status).toBe(411);
    expect(sent).toBeLessThan(100 * 1024 * 1024);
    await stillServing();
  });

  it('refuses a compressed body without unpacking it', async () => {
    const bomb = gzipSync(Buffer.alloc(100 * 1024 * 1024, 0x20));
    expect(bomb.length).toBeLessThan(1024 * 1024);
    for (const path of ['/rest/v1/clients', '/auth/v1/signup']) {
      const answer = await post(path, bomb, { 'Content-Encoding': 'gzip' });
      expect([path, answer.status]).toEqual([path, 415]);
    }
    await stillServing();
  });

  it('refuses a body without a length, and one larger than the address takes', async () => {
    const host = `Host: ${address.host}\r\napikey: ${anonKey}\r\n`;
    expect(
      await raw(
        `POST /rest/v1/clients HTTP/1.1\r\n${host}Content-Type: application/json\r\n\r\n{"name":"no length"}`,
      ),
    ).toBe(411);
    // Only the head is sent: the answer must come without waiting for the 9 MB it announces.
    expect(
      await raw(
        `POST /rest/v1/clients HTTP/1.1\r\n${host}Content-Type: application/json\r\nContent-Length: 9000000\r\n\r\n`,
      ),
    ).toBe(413);
    await stillServing();
  });
});

describe('request heads built to exhaust memory', () => {
  it('refuses long lines and too many headers as they arrive', async () => {
    const cases = [
      {
        what: 'request line',
        head: `GET /rest/v1/clients?select=${'a'.repeat(20_000)} HTTP/1.1\r\n\r\n`,
        status: 414,
      },
      { what: 'request line without an end', head: 'G'.repeat(2 * 1024 * 1024), status: 414 },
      {
        what: 'header line',
        head: `GET /rest/v1/clients HTTP/1.1\r\nCookie: ${'c'.repeat(20_000)}\r\n\r\n`,
        status: 431,
      },
      {
        what: 'header count',
        head: `GET /rest/v1/clients HTTP/1.1\r\n${Array.from({ length: 150 }, (_, i) => `X-${i}: 1\r\n`).join('')}\r\n`,
        status: 431,
      },
    ];
    for (const { what, head, status } of cases) {
      expect([what, await raw(head)]).toEqual([what, status]);
    }
    await stillServing();
  });
});
