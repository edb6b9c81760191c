// After a migration or a change of build, the continued save is checked
// against the world it became and written back, to the mirror and to the
// store, each copy read back before the game goes on.

import {
  buildKey,
  dayBackupKeys,
  parseOrNull,
  readKey,
  removeKey,
  saveKey,
  type SaveMeta,
  type StorageSource,
  type StoreBackend,
  trySetKey,
  worldKey,
} from '../../platform/store';
import type { Sim } from '../../world';

export const SAVE_VERSION = 4;
const MAIN_ROW = 'main';
const STORE_WAIT_MS = 6000;
const WHY_LENGTH = 90;

type Raw = Record<string, unknown>;
type CheckedWorld = Pick<Sim, 'coins' | 'day' | 'ownedSlots' | 'angel'>;

export interface SyncCheck {
  label: string;
  before: string;
  after: string;
  ok: boolean;
}

const asRecord = (value: unknown): Raw => (typeof value === 'object' && value !== null ? (value as Raw) : {});
const asList = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);
const num = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
const stallsOf = (save: Raw): number => asList(save.slots).filter((slot) => asRecord(slot).stallId).length;
const pendingOf = (save: Raw): number => num(asRecord(asRecord(save.angel).pending).amount);

/** The five checks of a continued save against its new world and that world's fresh save. */
export function syncChecks(raw: Raw, sim: CheckedWorld, fresh: Raw): SyncCheck[] {
  const cashBefore = Math.round(num(raw.coins));
  const cashAfter = Math.round(sim.coins);
  const staffBefore = asList(raw.workers).length;
  const staffAfter = asList(fresh.workers).length;
  const pendingAfter = sim.angel.pending?.amount ?? 0;
  return [
    { label: 'Tiền mặt', before: `${cashBefore}k`, after: `${cashAfter}k`, ok: Math.abs(cashBefore - cashAfter) <= 1 },
    { label: 'Ngày', before: `${Math.round(num(raw.day))}`, after: `${sim.day}`, ok: Math.round(num(raw.day)) === sim.day },
    { label: 'Quầy', before: `${stallsOf(raw)}`, after: `${sim.ownedSlots.length}`, ok: stallsOf(raw) === sim.ownedSlots.length },
    {
      label: 'Nhân viên thuê',
      before: `${staffBefore}`,
      after: `${staffAfter}`,
      ok: staffBefore === staffAfter || !Object.hasOwn(raw, 'workers'),
    },
    {
      label: 'Vốn chờ nhận',
      before: `${pendingOf(raw)}k`,
      after: `${pendingAfter}k`,
      ok: pendingOf(raw) === pendingAfter,
    },
  ];
}

/** A written copy holds this world: version, rounded cash, day and stalls. */
export function goodCopy(text: string | null, sim: CheckedWorld): boolean {
  const save = parseOrNull(text);
  if (typeof save !== 'object' || save === null) return false;
  const copy = save as Raw;
  return (
    copy.v === SAVE_VERSION &&
    Math.round(num(copy.coins)) === Math.round(sim.coins) &&
    copy.day === sim.day &&
    stallsOf(copy) === sim.ownedSlots.length
  );
}

export interface CommitEnv {
  storage: StorageSource;
  /** Writes the mirror; throws when the storage refuses. */
  writeMirror(text: string): void;
  /** The open store, else the one that opens within the time given, else null. */
  store(): StoreBackend | null;
  waitStore(ms: number): Promise<StoreBackend | null>;
  putMain(slot: string, text: string, world: null, meta: SaveMeta): Promise<void>;
  track(name: string, params: Record<string, unknown>): void;
  buildId: string;
}

const errorName = (error: unknown): string => (error instanceof Error ? error.name : String(error));

function writeMirrorFreeing(env: CommitEnv, text: string, notes: string[]): void {
  const spare = [worldKey, ...dayBackupKeys];
  for (let i = 0; ; i += 1) {
    try {
      env.writeMirror(text);
      return;
    } catch (error) {
      if (i === 0) notes.push(`mirror:${errorName(error)}`);
      if (i >= spare.length) return;
      removeKey(env.storage, spare[i]!);
    }
  }
}

async function writeStore(env: CommitEnv, text: string, meta: SaveMeta, sim: CheckedWorld, notes: string[]): Promise<boolean> {
  try {
    const store = env.store() ?? (await env.waitStore(STORE_WAIT_MS));
    if (!store) return false;
    await env.putMain(MAIN_ROW, text, null, meta);
    const row = await store.get(MAIN_ROW);
    if (row?.core === text && goodCopy(row.core, sim)) return true;
    notes.push('db:readback');
  } catch (error) {
    notes.push(`db:${errorName(error)}`);
  }
  return false;
}

/** Writes the checked save to both copies; false when neither reads back whole. */
export async function commitSync(env: CommitEnv, text: string, meta: SaveMeta, sim: CheckedWorld): Promise<boolean> {
  const notes: string[] = [];
  writeMirrorFreeing(env, text, notes);
  const mirror = goodCopy(readKey(env.storage, saveKey), sim);
  const db = await writeStore(env, text, meta, sim, notes);
  const why = notes.join(' ').slice(0, WHY_LENGTH);
  if (!mirror && !db) {
    env.track('sync_fail', { why: why || 'readback' });
    return false;
  }
  if (notes.length > 0) env.track('sync_partial', { why, mirror, db });
  trySetKey(env.storage, buildKey, env.buildId);
  return true;
}
