import { useQueryClient } from '@tanstack/react-query';
import { FileText, Upload } from 'lucide-react';
import { useId, useMemo, useRef, useState, type FormEvent } from 'react';
import { Link, useLocation, useNavigate } from 'react-router';
import { useAuth } from '../../auth/auth-context';
import { uploadCertificateFile } from '../../backend/certificates/certificate-files';
import { addCertificate } from '../../backend/certificates/certificates';
import { useProperties } from '../../backend/properties/hooks';
import { invalidateAfterCertificateCreate } from '../../backend/query-invalidation';
import { isDeviceOnline } from '../../offline/connection';
import { getErrorMessage } from '../../offline/error-utils';
import { putPendingPdf } from '../../offline/photo-store';
import { useSync } from '../../offline/sync-context';
import type { Property } from '../../records/property';
import { ErrorNotice } from '../../ui/error-notice';
import { usePageSEO } from '../../ui/page-seo';
import {
  defaultCountry,
  findCertificateType,
  getCertificateCategories,
  getCertificateTypes,
} from '../catalogue';
import { readFormParams } from '../form/form-params';
import { PropertyChooser } from '../form-screen/property-chooser';
import { addMonthsClamped, isDateOnly } from '../form/issue-dates';
import { localDateString } from '../schema/defaults';
import { CERTIFICATE_FILE_ACCEPT, checkCertificateFile } from './certificate-file';
import {
  saveUploadedCertificate,
  type SaveAttempt,
  type SaveDeps,
} from './save-uploaded-certificate';
import { PlainTypeChoice, TradeTypeChoice } from './type-choice';
import { formAddress, formTypeCodes, newPropertyAddress, tradeGroups } from './type-groups';
import './add-screen.css';

const PROPERTIES_FAILED = 'Your properties could not be loaded. Please try again.';

export type AddCertificateDeps = Omit<SaveDeps, 'refreshPendingCount'>;

const backendDeps: AddCertificateDeps = {
  isOnline: isDeviceOnline,
  uploadCertificateFile,
  addCertificate,
  putPendingPdf,
  now: () => new Date(),
};

/** The property chooser with the way to add a property, coming back here afterwards. */
function PropertyChoice({
  properties,
  value,
  onChoose,
}: {
  properties: readonly Property[];
  value: string;
  onChoose: (id: string) => void;
}) {
  return (
    <PropertyChooser label="Property" properties={properties} value={value} onChoose={onChoose}>
      <Link className="add-property-link" to={newPropertyAddress(value || undefined)}>
        {properties.length === 0 ? '+ Add your first property' : '+ Add new property'}
      </Link>
    </PropertyChooser>
  );
}

