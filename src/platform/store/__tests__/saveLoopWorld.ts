// A fake world and boot state for the save loop and the loader, over a real
// store front and chosen back-ends.

import { vi } from 'vitest';
import { SaveLoader } from '../SaveLoader';
import { SaveLoop, type SaveLoopHost, type SavedWorld } from '../SaveLoop';
import { testFront, workingMakers } from './frontEnv';

export interface FakeWorld extends SavedWorld {
  loaded: Record<string, unknown> | null;
  load(save: Record<string, unknown>): void;
}

export function fakeWorld(): FakeWorld {
  return {
    day: 1,
    clock: 10,
    coins: 100,
    agentDebt: 0,
    supplyDebt: 0,
    angel: { deals: 0, pending: null },
    slots: [{}],
    workers: [],
    gameOver: null,
    loaded: null,
    save() {
      return { v: 4, day: this.day, clock: this.clock, coins: this.coins };
    },
    worldSnapshot() {
      return { people: new Map([[1, { x: this.clock }]]) };
    },
    bookGid: () => 'book-1',
    load(save) {
      if (save.broken) throw new Error('hỏng');
      this.loaded = save;
    },
  };
}

export async function saveLoopRig(kind: 'sqlite-native' | 'local' = 'sqlite-native') {
  const t = testFront({ query: `?store=${kind}`, makers: workingMakers() });
  const store = await t.front.startStore();
  const world = fakeWorld();
  const state = { playing: true, loadFailed: false, lockLost: false, moving: false, hidden: false, steps: 0, inputs: 0, games: 1 };
  const host: SaveLoopHost = {
    playing: () => state.playing,
    loadFailed: () => state.loadFailed,
    lockLost: () => state.lockLost,
    moveInProgress: () => state.moving,
    sim: () => world,
    camera: () => ({ x: 5 }),
    newGames: () => state.games,
    stepCount: () => state.steps,
    inputCount: () => state.inputs,
    pageHidden: () => state.hidden,
  };
  const toasts: string[] = [];
  const exceptions: Array<[string, string]> = [];
  const archive = { pruneArchive: vi.fn(async () => {}), pruneArchiveShort: vi.fn(async () => {}) };
  const loader = new SaveLoader({
    storage: t.env.storage,
    front: t.front,
    now: t.env.now,
    buildId: '0.1.8+test',
    trackException: (place, message) => exceptions.push([place, message]),
  });
  const loop = new SaveLoop(host, {
    front: t.front,
    loader,
    archive,
    storage: t.env.storage,
    now: t.env.now,
    buildId: '0.1.8+test',
    toast: (text) => toasts.push(text),
    trackException: (place, message) => exceptions.push([place, message]),
    idle: (task) => task(),
  });
  /** One pass after the world moved a step. */
  const step = (force = false, hidden = false) => {
    state.steps++;
    loop.saveGame(force, hidden);
  };
  return { ...t, store: store!, world, state, loop, loader, toasts, exceptions, archive, step };
}
