import type { SaveMeta } from './StoreBackend';

function numberField(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

/** The figures a store records for a save object, without the time of the write. */
export function saveMeta(save: unknown, build: string): Omit<SaveMeta, 'at'> {
  const fields = (typeof save === 'object' && save !== null ? save : {}) as Record<string, unknown>;
  const v = fields.v === undefined ? 3 : numberField(fields.v);
  return { day: numberField(fields.day), coins: Math.round(numberField(fields.coins)), v, build };
}
