import { Check } from 'lucide-react';
import { Link } from 'react-router';
import type { Certificate } from '../../records/certificate';
import { toDateOnlyText } from '../../records/dates';
import { certificateStatusLabels } from '../../records/enums';
import { typeCodeAccentColour } from '../catalogue';
import { formatValue } from '../format-value';
import '../status-badge.css';

/** A date-only value as its calendar day, DD/MM/YYYY, whatever the time zone. */
function day(date: Date): string {
  return formatValue(toDateOnlyText(date), 'date');
}

function RowContent({
  certificate,
  address,
}: {
  certificate: Certificate;
  address: string | undefined;
}) {
  const expiry = certificate.expiryDate ? ` · Expires ${day(certificate.expiryDate)}` : '';
  return (
    <>
      <span className="certificate-row-text">
        <span className="certificate-row-name">{certificate.typeName}</span>
        {address !== undefined && <span className="certificate-row-address">{address}</span>}
        <span className="certificate-row-dates">{`Issued ${day(certificate.issueDate)}${expiry}`}</span>
      </span>
      <span className={`status-badge status-${certificate.status}`}>
        {certificateStatusLabels[certificate.status]}
      </span>
    </>
  );
}

/** One certificate in the list: a link to its detail screen, or a toggle in select mode. */
export function CertificateRow({
  certificate,
  address,
  selecting,
  selected,
  onToggle,
}: {
  certificate: Certificate;
  address: string | undefined;
  selecting: boolean;
  selected: boolean;
  onToggle: (id: string) => void;
}) {
  const style = { borderLeftColor: typeCodeAccentColour(certificate.typeCode) };
  if (!selecting) {
    return (
      <li>
        <Link className="certificate-row" style={style} to={`/certificates/${certificate.id}`}>
          <RowContent certificate={certificate} address={address} />
        </Link>
      </li>
    );
  }
  return (
    <li>
      <button
        type="button"
        className={selected ? 'certificate-row selected' : 'certificate-row'}
        style={style}
        role="checkbox"
        aria-checked={selected}
        onClick={() => onToggle(certificate.id)}
      >
        <span className="select-mark" aria-hidden="true">
          {selected && <Check />}
        </span>
        <RowContent certificate={certificate} address={address} />
        {!certificate.pdfUrl && <span className="no-pdf">No PDF</span>}
      </button>
    </li>
  );
}