/** "/certificates/new": choose the type, then fill its form or record an existing document. */
export function AddCertificatePage({ deps = backendDeps }: { deps?: AddCertificateDeps }) {
  usePageSEO({ title: 'Add certificate | Dovrane', noIndex: true });
  const location = useLocation();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const { user, profile } = useAuth();
  const { refreshPendingCount } = useSync();
  const properties = useProperties();
  const params = useMemo(
    () => readFormParams(new URLSearchParams(location.search)),
    [location.search],
  );

  const country = profile?.country ?? defaultCountry;
  const types = useMemo(() => getCertificateTypes(country), [country]);
  const categories = useMemo(() => getCertificateCategories(country), [country]);
  const formCodes = useMemo(() => formTypeCodes(country), [country]);
  const groups = useMemo(
    () => tradeGroups(country, profile, formCodes),
    [country, profile, formCodes],
  );

  const [propertyId, setPropertyId] = useState(params.propertyId ?? '');
  const [category, setCategory] = useState('');
  const [typeCode, setTypeCode] = useState('');
  const [uploadMode, setUploadMode] = useState(false);
  const [issueDate, setIssueDate] = useState(() => localDateString(deps.now()));
  const [expiryDate, setExpiryDate] = useState('');
  const [notes, setNotes] = useState('');
  const [file, setFile] = useState<File>();
  const [fileError, setFileError] = useState<string>();
  const [saving, setSaving] = useState(false);
  const [saveError, setSaveError] = useState<string>();
  const fileChoice = useRef(0);
  // Saving again after a failure is the same certificate, under the same id, until the
  // property, the type or the document changes: those make another one.
  const attempt = useRef<SaveAttempt | null>(null);

  const propertyList = properties.data ?? [];
  const knownProperty = propertyList.some((property) => property.id === propertyId)
    ? propertyId
    : undefined;
  const formLink = (code: string) => formAddress(code, knownProperty, params.jobId);
  const hasForm = typeCode !== '' && formCodes.has(typeCode);

  function chooseProperty(id: string) {
    setPropertyId(id);
    attempt.current = null;
  }

  function chooseType(code: string) {
    setTypeCode(code);
    setUploadMode(false);
    attempt.current = null;
    const months = findCertificateType(country, code)?.defaultValidityMonths;
    if (months !== undefined && isDateOnly(issueDate)) {
      setExpiryDate(addMonthsClamped(issueDate, months));
    }
  }

  function chooseCategory(next: string) {
    setCategory(next);
    chooseType('');
  }

  async function chooseFile(chosen: File | undefined) {
    const choice = ++fileChoice.current;
    if (!chosen) return;
    const check = await checkCertificateFile(chosen);
    // A later choice made while this one was being read wins.
    if (choice !== fileChoice.current) return;
    attempt.current = null;
    if ('error' in check) {
      setFile(undefined);
      setFileError(check.error);
    } else {
      setFile(check.file);
      setFileError(undefined);
    }
  }

  async function save(event: FormEvent) {
    event.preventDefault();
    if (saving) return;
    setSaving(true);
    setSaveError(undefined);
    attempt.current ??= { id: crypto.randomUUID() };
    try {
      const id = await saveUploadedCertificate(
        {
          user: user ? { id: user.id, email: user.email } : null,
          profile,
          country,
          propertyId: knownProperty,
          typeCode: typeCode || undefined,
          issueDate,
          expiryDate,
          notes,
          file,
          jobId: params.jobId,
        },
        attempt.current,
        { ...deps, refreshPendingCount },
      );
      try {
        await invalidateAfterCertificateCreate(queryClient);
      } catch (error) {
        console.error('Failed to refresh after adding a certificate:', error);
      }
      navigate(`/certificates/${id}`);
    } catch (error) {
      setSaveError(getErrorMessage(error));
      setSaving(false);
    }
  }

  function leave() {
    // Opened straight at this address there is nothing to go back to.
    if (location.key === 'default') navigate('/certificates');
    else navigate(-1);
  }

  return (
    <section className="add-certificate">
      <h1>Add certificate</h1>

      <div className="card">
        {properties.isPending && properties.fetchStatus !== 'idle' ? (
          <p className="hint" role="status">
            Loading properties...
          </p>
        ) : properties.isError ? (
          <ErrorNotice message={getErrorMessage(properties.error, PROPERTIES_FAILED)} />
        ) : (
          <PropertyChoice properties={propertyList} value={propertyId} onChoose={chooseProperty} />
        )}
      </div>

      <div className="card">
        {groups ? (
          <TradeTypeChoice
            groups={groups}
            categories={categories}
            formCodes={formCodes}
            chosen={typeCode}
            category={category}
            onChoose={chooseType}
            onCategory={chooseCategory}
            formLink={formLink}
          />
        ) : (
          <PlainTypeChoice
            types={types}
            categories={categories}
            formCodes={formCodes}
            chosen={typeCode}
            category={category}
            onChoose={chooseType}
            onCategory={chooseCategory}
          />
        )}
      </div>

      {hasForm && !uploadMode ? (
        <div className="card form-choice">
          <p className="form-choice-heading">This certificate type supports form-based creation</p>
          <div className="form-choice-options">
            <Link className="form-choice-option" to={formLink(typeCode)}>
              <FileText aria-hidden="true" />
              <span className="form-choice-title">Fill in form</span>
              <span className="hint">Create a new certificate by filling in the fields</span>
            </Link>
            <button
              type="button"
              className="form-choice-option"
              onClick={() => setUploadMode(true)}
            >
              <Upload aria-hidden="true" />
              <span className="form-choice-title">Upload existing</span>
              <span className="hint">Upload an existing PDF or photo</span>
            </button>
          </div>
        </div>
      ) : (
        <form className="card upload-form" onSubmit={(event) => void save(event)} noValidate>
          {uploadMode && (
            <p className="upload-mode-note">
              Uploading existing certificate{' '}
              <button type="button" className="link-button" onClick={() => setUploadMode(false)}>
                Use form instead
              </button>
            </p>
          )}
          <UploadFields
            issueDate={issueDate}
            expiryDate={expiryDate}
            notes={notes}
            file={file}
            fileError={fileError}
            onIssueDate={setIssueDate}
            onExpiryDate={setExpiryDate}
            onNotes={setNotes}
            onFile={(chosen) => void chooseFile(chosen)}
          />
          {saveError !== undefined && <ErrorNotice message={saveError} />}
          <div className="form-actions">
            <button type="button" className="button button-secondary" onClick={leave}>
              Cancel
            </button>
            <button type="submit" className="button button-primary" disabled={saving}>
              {saving ? 'Saving...' : 'Save certificate'}
            </button>
          </div>
        </form>
      )}
    </section>
  );
}

