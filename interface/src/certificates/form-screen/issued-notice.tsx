import { CheckCircle } from 'lucide-react';
import { Link } from 'react-router';
import type { IssuedCertificate } from '../form/issue-certificate';

/** What the screen shows once a certificate is issued: its PDF to download and a way on. */
export function IssuedNotice({ issued, pdfUrl }: { issued: IssuedCertificate; pdfUrl: string }) {
  return (
    <div className="card issued-notice" data-certificate-id={issued.id}>
      <CheckCircle aria-hidden="true" className="issued-icon" />
      <h1>Certificate issued</h1>
      <p className="muted">{issued.fileName}</p>
      <div className="form-actions">
        <a className="button button-primary" href={pdfUrl} download={issued.fileName}>
          Download PDF
        </a>
        <Link className="button button-secondary" to="/certificates/new">
          Back to add certificate
        </Link>
      </div>
    </div>
  );
}
