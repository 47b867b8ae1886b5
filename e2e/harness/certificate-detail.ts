// Certificates around the detail screen: an engineer signed in with properties, certificates
// issued through the form or recorded straight on the backend with their stored files, the
// detail screen read by what it shows, and the files the window saved.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

import type { Account, BackendApi, Row } from './backend-api';
import { advanceTo, openForm, submitCertificate } from './certificate-form';
import { signInThroughScreen } from './flows';
import { waitForText } from './screen';
import type { DovraneSession } from './session';
import { waitFor } from './time-limit';

/** A property as the engineer adds it, with the landlord's details when given. */
export interface PropertyToAdd {
  address: string;
  ownerName?: string;
  ownerEmail?: string;
}

/**
 * A GB engineer with a Gas Safe number on the profile and the given properties (all added
 * before signing in, so the window's first reads see them), signed in.
 */
export async function signedInEngineer(
  app: DovraneSession,
  api: BackendApi,
  options: {
    label: string;
    displayName: string;
    gasSafeRegNumber: string;
    properties: PropertyToAdd[];
  },
): Promise<{ account: Account; propertyIds: string[] }> {
  const account = await api.createAccount({
    email: api.newEmail(options.label),
    displayName: options.displayName,
    engineerProfile: {
      engineerName: options.displayName,
      gasSafeRegNumber: options.gasSafeRegNumber,
    },
  });
  const rows = await api.insertAs(
    account,
    'properties',
    options.properties.map((property) => ({
      address: property.address,
      postcode: 'LS2 7HY',
      owner_name: property.ownerName ?? null,
      owner_email: property.ownerEmail ?? null,
      member_uids: [account.uid],
    })),
  );
  const propertyIds = options.properties.map((property) => {
    const row = rows.find((candidate) => candidate.address === property.address);
    if (!row) throw new Error(`the property ${property.address} was not created`);
    return String(row.id);
  });
  await signInThroughScreen(app, account.email, account.password);
  await waitForText(app, `Welcome, ${options.displayName}`);
  return { account, propertyIds };
}

/** What the landlord fields of a gas safety record need; the rest is filled as required. */
export const gasRecordValues = {
  landlordName: 'Jane Landlord',
  landlordAddress: '1 Estate Road, Leeds',
};

/**
 * Issues a GB gas safety record for the property through the form with the fewest fields,
 * and waits for its detail screen.
 */
export async function issueGasSafetyRecord(
  app: DovraneSession,
  propertyId: string,
  values: Readonly<Record<string, string | boolean>> = gasRecordValues,
): Promise<{ certificateId: string; fileName: string | null }> {
  await openForm(app, { type: 'GS-01', propertyId });
  await advanceTo(app, 'review', values);
  return submitCertificate(app);
}

/** What the detail screen shows: its certificate, its PDF card and its text. */
export interface DetailOnScreen {
  certificateId: string;
  /** The PDF card's source ("remote" or "local") and file name, when a card is shown. */
  pdfSource: string | null;
  fileName: string | null;
  /** Its document card and photos have stopped loading, so nothing on it moves any more. */
  settled: boolean;
  text: string;
}

/** Page function: the detail screen once its certificate is shown, else null. */
export const detailOnScreen = (): DetailOnScreen | null => {
  const root = document.querySelector<HTMLElement>('[data-certificate-id]');
  if (!root || document.body.innerText.includes('Loading certificate...')) return null;
  const card = document.querySelector<HTMLElement>('[data-pdf-source]');
  return {
    certificateId: root.dataset.certificateId ?? '',
    pdfSource: card?.dataset.pdfSource ?? null,
    fileName:
      (card?.closest('[data-file-name]') ?? card?.querySelector('[data-file-name]'))?.getAttribute(
        'data-file-name',
      ) ?? null,
    settled:
      !document.body.innerText.includes('Loading certificate file...') &&
      document.querySelector('[aria-label="Loading photo"]') === null,
    text: document.body.innerText,
  };
};

/**
 * Waits until the detail screen of `certificateId` is shown and settled, and `ready` accepts
 * it; answers what it shows. A button pressed before the screen settles can move away under
 * the pointer as the cards above it fill in.
 */
export async function waitForDetail(
  app: DovraneSession,
  certificateId: string,
  ready: (shown: DetailOnScreen) => boolean = () => true,
  what = 'its detail screen',
  ms = 30_000,
): Promise<DetailOnScreen> {
  let last: DetailOnScreen | null = null;
  try {
    return await waitFor(
      async () => {
        last = await app.evaluate(detailOnScreen, []);
        return last?.certificateId === certificateId && last.settled && ready(last)
          ? last
          : undefined;
      },
      ms,
      `certificate ${certificateId}: ${what}`,
      100,
    );
  } catch (error) {
    const shown = last as DetailOnScreen | null;
    const text = shown?.text ?? (await app.evaluate(() => document.body.innerText, []));
    // The end of the screen holds the PDF card and the actions, where waits mostly look.
    throw new Error(
      `${String(error)}; the window shows the PDF card ${JSON.stringify(shown?.pdfSource ?? null)} ` +
        `and ends ${JSON.stringify(text.slice(-500))}`,
    );
  }
}

/** Opens "/certificates/{id}" and waits for its certificate. */
export async function openDetail(app: DovraneSession, certificateId: string) {
  await app.load(`/certificates/${certificateId}`);
  return waitForDetail(app, certificateId);
}

