// A recording default handler for web, mail and phone addresses, registered in the
// session's private XDG directories: what the program hands to the desktop lands in a log.
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const schemes = ['https', 'http', 'mailto', 'tel'];
const desktopId = 'dovrane-e2e-recorder.desktop';

export interface RecordingHandler {
  /** every address opened so far, in order */
  opened(): string[];
}

export function installRecordingHandler(dirs: {
  root: string;
  dataHome: string;
  configHome: string;
}): RecordingHandler {
  const log = join(dirs.root, 'opened-addresses.log');
  const script = join(dirs.root, 'record-open');
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\n`);
  chmodSync(script, 0o755);

  const applications = join(dirs.dataHome, 'applications');
  mkdirSync(applications, { recursive: true });
  writeFileSync(
    join(applications, desktopId),
    [
      '[Desktop Entry]',
      'Type=Application',
      'Name=Dovrane e2e address recorder',
      `Exec=${script} %u`,
      'NoDisplay=true',
      `MimeType=${schemes.map((s) => `x-scheme-handler/${s};`).join('')}`,
      '',
    ].join('\n'),
  );
  // GIO reads the defaults straight from mimeapps.list and the desktop files, no cache needed.
  mkdirSync(dirs.configHome, { recursive: true });
  writeFileSync(
    join(dirs.configHome, 'mimeapps.list'),
    [
      '[Default Applications]',
      ...schemes.map((s) => `x-scheme-handler/${s}=${desktopId}`),
      '',
    ].join('\n'),
  );

  return {
    opened: () =>
      existsSync(log)
        ? readFileSync(log, 'utf8')
            .split('\n')
            .filter((line) => line !== '')
        : [],
  };
}
