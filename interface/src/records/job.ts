import type { JobStatus, RecurrenceRule } from './enums';
import {
  copied,
  optional,
  optionalDateOnly,
  optionalPlainTimestamp,
  plainTimestamp,
  timestamp,
  type Field,
  type FieldTable,
} from './field-table';

export interface Job {
  id: string;
  orgId?: string;
  createdByUid: string;
  clientId: string;
  propertyId?: string;
  /** Issued by the backend; never parsed or formatted. */
  jobNumber: string;
  title: string;
  description?: string;
  status: JobStatus;
  assignedToUid?: string;
  scheduledDate?: Date;
  completedDate?: Date;
  notes?: string;
  /** A certificate type code. */
  defaultCertType?: string;
  /** Null when the job does not repeat. */
  recurrenceRule: RecurrenceRule | null;
  recurrenceEndDate?: Date;
  /** The job this one repeats. */
  parentJobId?: string;
  customStatusId?: string;
  createdAt: Date;
  updatedAt: Date;
}

const recurrenceRuleField: Field<RecurrenceRule | null> = {
  column: 'recurrence_rule',
  read: (value) => (value ?? null) as RecurrenceRule | null,
  write: (value) => value,
};

export const jobFields: FieldTable<Job> = {
  id: copied('id'),
  orgId: optional('org_id'),
  createdByUid: copied('created_by_uid'),
  clientId: copied('client_id'),
  propertyId: optional('property_id'),
  jobNumber: copied('job_number'),
  title: copied('title'),
  description: optional('description'),
  status: copied('status'),
  assignedToUid: optional('assigned_to_uid'),
  scheduledDate: optionalDateOnly('scheduled_date'),
  completedDate: optionalDateOnly('completed_date'),
  notes: optional('notes'),
  defaultCertType: optional('default_cert_type'),
  recurrenceRule: recurrenceRuleField,
  recurrenceEndDate: optionalDateOnly('recurrence_end_date'),
  parentJobId: optional('parent_job_id'),
  customStatusId: optional('custom_status_id'),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};

export interface JobTask {
  id: string;
  jobId: string;
  description: string;
  completed: boolean;
  completedAt?: Date;
  sortOrder: number;
  createdAt: Date;
}

export const jobTaskFields: FieldTable<JobTask> = {
  id: copied('id'),
  jobId: copied('job_id'),
  description: copied('description'),
  completed: copied('completed'),
  completedAt: optionalPlainTimestamp('completed_at'),
  sortOrder: copied('sort_order'),
  createdAt: plainTimestamp('created_at'),
};

export interface JobPhoto {
  id: string;
  jobId: string;
  /** Path in the `dovrane` bucket. */
  storagePath: string;
  fileName: string;
  caption?: string;
  createdByUid: string;
  createdAt: Date;
}

export const jobPhotoFields: FieldTable<JobPhoto> = {
  id: copied('id'),
  jobId: copied('job_id'),
  storagePath: copied('storage_path'),
  fileName: copied('file_name'),
  caption: optional('caption'),
  createdByUid: copied('created_by_uid'),
  createdAt: timestamp('created_at'),
};

export interface JobTemplate {
  id: string;
  userUid: string;
  orgId?: string;
  name: string;
  title: string;
  description?: string;
  defaultCertType?: string;
  defaultQuoteTemplateId?: string;
  createdAt: Date;
  updatedAt: Date;
}

export const jobTemplateFields: FieldTable<JobTemplate> = {
  id: copied('id'),
  userUid: copied('user_uid'),
  orgId: optional('org_id'),
  name: copied('name'),
  title: copied('title'),
  description: optional('description'),
  defaultCertType: optional('default_cert_type'),
  defaultQuoteTemplateId: optional('default_quote_template_id'),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};
