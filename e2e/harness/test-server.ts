// Loopback HTTP servers that record every connection and request they see, so a test can
// tell whether the program reached them at all.
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo, Socket } from 'node:net';

import { withTimeout } from './time-limit';

export interface RecordedRequest {
  method: string;
  path: string;
  headers: IncomingMessage['headers'];
  body: Buffer;
  /** set once the response was sent completely */
  finished: boolean;
  /** set when the connection closed before the response was complete */
  abandoned: boolean;
}

export type RouteHandler = (
  request: IncomingMessage,
  response: ServerResponse,
  record: RecordedRequest,
) => void;

export class TestServer {
  readonly connections: { remotePort: number | undefined }[] = [];
  readonly requests: RecordedRequest[] = [];
  private readonly routes = new Map<string, RouteHandler>();
  private readonly sockets = new Set<Socket>();
  private readonly timers = new Set<NodeJS.Timeout>();
  private readonly server: Server;

  private boundPort = 0;

  private constructor() {
    this.server = createServer((request, response) => this.handle(request, response));
    this.server.on('connection', (socket) => {
      this.connections.push({ remotePort: socket.remotePort });
      this.sockets.add(socket);
      socket.once('close', () => this.sockets.delete(socket));
    });
  }

  /** Listens on 127.0.0.1:`port` (0 picks a free port). */
  static async start(port = 0): Promise<TestServer> {
    const server = new TestServer();
    await withTimeout(
      new Promise<void>((resolve, reject) => {
        server.server.once('error', reject);
        server.server.listen(port, '127.0.0.1', () => resolve());
      }),
      5_000,
      `test server on port ${port}`,
    );
    server.boundPort = (server.server.address() as AddressInfo).port;
    return server;
  }

  get port(): number {
    return this.boundPort;
  }

  get origin(): string {
    return `http://127.0.0.1:${this.port}`;
  }

  route(path: string, handler: RouteHandler): void {
    this.routes.set(path, handler);
  }

  /** Requests received for `path` (query ignored). */
  requestsFor(path: string): RecordedRequest[] {
    return this.requests.filter((r) => r.path.split('?')[0] === path);
  }

  /** A timer that the server's teardown cancels, for handlers that answer later. */
  later(ms: number, action: () => void): void {
    const timer = setTimeout(() => {
      this.timers.delete(timer);
      action();
    }, ms);
    this.timers.add(timer);
  }

  async stop(): Promise<void> {
    for (const timer of this.timers) clearTimeout(timer);
    // A reset rather than a close leaves no TIME_WAIT on the fixed port behind, where it would
    // keep the next suite's backend from listening.
    for (const socket of this.sockets) socket.resetAndDestroy();
    await withTimeout(
      new Promise<void>((resolve) => this.server.close(() => resolve())),
      5_000,
      `stopping the test server on port ${this.port}`,
    ).catch(() => undefined);
  }

  private handle(request: IncomingMessage, response: ServerResponse): void {
    const record: RecordedRequest = {
      method: request.method ?? '',
      path: request.url ?? '',
      headers: request.headers,
      body: Buffer.alloc(0),
      finished: false,
      abandoned: false,
    };
    this.requests.push(record);
    response.once('finish', () => (record.finished = true));
    response.once('close', () => (record.abandoned = !record.finished));
    const chunks: Buffer[] = [];
    request.on('data', (chunk: Buffer) => chunks.push(chunk));
    request.on('end', () => {
      record.body = Buffer.concat(chunks);
      const handler = this.routes.get(record.path.split('?')[0] ?? '');
      if (handler) {
        handler(request, response, record);
      } else {
        response
          .writeHead(404, { 'content-type': 'text/plain' })
          .end(`no route for ${record.path}`);
      }
    });
  }
}
