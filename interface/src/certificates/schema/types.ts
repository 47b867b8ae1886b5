import type { CountryCode } from '../../records/enums';

// The declarative language every certificate form is written in. The types are exact
// object types without index signatures, so a schema that misspells or invents a key
// fails to compile instead of being silently ignored by the form engine and the PDF.

/** The value a filled form produces: top-level field keys and repeating-group lists. */
export type FormData = Record<string, unknown>;

/** One item of a repeating group, keyed by the item's field keys. */
export type FormItem = Record<string, unknown>;

export type FieldType =
  | 'text'
  | 'number'
  | 'date'
  | 'select'
  | 'radio-group'
  | 'checkbox'
  | 'textarea'
  | 'signature'
  | 'info'
  | 'heading';

/** Value formats of review fields, PDF rows, columns and cover fields; unit words print as text. */
export type ValueFormat = 'date' | 'enum' | 'boolean' | 'signature' | 'dB' | '%' | 'ppm';

export interface FieldOption {
  readonly value: string;
  readonly label: string;
}

export type ConditionOp = 'eq' | 'neq' | 'in' | 'notIn' | 'truthy' | 'falsy' | 'lte' | 'gte';

export type ConditionValue = string | number | boolean | readonly string[];

/** An operator and its operand, without the field it is applied to. */
export interface ConditionTest {
  readonly op: ConditionOp;
  readonly value?: ConditionValue;
}

export interface Condition extends ConditionTest {
  /** Data key; relative to the item inside a repeating group. */
  readonly field: string;
}

export interface PatternRule {
  readonly regex: string;
  readonly message: string;
}

export interface FieldValidation {
  readonly required?: boolean;
  readonly minLength?: number;
  readonly maxLength?: number;
  readonly pattern?: PatternRule;
  /** Numeric bounds, applied to `number` fields only. */
  readonly min?: number;
  readonly max?: number;
}

export interface Field {
  readonly key: string;
  readonly type: FieldType;
  /** For `info` fields this is the note text. */
  readonly label: string;
  readonly placeholder?: string;
  readonly helpText?: string;
  readonly suffix?: string;
  readonly colSpan?: 2 | 3;
  readonly options?: readonly FieldOption[];
  /** For `date` fields the text "today" means the current local date. */
  readonly defaultValue?: string | number | boolean;
  readonly validation?: FieldValidation;
  readonly visibleWhen?: Condition;
  /**
   * Hidden values are normally kept and printed; this one is neither while the field is hidden
   * (a signing date whose signature was never given).
   */
  readonly droppedWhenHidden?: boolean;
}

/** A group of fields; inside a repeating group its keys and conditions are item-relative. */
export interface Section {
  readonly key: string;
  readonly title?: string;
  readonly columns?: 1 | 2 | 3;
  readonly fields: readonly Field[];
  readonly visibleWhen?: Condition;
}

export interface SectionContent extends Section {
  readonly kind: 'section';
}

/** Initial values of an item, keyed by the item's field keys. */
export type ItemDefaults = Readonly<Record<string, string | number | boolean>>;

export interface RepeatingGroup {
  readonly kind: 'repeating';
  /** Data key of the list in the form data. */
  readonly key: string;
  readonly itemLabel: string;
  readonly titleTemplate: string;
  readonly minItems?: number;
  readonly maxItems?: number;
  /** Defaults to true. */
  readonly collapsible?: boolean;
  readonly defaultItem: ItemDefaults;
  /** Items a new form starts with, each merged over `defaultItem`. */
  readonly initialItems?: readonly ItemDefaults[];
  readonly sections: readonly Section[];
  /** Evaluated against the whole form data, not the item. */
  readonly visibleWhen?: Condition;
}

export type StepContent = SectionContent | RepeatingGroup;

export interface Step {
  readonly key: string;
  readonly label: string;
  readonly title: string;
  readonly content: readonly StepContent[];
}

export type ChecklistSeverity = 'required' | 'advisory';

/** A condition that, with `anyItemOf`, holds when any item of that group passes it. */
export interface ChecklistCondition extends Condition {
  /** A repeating group's key: `field` is then item-relative. */
  readonly anyItemOf?: string;
}

export interface ChecklistItem {
  readonly label: string;
  readonly field: string;
  /** Absent means the field must be truthy. */
  readonly expect?: ConditionTest;
  /** When given, `expect` compares the field with the number at this key instead of its value. */
  readonly compareField?: string;
  /** The check applies only while this holds, and is met otherwise. */
  readonly when?: ChecklistCondition;
  /** Defaults to "required". */
  readonly severity?: ChecklistSeverity;
  /** Descriptive only; not shown. */
  readonly helpText?: string;
}

export interface ComplianceChecklist {
  readonly title: string;
  readonly items: readonly ChecklistItem[];
}

export type WarningOp = 'gt' | 'lt' | 'gte' | 'lte';