function UploadFields({
  issueDate,
  expiryDate,
  notes,
  file,
  fileError,
  onIssueDate,
  onExpiryDate,
  onNotes,
  onFile,
}: {
  issueDate: string;
  expiryDate: string;
  notes: string;
  file: File | undefined;
  fileError: string | undefined;
  onIssueDate: (value: string) => void;
  onExpiryDate: (value: string) => void;
  onNotes: (value: string) => void;
  onFile: (file: File | undefined) => void;
}) {
  const ids = { issue: useId(), expiry: useId(), file: useId(), notes: useId() };
  return (
    <>
      <div className="form-field">
        <label className="form-label" htmlFor={ids.issue}>
          Issue date
        </label>
        <input
          id={ids.issue}
          type="date"
          required
          value={issueDate}
          onChange={(event) => onIssueDate(event.target.value)}
        />
      </div>
      <div className="form-field">
        <label className="form-label" htmlFor={ids.expiry}>
          Expiry date (if applicable)
        </label>
        <input
          id={ids.expiry}
          type="date"
          value={expiryDate}
          onChange={(event) => onExpiryDate(event.target.value)}
        />
      </div>
      <div className="form-field">
        <span className="form-label">Upload PDF or photo</span>
        <label className="drop-area" htmlFor={ids.file}>
          <Upload aria-hidden="true" />
          <span>{file ? file.name : 'Click to select file (PDF, JPG, PNG — max 25 MB)'}</span>
        </label>
        <input
          id={ids.file}
          className="visually-hidden"
          type="file"
          aria-label="Upload PDF or photo"
          accept={CERTIFICATE_FILE_ACCEPT}
          onChange={(event) => {
            onFile(event.target.files?.[0]);
            // Choosing the same file again after a refusal must be seen as a new choice.
            event.target.value = '';
          }}
        />
        {fileError !== undefined && <p className="form-field-error">{fileError}</p>}
      </div>
      <div className="form-field">
        <label className="form-label" htmlFor={ids.notes}>
          Notes (optional)
        </label>
        <textarea
          id={ids.notes}
          rows={3}
          placeholder="Any additional details..."
          value={notes}
          onChange={(event) => onNotes(event.target.value)}
        />
      </div>
    </>
  );
}
