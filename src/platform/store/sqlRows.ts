// Values between the SQL back-ends and their statements.

import { stringifyWorld } from '../../shared';
import type { BackupInfo, SaveListing, SaveMeta, SaveRecord, WorldValue } from './StoreBackend';

/** A number bound to an INTEGER column: rounded when finite, else 0. */
export function sqlInteger(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.round(value) : 0;
}

export function worldText(world: WorldValue): string | null {
  if (world === null || world === undefined) return null;
  return typeof world === 'string' ? world : stringifyWorld(world);
}

/** The `put` statement's values, in its placeholder order. */
export function putValues(slot: string, core: string, world: string | null, meta: SaveMeta, now: number): unknown[] {
  const at = meta.at ?? now;
  return [slot, sqlInteger(meta.v), sqlInteger(meta.day), sqlInteger(meta.coins), sqlInteger(at), core, world, meta.build ?? null];
}

/** The `backupAdd` statement's values, in its placeholder order. */
export function backupValues(kind: string, core: string, meta: SaveMeta, now: number): unknown[] {
  const at = meta.at ?? now;
  return [kind, sqlInteger(at), sqlInteger(meta.day), sqlInteger(meta.coins), sqlInteger(meta.v), core, meta.build ?? null];
}

type Row = Record<string, unknown>;

export function toSaveRecord(row: Row | undefined | null): SaveRecord | null {
  if (!row) return null;
  return {
    slot: String(row.slot),
    v: Number(row.v),
    day: Number(row.day),
    coins: Number(row.coins),
    at: Number(row.at),
    core: String(row.core),
    world: row.world === null || row.world === undefined ? null : String(row.world),
  };
}

export function toListing(row: Row): SaveListing {
  return { slot: String(row.slot), day: Number(row.day), coins: Number(row.coins), at: Number(row.at), v: Number(row.v) };
}

export function toBackupInfo(row: Row): BackupInfo {
  return {
    id: Number(row.id),
    kind: String(row.kind),
    at: Number(row.at),
    day: Number(row.day),
    coins: Number(row.coins),
    v: Number(row.v),
  };
}
