import { useQueryClient } from '@tanstack/react-query';
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { Link, useLocation, useNavigate } from 'react-router';
import { useAuth } from '../../auth/auth-context';
import { uploadCertificateFile } from '../../backend/certificates/certificate-files';
import {
  addCertificate,
  getCertificate,
  getMostRecentCertForPropertyAndType,
  issueCorrection,
} from '../../backend/certificates/certificates';
import { getClient } from '../../backend/clients/clients';
import { getJob } from '../../backend/jobs/jobs';
import { getOrganisation } from '../../backend/organisations/organisations';
import { getProperties } from '../../backend/properties/properties';
import {
  invalidateAfterCertificateChange,
  invalidateAfterCertificateCreate,
} from '../../backend/query-invalidation';
import { isDeviceOnline } from '../../offline/connection';
import { putPendingPdf } from '../../offline/photo-store';
import { useSync } from '../../offline/sync-context';
import type { UserProfile } from '../../records/account';
import { getErrorMessage } from '../../offline/error-utils';
import { CenteredNotice } from '../../ui/centered-notice';
import { ErrorNotice } from '../../ui/error-notice';
import { usePageSEO } from '../../ui/page-seo';
import { draftContextFor, draftFormType } from '../form/draft-keys';
import { createDraftKeeper, type DraftKeeper } from '../form/drafts';
import { readFormParams, type FormParams } from '../form/form-params';
import type { IssueDeps } from '../form/issue-certificate';
import { openForm, schemaCountryFor, type OpenedForm } from '../form/open-form';
import { createPdfAhead } from '../form/pdf-ahead';
import { loadCertificatePdf } from '../pdf/load-certificate-pdf';
import { loadSchema } from '../schema-registry';
import type { FormSchema } from '../schema/types';
import { CertificateForm } from './certificate-form';
import { fetchImageDataUrl } from './logo-data-url';
import { FormStart } from './form-start';
import './form-screen.css';

const OPEN_FAILED = 'The form could not be opened. Please try again.';

type Phase =
  | { kind: 'loading-schema'; key?: string }
  | { kind: 'failed'; key: string }
  | { kind: 'broken'; key: string; schemaTitle: string; message: string }
  | { kind: 'prefilling'; key: string; schema: FormSchema }
  | {
      kind: 'opened';
      key: string;
      schema: FormSchema;
      drafts: DraftKeeper;
      opened: OpenedForm;
    };

function BackToAddCertificate() {
  return <Link to="/certificates/new">Back to add certificate</Link>;
}

async function readQuietly<T>(read: () => Promise<T>): Promise<T | null> {
  try {
    return await read();
  } catch {
    return null;
  }
}

/** Loads the schema, the draft and the pre-fill for the form the address asks for. */
function useOpenedForm(
  params: FormParams,
  user: { id: string; email?: string } | null,
  profile: UserProfile | null,
) {
  const [phase, setPhase] = useState<Phase>({ kind: 'loading-schema' });
  const type = params.type;
  // The form opens once per address and user: a refreshed session or profile object must not
  // reload it under the user's hands, so the latest ones are read through a reference.
  const signedIn = useRef({ user, profile, params });
  useLayoutEffect(() => {
    signedIn.current = { user, profile, params };
  });
  const userId = user?.id;
  const hasProfile = profile !== null;

  useEffect(() => {
    const { user, profile, params } = signedIn.current;
    if (!type || !user || !profile) return undefined;
    // A late answer for an earlier address is dropped, not shown under the new one.
    let current = true;
    setPhase({ kind: 'loading-schema' });
    void (async () => {
      const sourceId = params.edit ?? params.sourceId;
      const source = sourceId ? await readQuietly(() => getCertificate(sourceId)) : null;
      const country = schemaCountryFor(params, profile, source);
      const key = `${country}/${type}`;
      if (!current) return;
      setPhase({ kind: 'loading-schema', key });
      let schema: FormSchema;
      try {
        schema = await loadSchema(country, type);
      } catch {
        if (current) setPhase({ kind: 'failed', key });
        return;
      }
      if (!current) return;
      setPhase({ kind: 'prefilling', key, schema });
      const drafts = createDraftKeeper({
        userId: user.id,
        formType: draftFormType(country, type, draftContextFor(params)),
        isOnline: isDeviceOnline,
      });
      let opened: OpenedForm;
      try {
        opened = await openForm(schema, params, user, profile, {
          getProperties: (uid) => getProperties(uid),
          getOrganisation: (id) => getOrganisation(id),
          // The certificate the country was chosen from is not read twice.
          getCertificate: (id) =>
            source && id === sourceId ? Promise.resolve(source) : getCertificate(id),
          getMostRecentCertForPropertyAndType: (propertyId, code) =>
            getMostRecentCertForPropertyAndType(propertyId, code),
          getJob: (id) => getJob(id),
          getClient: (id) => getClient(id),
          drafts,
          referenceStorage: window.localStorage,
          now: () => new Date(),
        });
      } catch (error) {
        if (current)
          setPhase({
            kind: 'broken',
            key,
            schemaTitle: schema.title,
            message: getErrorMessage(error, OPEN_FAILED),
          });
        return;
      }
      if (!current) return;
      setPhase({
        kind: 'opened',
        key,
        schema,
        drafts,
        opened,
      });
    })();
    return () => {
      current = false;
    };
  }, [type, params.edit, params.sourceId, params.propertyId, params.jobId, userId, hasProfile]);

  return phase;
}

