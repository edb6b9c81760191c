// Comparing the members of a save before and after a migration, by the kind
// of each value, for the sync report's caller.

export type ValueKind = 'trống' | 'danh sách' | 'số' | 'chữ' | 'đúng/sai' | 'đối tượng';

export function valueKindName(value: unknown): ValueKind {
  if (value === null || value === undefined) return 'trống';
  if (Array.isArray(value)) return 'danh sách';
  if (typeof value === 'number') return 'số';
  if (typeof value === 'string') return 'chữ';
  if (typeof value === 'boolean') return 'đúng/sai';
  return 'đối tượng';
}

export interface FieldDiff {
  field: string;
  old: ValueKind | null;
  now: ValueKind | null;
  status: 'thêm' | 'bỏ' | 'đổi kiểu' | 'giữ';
}

function byCodeUnits(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}

export function fieldDiff(before: object, after: object): FieldDiff[] {
  const names = [...new Set([...Object.keys(before), ...Object.keys(after)])].sort(byCodeUnits);
  return names.map((field) => {
    const inOld = Object.hasOwn(before, field);
    const inNew = Object.hasOwn(after, field);
    const old = inOld ? valueKindName((before as Record<string, unknown>)[field]) : null;
    const now = inNew ? valueKindName((after as Record<string, unknown>)[field]) : null;
    if (!inOld) return { field, old, now, status: 'thêm' };
    if (!inNew) return { field, old, now, status: 'bỏ' };
    const changed = old !== now && old !== 'trống' && now !== 'trống';
    return { field, old, now, status: changed ? 'đổi kiểu' : 'giữ' };
  });
}
