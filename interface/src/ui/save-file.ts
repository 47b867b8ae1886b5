// Saves bytes the user asked for as a file. The bytes are always local (a Blob), never a
// cross-origin address, so the save works offline and the page decides the file's name.
// Inside the desktop window the program saves the download itself and reports how it went,
// so a save that failed never looks like one that worked.

/** The shell's report on one download, sent as the payload of `downloadEvent`. */
type DownloadReport =
  { url: string; ok: true; fileName: string } | { url: string; ok: false; reason: string };

interface ShellEvents {
  listen(
    event: string,
    listener: (message: { event: string; payload: unknown }) => void,
  ): Promise<() => Promise<unknown>>;
}

const downloadEvent = 'dovrane://download';
/** How long the window waits for the program's report before giving up on a save. */
export const saveReportTimeoutMs = 60_000;
/** In a browser nothing reports back, so the address must outlive the browser's read of it. */
const browserRevokeDelayMs = 10_000;

interface PendingSave {
  resolve: () => void;
  reject: (error: Error) => void;
}

/** Saves waiting for the program's report, by the object URL each one clicked. */
const pendingSaves = new Map<string, PendingSave>();
let listening: Promise<void> | undefined;

function shellEvents(): ShellEvents | undefined {
  const internals = window.__DOVRANE_INTERNALS__ as Partial<ShellEvents> | undefined;
  return typeof internals?.listen === 'function' ? (internals as ShellEvents) : undefined;
}

function saveError(reason: string): Error {
  return new Error(`The file could not be saved: ${reason}`);
}

function asReport(payload: unknown): DownloadReport | undefined {
  if (typeof payload !== 'object' || payload === null) return undefined;
  const report = payload as Record<string, unknown>;
  if (typeof report.url !== 'string') return undefined;
  if (report.ok === true && typeof report.fileName === 'string') {
    return { url: report.url, ok: true, fileName: report.fileName };
  }
  if (report.ok === false && typeof report.reason === 'string') {
    return { url: report.url, ok: false, reason: report.reason };
  }
  return undefined;
}

function onReport(payload: unknown): void {
  const report = asReport(payload);
  const pending = report && pendingSaves.get(report.url);
  if (!report || !pending) return;
  pendingSaves.delete(report.url);
  if (report.ok) pending.resolve();
  else pending.reject(saveError(report.reason));
}

function listenForReports(events: ShellEvents): Promise<void> {
  listening ??= events
    .listen(downloadEvent, (message) => onReport(message.payload))
    .then(
      () => undefined,
      (error: unknown) => {
        listening = undefined;
        throw saveError(
          `the desktop program cannot report downloads (${error instanceof Error ? error.message : String(error)})`,
        );
      },
    );
  return listening;
}

/**
 * The name without control characters: the web view turns a name with a line break into a
 * navigation to the file instead of a download, which would replace the whole page.
 */
function downloadName(fileName: string): string {
  return Array.from(fileName)
    .filter((c) => c >= ' ' && c !== '\u007f')
    .join('');
}

function clickDownloadLink(url: string, fileName: string): void {
  const link = document.createElement('a');
  link.href = url;
  link.download = downloadName(fileName);
  link.rel = 'noopener';
  link.style.display = 'none';
  document.body.append(link);
  try {
    link.click();
  } finally {
    link.remove();
  }
}

/** Clicks the download and waits for the program's report on it. */
async function saveInWindow(events: ShellEvents, bytes: Blob, fileName: string): Promise<void> {
  // The report must have somewhere to arrive before the download can start.
  await listenForReports(events);
  const url = URL.createObjectURL(bytes);
  const outcome = new Promise<void>((resolve, reject) => {
    const timer = setTimeout(() => {
      pendingSaves.delete(url);
      reject(
        saveError(
          `the desktop program did not confirm the download within ${saveReportTimeoutMs / 1000} seconds`,
        ),
      );
    }, saveReportTimeoutMs);
    pendingSaves.set(url, {
      resolve: () => {
        clearTimeout(timer);
        resolve();
      },
      reject: (error) => {
        clearTimeout(timer);
        reject(error);
      },
    });
  });
  try {
    clickDownloadLink(url, fileName);
    await outcome;
  } finally {
    pendingSaves.delete(url);
    URL.revokeObjectURL(url);
  }
}

/**
 * Saves in the window, one after the other: a download clicked while the page's previous one
 * is still starting replaces it in the web view, and that save would never be reported.
 */
let windowSaves: Promise<unknown> = Promise.resolve();

/** Saves the bytes under the given file name; in the window, settles with the program's report. */
export async function saveFile(bytes: Blob, fileName: string): Promise<void> {
  const events = shellEvents();
  if (!events) {
    const url = URL.createObjectURL(bytes);
    try {
      clickDownloadLink(url, fileName);
    } finally {
      setTimeout(() => URL.revokeObjectURL(url), browserRevokeDelayMs);
    }
    return;
  }
  const save = windowSaves.then(() => saveInWindow(events, bytes, fileName));
  windowSaves = save.catch(() => undefined);
  return save;
}
