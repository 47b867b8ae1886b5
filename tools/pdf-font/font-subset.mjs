// Builds the font subset that PDFs embed: Liberation Sans (metric-compatible with Helvetica, so
// layouts measured for Helvetica stay put) cut down by fontTools to the characters documents
// print. The standard PDF fonts stop at WinAnsi, and one character outside it ("Ω", "≤", "Ł")
// garbles a whole line. The result is cached by a hash of its inputs, so only a change to the
// fonts, the schemas or this file builds it again; nothing generated is committed.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  existsSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  renameSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const repoRoot = join(here, '..', '..');

export const fontDirectory =
  process.env.DOVRANE_PDF_FONT_DIR ?? '/usr/share/fonts/truetype/liberation2';
export const fontFiles = {
  regular: 'LiberationSans-Regular.ttf',
  bold: 'LiberationSans-Bold.ttf',
  italic: 'LiberationSans-Italic.ttf',
};
export const schemaDirectory = join(repoRoot, 'interface', 'src', 'certificates', 'schemas');
const defaultCacheDirectory = join(repoRoot, 'node_modules', '.cache', 'dovrane-pdf-font');

// Whole blocks every document may need for names and addresses typed by users, and the signs
// of measurements; characters the font lacks are dropped by the subsetter, and the cmap read
// back afterwards says what is really covered.
const unicodeRanges = [
  '0020-007E', // Basic Latin
  '00A0-00FF', // Latin-1 Supplement
  '0100-017F', // Latin Extended-A
  '0370-03FF', // Greek
  '2000-206F', // general punctuation: dashes, quotes, bullet, ellipsis, primes
  '2070-209F', // superscripts and subscripts
  '20A0-20CF', // currency signs (€)
  '2100-214F', // letterlike symbols (Ω ohm, №, ™, ℃)
  '2190-21FF', // arrows
  '2200-22FF', // mathematical operators (−, ≤, ≥, ±)
];

function listSchemaFiles(directory) {
  const files = [];
  for (const entry of readdirSync(directory, { withFileTypes: true })) {
    const path = join(directory, entry.name);
    if (entry.isDirectory()) files.push(...listSchemaFiles(path));
    else if (entry.name.endsWith('.ts') && !entry.name.endsWith('.test.ts')) files.push(path);
  }
  return files.sort();
}

/** Every character outside ASCII found in the schema sources: what they can print. */
export function schemaCharacters(directory = schemaDirectory) {
  const found = new Set();
  for (const file of listSchemaFiles(directory)) {
    for (const character of readFileSync(file, 'utf8')) {
      if (character.codePointAt(0) > 0x7e) found.add(character.codePointAt(0));
    }
  }
  return [...found].sort((a, b) => a - b);
}

function pythonWithFontTools() {
  const candidates = [process.env.DOVRANE_PDF_FONT_PYTHON, '/usr/bin/python3', 'python3'];
  for (const python of candidates) {
    if (!python) continue;
    const probe = spawnSync(python, ['-c', 'import fontTools.subset'], { stdio: 'ignore' });
    if (probe.status === 0) return python;
  }
  throw new Error(
    'The PDF font subset needs Python with fontTools (Debian python3-fonttools); run scripts/install-deps.',
  );
}

function run(python, args) {
  const result = spawnSync(python, args, { encoding: 'utf8', maxBuffer: 16 * 1024 * 1024 });
  if (result.status !== 0) {
    throw new Error(`Building the PDF font subset failed: ${result.stderr || result.error}`);
  }
  return result.stdout;
}

const readCmapScript = `
import sys
from fontTools.ttLib import TTFont
print(",".join(str(c) for c in sorted(TTFont(sys.argv[1]).getBestCmap().keys())))
`;

function buildInto(directory, codePoints) {
  const python = pythonWithFontTools();
  const unicodes = [...unicodeRanges, ...codePoints.map((c) => c.toString(16).padStart(4, '0'))];
  mkdirSync(directory, { recursive: true });
  for (const [style, file] of Object.entries(fontFiles)) {
    run(python, [
      '-m',
      'fontTools.subset',
      join(fontDirectory, file),
      `--unicodes=${unicodes.join(',')}`,
      `--output-file=${join(directory, `${style}.ttf`)}`,
      // Hinting only helps screens at small sizes; PDF viewers ignore most of it.
      '--no-hinting',
      '--layout-features=',
      '--notdef-outline',
    ]);
  }
  // The regular face decides what is substituted; the three faces cover the same blocks.
  const covered = run(python, ['-c', readCmapScript, join(directory, 'regular.ttf')]).trim();
  writeFileSync(join(directory, 'covered.txt'), covered);
}

function inputHash(codePoints) {
  const hash = createHash('sha256');
  hash.update(readFileSync(fileURLToPath(import.meta.url)));
  for (const file of Object.values(fontFiles)) hash.update(readFileSync(join(fontDirectory, file)));
  hash.update(codePoints.join(','));
  return hash.digest('hex').slice(0, 16);
}

/**
 * The three subset faces and the code points they cover, built on first use and whenever an
 * input changes. Fails with a sentence naming the missing Debian package.
 */
export function ensureFontSubset(cacheDirectory = defaultCacheDirectory) {
  for (const file of Object.values(fontFiles)) {
    if (!existsSync(join(fontDirectory, file))) {
      throw new Error(
        `The PDF font ${file} is missing from ${fontDirectory} (Debian fonts-liberation2); run scripts/install-deps.`,
      );
    }
  }
  const codePoints = schemaCharacters();
  const directory = join(cacheDirectory, inputHash(codePoints));
  if (!existsSync(join(directory, 'covered.txt'))) {
    // Build beside the final place and rename, so a build stopped half-way is never reused.
    const partial = `${directory}.partial-${process.pid}`;
    buildInto(partial, codePoints);
    try {
      renameSync(partial, directory);
    } catch (error) {
      // Another build (vitest's workers start together) got there first with the same inputs.
      rmSync(partial, { recursive: true, force: true });
      if (!existsSync(join(directory, 'covered.txt'))) throw error;
    }
  }
  return {
    directory,
    faces: Object.fromEntries(
      Object.keys(fontFiles).map((style) => [style, readFileSync(join(directory, `${style}.ttf`))]),
    ),
    covered: readFileSync(join(directory, 'covered.txt'), 'utf8').split(',').map(Number),
  };
}
