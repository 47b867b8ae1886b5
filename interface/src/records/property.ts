import type { InviteRole, InviteStatus, PropertyType } from './enums';
import { copied, list, optional, timestamp, withDefault, type FieldTable } from './field-table';

export interface Property {
  id: string;
  address: string;
  postcode: string;
  propertyType: PropertyType;
  ownerName?: string;
  ownerEmail?: string;
  notes?: string;
  /** The owning landlord; absent when the property has no owner. */
  ownerId?: string;
  clientId?: string;
  /** Members who see the property; the first is its creator. */
  memberUids: string[];
  orgId?: string;
  createdAt: Date;
  updatedAt: Date;
}

export const propertyFields: FieldTable<Property> = {
  id: copied('id'),
  address: copied('address'),
  postcode: withDefault('postcode', ''),
  propertyType: withDefault<PropertyType>('property_type', 'other'),
  ownerName: optional('owner_name'),
  ownerEmail: optional('owner_email'),
  notes: optional('notes'),
  ownerId: optional('owner_id'),
  clientId: optional('client_id'),
  memberUids: list('member_uids'),
  orgId: optional('org_id'),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};

export interface PropertyInvite {
  id: string;
  propertyId: string;
  propertyAddress: string;
  invitedByUid: string;
  invitedByName: string;
  /** Stored lower-case. */
  invitedEmail: string;
  /** "owner" when the property had no owner when the invite was sent. */
  role: InviteRole;
  status: InviteStatus;
  createdAt: Date;
}

export const propertyInviteFields: FieldTable<PropertyInvite> = {
  id: copied('id'),
  propertyId: copied('property_id'),
  propertyAddress: copied('property_address'),
  invitedByUid: copied('invited_by_uid'),
  invitedByName: copied('invited_by_name'),
  invitedEmail: copied('invited_email'),
  role: copied('role'),
  status: copied('status'),
  createdAt: timestamp('created_at'),
};
