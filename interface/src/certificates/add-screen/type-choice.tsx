import { Check, ChevronDown, ChevronRight } from 'lucide-react';
import { useId, useState, type ReactNode } from 'react';
import { Link } from 'react-router';
import type { CertificateType } from '../catalogue-types';
import { filterTypes, type TradeGroups } from './type-groups';

interface ChoiceProps {
  types: readonly CertificateType[];
  categories: readonly string[];
  formCodes: ReadonlySet<string>;
  chosen: string;
  category: string;
  onChoose: (code: string) => void;
  onCategory: (category: string) => void;
}

function CategoryFilter({
  categories,
  value,
  onChange,
}: {
  categories: readonly string[];
  value: string;
  onChange: (category: string) => void;
}) {
  const id = useId();
  return (
    <div className="form-field">
      <label className="form-label" htmlFor={id}>
        Category (optional filter)
      </label>
      <select id={id} value={value} onChange={(event) => onChange(event.target.value)}>
        <option value="">All categories</option>
        {categories.map((category) => (
          <option key={category} value={category}>
            {category}
          </option>
        ))}
      </select>
    </div>
  );
}

/** Everybody but tradespeople with trades: one chooser, narrowed by category. */
export function PlainTypeChoice({
  types,
  categories,
  formCodes,
  chosen,
  category,
  onChoose,
  onCategory,
}: ChoiceProps) {
  const id = useId();
  const shown = filterTypes(types, '', category);
  return (
    <>
      <CategoryFilter categories={categories} value={category} onChange={onCategory} />
      <div className="form-field">
        <label className="form-label" htmlFor={id}>
          Certificate type
        </label>
        <select id={id} value={chosen} onChange={(event) => onChoose(event.target.value)}>
          <option value="">Select certificate type...</option>
          {shown.map((type) => (
            <option key={type.code} value={type.code}>
              {`${type.name} (${type.code})${formCodes.has(type.code) ? '' : ' — upload only'}`}
            </option>
          ))}
        </select>
      </div>
    </>
  );
}

function TypeButton({
  type,
  hasForm,
  chosen,
  onChoose,
}: {
  type: CertificateType;
  hasForm: boolean;
  chosen: boolean;
  onChoose: (code: string) => void;
}) {
  return (
    <button
      type="button"
      className={chosen ? 'type-button chosen' : 'type-button'}
      aria-pressed={chosen}
      data-type-code={type.code}
      onClick={() => onChoose(type.code)}
    >
      <span className="type-button-name">{type.name}</span>
      <span className={hasForm ? 'type-badge form' : 'type-badge upload'}>
        {hasForm ? 'Form' : 'Upload only'}
      </span>
      <span className="type-button-code">
        {chosen ? <Check aria-label="Chosen" className="type-tick" /> : type.code}
      </span>
    </button>
  );
}

function Collapsible({ title, children }: { title: string; children: ReactNode }) {
  const [open, setOpen] = useState(false);
  const Icon = open ? ChevronDown : ChevronRight;
  return (
    <section className="type-group">
      <button
        type="button"
        className="type-group-toggle"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        <Icon aria-hidden="true" />
        {title}
      </button>
      {open && children}
    </section>
  );
}

/** A tradesperson's view: quick start, the rest of their trades, then everything else. */
export function TradeTypeChoice({
  groups,
  categories,
  formCodes,
  chosen,
  category,
  onChoose,
  onCategory,
  formLink,
}: Omit<ChoiceProps, 'types'> & { groups: TradeGroups; formLink: (code: string) => string }) {
  const [search, setSearch] = useState('');
  const trades = groups.tradeLabels.join(' & ');
  const buttons = (types: readonly CertificateType[]) => (
    <div className="type-grid">
      {types.map((type) => (
        <TypeButton
          key={type.code}
          type={type}
          hasForm={formCodes.has(type.code)}
          chosen={type.code === chosen}
          onChoose={onChoose}
        />
      ))}
    </div>
  );
  return (
    <>
      {groups.quickStart.length > 0 && (
        <section className="quick-start">
          <h2>Quick start</h2>
          <p className="hint">{`Most popular for ${trades}s`}</p>
          <div className="quick-start-cards">
            {groups.quickStart.map((type) => (
              <Link key={type.code} className="quick-start-card" to={formLink(type.code)}>
                <span className="quick-start-name">{type.name}</span>
                <span className="hint">Fill in form on your phone</span>
              </Link>
            ))}
          </div>
        </section>
      )}
      {groups.more.length > 0 && (
        <Collapsible title={`More ${trades} certificates (${groups.more.length})`}>
          {buttons(groups.more)}
        </Collapsible>
      )}
      <Collapsible title={`All other certificates (${groups.other.length})`}>
        <div className="form-field">
          <input
            type="search"
            aria-label="Search certificates"
            placeholder="Search certificates..."
            value={search}
            onChange={(event) => setSearch(event.target.value)}
          />
        </div>
        <CategoryFilter categories={categories} value={category} onChange={onCategory} />
        <div className="type-grid-scroll">
          {buttons(filterTypes(groups.other, search, category))}
        </div>
      </Collapsible>
    </>
  );
}