export interface WarningRule {
  readonly field: string;
  readonly op: WarningOp;
  readonly value?: number;
  /** When given, the field is compared with the number at this key instead of `value`. */
  readonly compareField?: string;
  /** A repeating group's key: the rule is applied to every item, with item-relative keys. */
  readonly repeatKey?: string;
  readonly message: string;
}

export interface ReviewField {
  readonly key: string;
  readonly label: string;
  readonly format?: ValueFormat;
}

export interface ReviewSection {
  readonly title: string;
  /** 1 gives a single column; anything else two. */
  readonly columns?: 1 | 2 | 3;
  readonly fields: readonly ReviewField[];
  // A plain section must not carry the keys that mark a repeated one.
  readonly key?: never;
  readonly titleTemplate?: never;
}

/** Renders its sections once per item of the list at `key`, with item-relative keys. */
export interface RepeatedReviewSection {
  readonly key: string;
  readonly titleTemplate: string;
  readonly sections: readonly ReviewSection[];
}

export type ReviewEntry = ReviewSection | RepeatedReviewSection;

export interface Review {
  readonly sections: readonly ReviewEntry[];
}

export interface PdfValueField {
  readonly key: string;
  readonly label: string;
  readonly format?: ValueFormat;
}

export interface PdfCoverSection {
  readonly kind: 'cover';
  /** Carried, not printed. */
  readonly title: string;
  /** Carried, not printed. */
  readonly subtitle?: string;
  readonly fields: readonly PdfValueField[];
  readonly disclaimer?: string;
}

export interface PdfTableSection {
  readonly kind: 'table';
  readonly title: string;
  readonly rows: readonly PdfValueField[];
  /** Millimetres; 55 when absent. */
  readonly labelWidth?: number;
}

export interface PdfColumn {
  /** May contain a line break. */
  readonly header: string;
  /** An item key, or `_index` (position from 1) or `_makeModel` (make and model joined). */
  readonly key: string;
  /** Millimetres; the table shares out the rest when absent. */
  readonly width?: number;
  readonly format?: ValueFormat;
}

export interface PdfRepeatingSection {
  readonly kind: 'repeating';
  readonly key: string;
  /** Carried, not printed. */
  readonly title: string;
  readonly columns: readonly PdfColumn[];
}

export interface PdfChecklistColumn {
  readonly header: string;
  readonly key: string;
  readonly width?: number;
}

export interface PdfChecklistSection {
  readonly kind: 'checklist';
  readonly key: string;
  readonly title: string;
  readonly columns: readonly PdfChecklistColumn[];
}

export interface PdfSignatureInfo {
  readonly key: string;
  readonly label: string;
}

export interface PdfSignature {
  readonly label: string;
  readonly signatureKey: string;
  readonly nameKey?: string;
  readonly dateKey?: string;
  readonly additionalInfo?: readonly PdfSignatureInfo[];
}

export interface PdfSignaturesSection {
  readonly kind: 'signatures';
  readonly title: string;
  readonly signatures: readonly PdfSignature[];
}

export interface PdfPageBreak {
  readonly kind: 'page-break';
}

export type PdfSection =
  | PdfCoverSection
  | PdfTableSection
  | PdfRepeatingSection
  | PdfChecklistSection
  | PdfSignaturesSection
  | PdfPageBreak;

export interface PdfLayout {
  readonly title: string;
  readonly subtitle?: string;
  /** Printed after "Ref: ". */
  readonly certRefField?: string;
  /** Printed as a date after "Date: "; the schema's `issueDateField` when absent. */
  readonly issueDateField?: string;
  /** Printed as a date after "Next due: ". */
  readonly expiryDateField?: string;
  readonly sections: readonly PdfSection[];
}

export interface FormSchema {
  readonly typeCode: string;
  readonly country: CountryCode;
  readonly title: string;
  readonly version: number;
  /** Key of the date field whose value becomes the certificate's issue date. */
  readonly issueDateField: string;
  /** Takes precedence over the catalogue's validity when present. */
  readonly defaultValidityMonths?: number;
  readonly steps: readonly Step[];
  readonly complianceChecklist: ComplianceChecklist;
  readonly warnings?: readonly WarningRule[];
  readonly review: Review;
  readonly pdf: PdfLayout;
}

/** Map from data path ("engineerName", "appliances.0.location") to its one message. */
export type FieldErrors = Record<string, string>;

/** Fields of these types hold no data and are never validated. */
export function isDisplayOnly(field: Field): boolean {
  return field.type === 'info' || field.type === 'heading';
}

export function isRepeatingGroup(content: StepContent): content is RepeatingGroup {
  return content.kind === 'repeating';
}

export function isRepeatedReviewSection(entry: ReviewEntry): entry is RepeatedReviewSection {
  return 'key' in entry && 'titleTemplate' in entry && entry.titleTemplate !== undefined;
}
