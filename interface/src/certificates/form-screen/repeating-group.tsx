import { ChevronDown, ChevronRight, Plus, Trash2 } from 'lucide-react';
import { memo, useCallback, useRef, useState } from 'react';
import { itemCardTitle } from '../schema/item-title';
import type { FieldErrors, FormItem, RepeatingGroup } from '../schema/types';
import { CsvImportButton } from './csv-import';
import type { ChangeHandler } from './field-control';
import { FormSection } from './form-section';
import { useOverlay } from './overlay-tracker';
import { offersCsvImport } from './step-facts';

export type ItemsChangeHandler = (groupKey: string, items: FormItem[]) => void;

interface ItemCardProps {
  group: RepeatingGroup;
  item: FormItem;
  index: number;
  errors: FieldErrors;
  canRemove: boolean;
  onChange: ChangeHandler;
  onRemove: (index: number) => void;
}

/** One item of a group; it receives only its own item, so editing another card leaves it be. */
const ItemCard = memo(function ItemCard({
  group,
  item,
  index,
  errors,
  canRemove,
  onChange,
  onRemove,
}: ItemCardProps) {
  const [open, setOpen] = useState(true);
  const [confirming, setConfirming] = useState(false);
  useOverlay(confirming);
  const title = itemCardTitle(group, item, index);
  const collapsible = group.collapsible !== false;
  const prefix = `${group.key}.${index}`;

  return (
    <div className="card item-card">
      <div className="item-card-header">
        {collapsible ? (
          <button
            type="button"
            className="item-card-toggle"
            aria-expanded={open}
            onClick={() => setOpen((value) => !value)}
          >
            {open ? <ChevronDown aria-hidden="true" /> : <ChevronRight aria-hidden="true" />}
            <span>{title}</span>
          </button>
        ) : (
          <span className="item-card-title">{title}</span>
        )}
        {canRemove &&
          (confirming ? (
            <span className="item-remove-confirm">
              <span>Remove?</span>
              <button
                type="button"
                className="link-button danger"
                onClick={() => {
                  setConfirming(false);
                  onRemove(index);
                }}
              >
                Yes
              </button>
              <button type="button" className="link-button" onClick={() => setConfirming(false)}>
                No
              </button>
            </span>
          ) : (
            <button
              type="button"
              className="icon-button"
              aria-label={`Remove ${title}`}
              onClick={() => setConfirming(true)}
            >
              <Trash2 aria-hidden="true" />
            </button>
          ))}
      </div>
      {(open || !collapsible) &&
        group.sections.map((section) => (
          <FormSection
            key={section.key}
            section={section}
            scope={item}
            pathPrefix={prefix}
            errors={errors}
            onChange={onChange}
          />
        ))}
    </div>
  );
});

export interface RepeatingGroupViewProps {
  group: RepeatingGroup;
  /** The value stored at the group's key. */
  items: unknown;
  errors: FieldErrors;
  onChange: ChangeHandler;
  onItemsChange: ItemsChangeHandler;
}

function asItems(value: unknown): FormItem[] {
  return Array.isArray(value) ? (value as FormItem[]) : [];
}

/** A repeating group: its cards, its limits, adding, removing and importing items. */
export const RepeatingGroupView = memo(function RepeatingGroupView({
  group,
  items: value,
  errors,
  onChange,
  onItemsChange,
}: RepeatingGroupViewProps) {
  const items = asItems(value);
  const itemsRef = useRef(items);
  itemsRef.current = items;
  const itemLabel = group.itemLabel.toLowerCase();
  const canAdd = group.maxItems === undefined || items.length < group.maxItems;
  const canRemove = items.length > (group.minItems ?? 0);

  const remove = useCallback(
    (index: number) =>
      onItemsChange(
        group.key,
        itemsRef.current.filter((_, position) => position !== index),
      ),
    [group.key, onItemsChange],
  );
  const add = () => onItemsChange(group.key, [...itemsRef.current, { ...group.defaultItem }]);
  const importItems = useCallback(
    (imported: FormItem[]) => onItemsChange(group.key, imported),
    [group.key, onItemsChange],
  );

  return (
    <div className="repeating-group" data-group-key={group.key}>
      {errors[group.key] && (
        <p className="error-notice" role="alert">
          {errors[group.key]}
        </p>
      )}
      {items.length === 0 ? (
        <div className="group-empty">
          <p className="muted">{`No ${itemLabel}s added yet`}</p>
          {canAdd && (
            <button type="button" className="button button-secondary" onClick={add}>
              <Plus aria-hidden="true" size={16} /> Add first {itemLabel}
            </button>
          )}
        </div>
      ) : (
        <>
          {items.map((item, index) => (
            <ItemCard
              key={index}
              group={group}
              item={item}
              index={index}
              errors={errors}
              canRemove={canRemove}
              onChange={onChange}
              onRemove={remove}
            />
          ))}
          {canAdd && (
            <button type="button" className="button button-secondary" onClick={add}>
              <Plus aria-hidden="true" size={16} /> Add {itemLabel}
            </button>
          )}
        </>
      )}
      {offersCsvImport(group.sections) && <CsvImportButton group={group} onImport={importItems} />}
    </div>
  );
});
