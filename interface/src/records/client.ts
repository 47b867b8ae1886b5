import { copied, optional, plainTimestamp, timestamp, type FieldTable } from './field-table';

export interface Client {
  id: string;
  orgId?: string;
  createdByUid: string;
  name: string;
  contactName?: string;
  email?: string;
  phone?: string;
  addressLine1?: string;
  addressLine2?: string;
  city?: string;
  county?: string;
  postcode?: string;
  notes?: string;
  createdAt: Date;
  updatedAt: Date;
}

export const clientFields: FieldTable<Client> = {
  id: copied('id'),
  orgId: optional('org_id'),
  createdByUid: copied('created_by_uid'),
  name: copied('name'),
  contactName: optional('contact_name'),
  email: optional('email'),
  phone: optional('phone'),
  addressLine1: optional('address_line1'),
  addressLine2: optional('address_line2'),
  city: optional('city'),
  county: optional('county'),
  postcode: optional('postcode'),
  notes: optional('notes'),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};

/** One entry of a client's activity log. */
export interface ClientActivity {
  id: string;
  clientId: string;
  userUid: string;
  orgId?: string;
  activityType: string;
  description: string;
  metadata?: Record<string, unknown>;
  createdAt: Date;
}

export const clientActivityFields: FieldTable<ClientActivity> = {
  id: copied('id'),
  clientId: copied('client_id'),
  userUid: copied('user_uid'),
  orgId: optional('org_id'),
  activityType: copied('activity_type'),
  description: copied('description'),
  metadata: optional('metadata'),
  createdAt: plainTimestamp('created_at'),
};