/**
 * Keeps a picture of the window once it has painted what its page now holds (a picture taken
 * straight after a change can show the frame before it), scrolled to the innermost element
 * showing `near` when given.
 */
export async function screenshotPainted(
  app: DovraneSession,
  label: string,
  near?: string,
): Promise<void> {
  await app.evaluate(
    (text: string | null) =>
      new Promise<boolean>((resolve) => {
        if (text !== null) {
          const holders = Array.from(document.querySelectorAll<HTMLElement>('body *')).filter(
            (element) => element.innerText?.includes(text),
          );
          holders.at(-1)?.scrollIntoView({ block: 'center' });
        }
        requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)));
      }),
    [near ?? null],
  );
  await app.screenshot(label);
}

/** Page function: the value of the share card's read-only address field, or null. */
export const sharedAddress = (): string | null =>
  document.querySelector<HTMLInputElement>('input[readonly]')?.value ?? null;

/** "YYYY-MM-DD" as the screens show it. */
export const shownDate = (dateOnly: string) => dateOnly.split('-').reverse().join('/');

/** The local calendar day `days` from today, as "YYYY-MM-DD". */
export function dayFromToday(days: number): string {
  const day = new Date();
  day.setDate(day.getDate() + days);
  return localDay(day);
}

/** The date-only text `months` after a date-only text, kept within the target month. */
export function monthsLater(dateOnly: string, months: number): string {
  const [year = 0, month = 1, day = 1] = dateOnly.split('-').map(Number);
  const target = new Date(Date.UTC(year, month - 1 + months, 1));
  const last = new Date(
    Date.UTC(target.getUTCFullYear(), target.getUTCMonth() + 1, 0),
  ).getUTCDate();
  target.setUTCDate(Math.min(day, last));
  return target.toISOString().slice(0, 10);
}

/** The local calendar day of a time, as "YYYY-MM-DD". */
export function localDay(time: Date): string {
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${time.getFullYear()}-${pad(time.getMonth() + 1)}-${pad(time.getDate())}`;
}

/** The file names in the window's download folder. */
export function savedFiles(app: DovraneSession): string[] {
  return existsSync(app.downloadDir) ? readdirSync(app.downloadDir).toSorted() : [];
}

/** Waits until the download folder holds `count` more files than `before`; answers the new ones. */
export async function waitForSavedFiles(
  app: DovraneSession,
  before: readonly string[],
  count: number,
): Promise<string[]> {
  return waitFor(
    () => {
      const added = savedFiles(app).filter((name) => !before.includes(name));
      return added.length >= count ? added : undefined;
    },
    30_000,
    `${count} new file(s) in the download folder`,
    100,
  );
}

export const savedFile = (app: DovraneSession, name: string) =>
  readFileSync(join(app.downloadDir, name));

/** A small but well-formed one-page PDF holding `text`. */
export function tinyPdf(text: string): Buffer {
  const content = `BT /F1 18 Tf 72 720 Td (${text.replace(/[()\\]/g, '')}) Tj ET`;
  const objects = [
    '<</Type/Catalog/Pages 2 0 R>>',
    '<</Type/Pages/Kids[3 0 R]/Count 1>>',
    '<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Resources<</Font<</F1 4 0 R>>>>/Contents 5 0 R>>',
    '<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>',
    `<</Length ${content.length}>>stream\n${content}\nendstream`,
  ];
  let pdf = '%PDF-1.4\n';
  const offsets: number[] = [];
  objects.forEach((body, index) => {
    offsets.push(pdf.length);
    pdf += `${index + 1} 0 obj${body}endobj\n`;
  });
  const xref = pdf.length;
  pdf += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const offset of offsets) pdf += `${String(offset).padStart(10, '0')} 00000 n \n`;
  pdf += `trailer<</Size ${objects.length + 1}/Root 1 0 R>>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(pdf, 'latin1');
}

/** A certificate recorded as the account, with its PDF stored first when `pdf` is given. */
export async function recordCertificate(
  api: BackendApi,
  account: Account,
  certificate: {
    propertyId: string;
    typeCode: string;
    typeName: string;
    issueDate: string;
    expiryDate?: string;
    formData?: Row;
    pdf?: Buffer;
    issuedByName?: string;
  },
): Promise<string> {
  const id = crypto.randomUUID();
  const pdfPath = `certificates/${account.uid}/${id}.pdf`;
  if (certificate.pdf) await api.uploadAs(account, pdfPath, certificate.pdf);
  await api.insertAs(account, 'certificates', [
    {
      id,
      type_code: certificate.typeCode,
      type_name: certificate.typeName,
      country: 'GB',
      property_id: certificate.propertyId,
      issued_by_uid: account.uid,
      issued_by_name: certificate.issuedByName ?? 'Test Engineer',
      issue_date: certificate.issueDate,
      expiry_date: certificate.expiryDate ?? null,
      pdf_url: certificate.pdf ? pdfPath : null,
      file_name: certificate.pdf ? `${certificate.typeCode}-record.pdf` : null,
      form_data: certificate.formData ?? null,
    },
  ]);
  return id;
}

/** A header of a raw e-mail from the backend's outbox ("" when absent). */
export function mailHeader(raw: string, name: string): string {
  return new RegExp(`(?:^|\\r\\n)${name}: ([^\\r\\n]*)`).exec(raw)?.[1] ?? '';
}
