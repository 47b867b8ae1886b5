import type { Organisation, UserProfile } from '../../records/account';
import type { Certificate } from '../../records/certificate';
import type { Client } from '../../records/client';
import type { Job } from '../../records/job';
import type { Property } from '../../records/property';
import { defaultCountry } from '../catalogue';
import { buildDefaultFormData } from '../schema/defaults';
import type { FormData, FormSchema } from '../schema/types';
import type { DraftKeeper } from './drafts';
import type { FormParams } from './form-params';
import {
  applyClientPrefill,
  applyEngineerPrefill,
  applyPropertyPrefill,
  mergeSource,
  type SourceMode,
} from './prefill';
import { nextCertificateReference } from './reference-counter';

// Everything the form screen needs before it shows the form: the draft and the pre-fill reads
// run together, and the form opens with whatever arrived; a read that fails is left out.

export interface OpenFormDeps {
  getProperties(uid: string): Promise<Property[]>;
  getOrganisation(id: string): Promise<Organisation | null>;
  getCertificate(id: string): Promise<Certificate | null>;
  getMostRecentCertForPropertyAndType(
    propertyId: string,
    typeCode: string,
  ): Promise<Certificate | null>;
  getJob(id: string): Promise<Job | null>;
  getClient(id: string): Promise<Client | null>;
  drafts: Pick<DraftKeeper, 'restore'>;
  referenceStorage: Pick<Storage, 'getItem' | 'setItem'>;
  now(): Date;
}

export interface OpenedForm {
  /** Defaults + source + reference + profile/org + property + client. */
  prefilled: FormData;
  /** The newest draft merged over the defaults, then profile/property pre-fill into empty keys. */
  draft?: FormData;
  /** The copy / most-recent banner. */
  banner?: string;
  propertyId?: string;
  properties: Property[];
  organisation?: Organisation;
  /** What property pre-fill put into `prefilled` (for a later property change). */
  propertyWritten: Record<string, string>;
  /** What property pre-fill put into `draft`, when there is one. */
  draftPropertyWritten: Record<string, string>;
}

export const COPY_BANNER =
  'Creating from a previous certificate. Signatures and dates have been cleared.';

export function mostRecentBanner(schemaTitle: string): string {
  return `Pre-filled from your most recent ${schemaTitle} at this property. Signatures and dates have been cleared.`;
}

/**
 * The country whose schema the form uses: a correction or copy keeps the country of the
 * certificate it starts from, so it is filled on the same form; otherwise the profile's.
 * The screen reads the source certificate first when `edit` or `sourceId` is given.
 */
export function schemaCountryFor(
  params: FormParams,
  profile: Pick<UserProfile, 'country'> | undefined,
  source?: Pick<Certificate, 'country'> | null,
): string {
  const fromSource = params.edit !== undefined || params.sourceId !== undefined;
  if (fromSource && source) return source.country;
  return profile?.country ?? defaultCountry;
}

function quietly<T>(read: () => Promise<T>, fallback: T): Promise<T> {
  try {
    return read().catch(() => fallback);
  } catch {
    return Promise.resolve(fallback);
  }
}

interface Source {
  certificate: Certificate;
  mode: SourceMode;
  banner?: string;
}

async function readSource(
  schema: FormSchema,
  params: FormParams,
  deps: OpenFormDeps,
): Promise<Source | undefined> {
  if (params.edit !== undefined) {
    const certificate = await quietly(() => deps.getCertificate(params.edit as string), null);
    return certificate ? { certificate, mode: 'correction' } : undefined;
  }
  if (params.sourceId !== undefined) {
    const certificate = await quietly(() => deps.getCertificate(params.sourceId as string), null);
    return certificate ? { certificate, mode: 'copy', banner: COPY_BANNER } : undefined;
  }
  if (params.propertyId !== undefined) {
    const propertyId = params.propertyId;
    const certificate = await quietly(
      () => deps.getMostRecentCertForPropertyAndType(propertyId, schema.typeCode),
      null,
    );
    return certificate
      ? { certificate, mode: 'copy', banner: mostRecentBanner(schema.title) }
      : undefined;
  }
  return undefined;
}

async function readJobClient(params: FormParams, deps: OpenFormDeps): Promise<Client | null> {
  if (params.jobId === undefined || params.edit !== undefined) return null;
  const jobId = params.jobId;
  const job = await quietly(() => deps.getJob(jobId), null);
  if (!job?.clientId) return null;
  return quietly(() => deps.getClient(job.clientId), null);
}

function withReference(
  schema: FormSchema,
  data: FormData,
  deps: OpenFormDeps,
  now: Date,
): FormData {
  if (!Object.hasOwn(data, 'certRef') || (data.certRef !== '' && data.certRef != null)) return data;
  try {
    return {
      ...data,
      certRef: nextCertificateReference(schema.typeCode, now, deps.referenceStorage),
    };
  } catch {
    // Without storage the user types the reference in.
    return data;
  }
}

export async function openForm(
  schema: FormSchema,
  params: FormParams,
  user: { id: string; email?: string },
  profile: UserProfile,
  deps: OpenFormDeps,
): Promise<OpenedForm> {
  const now = deps.now();
  const defaults = buildDefaultFormData(schema, now);
  const orgId = profile.orgId;
  const [stored, properties, organisation, source, client] = await Promise.all([
    quietly(() => deps.drafts.restore(), undefined),
    quietly(() => deps.getProperties(user.id), [] as Property[]),
    orgId ? quietly(() => deps.getOrganisation(orgId), null) : Promise.resolve(null),
    readSource(schema, params, deps),
    readJobClient(params, deps),
  ]);

  const correcting = source?.mode === 'correction';
  const propertyId = correcting ? source.certificate.propertyId : params.propertyId;
  const property = correcting
    ? undefined
    : properties.find((candidate) => candidate.id === propertyId);
  const org = organisation ?? undefined;

  let prefilled = defaults;
  if (source?.certificate.formData) {
    prefilled = mergeSource(schema, prefilled, source.certificate.formData, source.mode);
  }
  prefilled = withReference(schema, prefilled, deps, now);
  prefilled = applyEngineerPrefill(schema, prefilled, profile, org);
  let propertyWritten: Record<string, string> = {};
  if (property)
    ({ data: prefilled, written: propertyWritten } = applyPropertyPrefill(prefilled, property));
  if (client && !correcting) prefilled = applyClientPrefill(prefilled, client);

  let draft: FormData | undefined;
  let draftPropertyWritten: Record<string, string> = {};
  if (stored) {
    draft = applyEngineerPrefill(schema, { ...defaults, ...stored.formData }, profile, org);
    if (property)
      ({ data: draft, written: draftPropertyWritten } = applyPropertyPrefill(draft, property));
  }

  const opened: OpenedForm = { prefilled, properties, propertyWritten, draftPropertyWritten };
  if (draft) opened.draft = draft;
  if (source?.banner) opened.banner = source.banner;
  if (propertyId !== undefined) opened.propertyId = propertyId;
  if (org) opened.organisation = org;
  return opened;
}
