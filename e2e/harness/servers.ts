// The loopback servers of a suite: the stand-in backend on the one address the test build's
// bridge scope admits, and a server outside that scope that no request may ever reach.
import { backendPort } from './paths';
import { TestServer } from './test-server';

export interface TestServers {
  backend: TestServer;
  outside: TestServer;
  stop(): Promise<void>;
}

export async function startTestServers(): Promise<TestServers> {
  const backend = await TestServer.start(backendPort).catch((error: unknown) => {
    throw new Error(
      `cannot listen on 127.0.0.1:${backendPort} for the stand-in backend (is another e2e run active?): ${String(error)}`,
    );
  });
  const outside = await TestServer.start().catch(async (error: unknown) => {
    await backend.stop();
    throw error;
  });
  return {
    backend,
    outside,
    stop: async () => {
      await Promise.all([backend.stop(), outside.stop()]);
    },
  };
}