/** The certificate form at "/certificates/new/form": the type and context come from the query. */
export function CertificateFormScreen() {
  const location = useLocation();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const { user, profile } = useAuth();
  const { refreshPendingCount, triggerSync } = useSync();
  const params = useMemo(
    () => readFormParams(new URLSearchParams(location.search)),
    [location.search],
  );
  const phase = useOpenedForm(params, user, profile);
  const title =
    phase.kind === 'prefilling' || phase.kind === 'opened' ? phase.schema.title : 'New Certificate';
  usePageSEO({ title: `${title} | Dovrane`, noIndex: true });

  const leave = useCallback(() => {
    // Opened straight at this address there is nothing to go back to.
    if (location.key === 'default') navigate('/certificates/new');
    else navigate(-1);
  }, [location.key, navigate]);

  const drafts = phase.kind === 'opened' ? phase.drafts : undefined;
  const pdfAhead = useMemo(
    () =>
      createPdfAhead(async (schema, data, options) =>
        (await loadCertificatePdf()).renderCertificatePdf(schema, data, options),
      ),
    [],
  );
  const issueDeps = useMemo<Omit<IssueDeps, 'onStage'>>(
    () => ({
      renderPdf: pdfAhead.render,
      fetchLogoDataUrl: fetchImageDataUrl,
      isOnline: isDeviceOnline,
      uploadCertificateFile,
      addCertificate,
      issueCorrection,
      putPendingPdf,
      // A device that stays online gets no "back online" event, so the upload is asked for now.
      pendingPdfStored: async () => {
        await refreshPendingCount();
        triggerSync();
      },
      afterIssue: async () => {
        const invalidate =
          params.edit !== undefined
            ? invalidateAfterCertificateChange
            : invalidateAfterCertificateCreate;
        await Promise.all([invalidate(queryClient), drafts?.clear()]);
      },
      now: () => new Date(),
    }),
    [drafts, params.edit, pdfAhead, queryClient, refreshPendingCount, triggerSync],
  );

  if (!params.type) {
    return (
      <CenteredNotice heading="No certificate type specified.">
        <BackToAddCertificate />
      </CenteredNotice>
    );
  }
  if (phase.kind === 'failed') {
    return (
      <CenteredNotice heading={`No form available for certificate type: ${params.type}`}>
        <BackToAddCertificate />
      </CenteredNotice>
    );
  }
  if (phase.kind === 'broken') {
    return (
      <CenteredNotice heading={phase.schemaTitle}>
        <ErrorNotice message={phase.message} />
        <BackToAddCertificate />
      </CenteredNotice>
    );
  }
  if (phase.kind === 'loading-schema' || !user || !profile) {
    return <CenteredNotice heading="Loading form..." />;
  }
  if (phase.kind === 'prefilling') return <CenteredNotice heading="Loading..." />;

  return (
    <FormStart key={phase.key} opened={phase.opened} drafts={phase.drafts}>
      {(start) => (
        <CertificateForm
          schema={phase.schema}
          initialData={start.data}
          initialPropertyWritten={start.propertyWritten}
          opened={phase.opened}
          params={params}
          user={{ id: user.id, email: user.email }}
          profile={profile}
          drafts={phase.drafts}
          issueDeps={issueDeps}
          onLeave={leave}
          onIssued={(id) => navigate(`/certificates/${id}?created=1`, { replace: true })}
          drawPdfAhead={pdfAhead.prepare}
        />
      )}
    </FormStart>
  );
}
