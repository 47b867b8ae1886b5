// What the program and the harness add to pages, as the page functions of the tests see it
// (the IPC entry point is declared by the interface's native-invoke module).
interface DovraneMessageHandler {
  postMessage(message?: unknown): Promise<unknown>;
}

interface Window {
  webkit?: { messageHandlers?: { dovrane?: DovraneMessageHandler } };
  __e2eJobs?: Record<string, unknown>;
}
