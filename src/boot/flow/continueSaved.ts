// Continuing the saved game: the best save is loaded into a new world; a
// save still in a prologue the player has already finished restarts as a
// new game; a migrated save or one of another build is checked and
// written back before play.

import {
  type BestSave,
  buildKey,
  dbStore,
  fieldDiff,
  keepUnknownFields,
  parseOrNull,
  putMain,
  readKey,
  type SaveLoader,
  saveMeta,
  showSyncReport,
  type StorageSource,
  trySetKey,
  waitStore,
  writeMirror,
} from '../../platform/store';
import { track } from '../../platform/analytics';
import type { Sim, Ties } from '../../world';
import { flowKeys } from './flowTexts';
import { SAVE_VERSION, commitSync, syncChecks } from './syncReport';

export interface ContinueEnv {
  loader: Pick<SaveLoader, 'loadSave' | 'readMirror' | 'lastMigration' | 'loadedRaw'>;
  storage: StorageSource;
  makeWorld(): Sim;
  /** This device has been through the prologue (`playedBefore`). */
  playedBefore(): boolean;
  /** The name on the stored accounting certificate, if one is held. */
  certificateName(): string | null;
  meetSpecials(sim: Sim): void;
  pruneArchive(gid: string, day: number): Promise<void>;
  stopTicker(): void;
  buildId: string;
  /** Shows the sync report and resolves once the player goes on; the page's own by default. */
  syncReport?: typeof showSyncReport;
}

export interface ContinueOutcome {
  /** The loaded world; null when there was no save to load. */
  sim: Sim | null;
  ok: boolean;
  /** The world snapshots kept with the best save, for the camera and the live details. */
  snapshots: string[] | null;
  /** Set when the game starts over as a new one. */
  restart: { name: string; ties: Ties } | null;
}

type Raw = Record<string, unknown>;

export async function continueSaved(best: BestSave | null, env: ContinueEnv): Promise<ContinueOutcome> {
  const parsed = best ? parseOrNull(best.core) : null;
  const raw = parsed ?? env.loader.readMirror();
  const snapshots = parsed !== null && best ? best.worlds : null;
  if (raw === null) return { sim: null, ok: false, snapshots, restart: null };
  const { sim, ok } = env.loader.loadSave(env.makeWorld, raw);
  if (!ok) return { sim, ok, snapshots, restart: null };

  if (sim.prologue !== null && env.playedBefore()) {
    trySetKey(env.storage, flowKeys.prologueDone, '1');
    track('prologue_stale_fix', {});
    return { sim, ok, snapshots, restart: { name: sim.playerName || env.certificateName() || '', ties: sim.keepTies() } };
  }
  env.meetSpecials(sim);
  sim.taxGraceOnLoad();
  sim.booksComply();
  sim.seedArchive();
  void env.pruneArchive(sim.bookGid(), sim.day).catch(() => {});
  await reportSync(sim, env);
  return { sim, ok, snapshots, restart: null };
}

/** After a migration or a change of build: the five checks, then the write-back the player starts. */
async function reportSync(sim: Sim, env: ContinueEnv): Promise<void> {
  const migration = env.loader.lastMigration;
  if (!migration) return;
  if (readKey(env.storage, buildKey) === env.buildId && migration.steps === 0) return;
  const before = (typeof migration.raw === 'object' && migration.raw !== null ? migration.raw : {}) as Raw;
  const fresh = sim.save() as unknown as Raw;
  const diff = fieldDiff(before, fresh);
  const added = diff.filter((row) => row.status === 'thêm').length;
  const fixes = [
    ...(migration.steps > 0 ? [`nâng cấp v${migration.from} → v${SAVE_VERSION}`] : []),
    ...(added > 0 ? [`${added} trường mới điền mặc định`] : []),
  ];
  env.stopTicker();
  const text = JSON.stringify(keepUnknownFields(env.loader.loadedRaw, fresh));
  const show = env.syncReport ?? showSyncReport;
  await show({
    from: migration.from,
    to: SAVE_VERSION,
    steps: migration.steps,
    diff,
    checks: syncChecks(before, sim, fresh),
    fixes,
    backupKey: migration.backupKey,
    build: env.buildId.slice(env.buildId.lastIndexOf('.') + 1),
    commit: () =>
      commitSync(
        {
          storage: env.storage,
          writeMirror: (core) => void writeMirror(core),
          store: dbStore,
          waitStore,
          putMain,
          track,
          buildId: env.buildId,
        },
        text,
        { ...saveMeta(fresh, env.buildId), at: Date.now() },
        sim,
      ),
  });
}
