// @vitest-environment happy-dom
// The flow over a real world and a real save loop on the page's storage; the
// title, the street view and the HUD's notices are stood in by fakes that
// record what they were asked to show.

import { beforeEach, describe, expect, it, vi } from 'vitest';
import { buildKey, saveKey, SaveLoader, SaveLoop, type StoreBackend, waitStore, worldKey } from '../../../platform/store';
import { BUILD_ID } from '../../../platform/site';
import { localStorageSource } from '../../../platform/pageStorage';
import { Sim } from '../../../world';
import { setHour } from '../../../world/__tests__';
import { type BootParts, BootState } from '../../sequence';
import { gameFlow } from '../gameFlow';

const seen = vi.hoisted(() => ({
  titles: [] as boolean[],
  /** Each street built, whether the title's or a game's, and whether it was let go. */
  streets: [] as Array<{ demo: boolean; destroyed: boolean }>,
  /** Whether each title shown has come in. */
  cameIn: false,
  bankrupt: [] as Array<{ restart: () => void; quit: () => void }>,
}));

vi.mock('../../../hud', () => {
  class Shown {
    destroy(): void {}
  }
  return {
    askPlayerName: async (name: string) => name,
    installFilmMode: () => {},
    toggleFilmMode: () => {},
    overlayShown: () => false,
    PauseMenu: Shown,
    TitleScreen: class extends Shown {
      constructor(_art: unknown, hasSave: boolean) {
        super();
        seen.titles.push(hasSave);
      }
      get cameIn() {
        return seen.cameIn;
      }
    },
    showBankruptNotice: (_variant: unknown, _money: unknown, restart: () => void, quit: () => void) => {
      seen.bankrupt.push({ restart, quit });
    },
    showPrologueAsk: () => {},
    showLessonCard: () => {},
    showCertCard: () => {},
    showSharePrompt: () => {},
    photoDialog: () => {},
    certificateImage: async () => null,
    openInvestPage: () => {},
  };
});
vi.mock('../../../scene', () => ({
  StreetScene: class {
    private readonly seen = { demo: false, destroyed: false };
    constructor(_app: unknown, _sim: unknown, _art: unknown, options: { demo?: boolean } = {}) {
      this.seen.demo = options.demo ?? false;
      seen.streets.push(this.seen);
    }
    hud = { investOpen: false, filming: false };
    lastDragAt = -Infinity;
    destroy(): void {
      this.seen.destroyed = true;
    }
    restoreCamera(): void {}
    cameraState() {
      return { x: 0, y: 0 };
    }
  },
}));
vi.mock('../../../books/classroom', async (real) => ({ ...(await real<typeof import('../../../books/classroom')>()), ClassroomScene: class {} }));
vi.mock('../../../platform/analytics', () => ({
  track: () => {},
  trackSelfRepair: () => {},
  listenGameEvents: () => () => {},
}));
vi.mock('../../../platform/store', async (real) => ({
  ...(await real<typeof import('../../../platform/store')>()),
  waitStore: vi.fn(async () => null),
  bestSave: async () => null,
}));
// The host move's own flow (its card, deadline checks and redirects) is tested with it; here it only shows its pill.
vi.mock('../../../platform/hostMove', async (real) => {
  const hostMove = await real<typeof import('../../../platform/hostMove')>();
  return { ...hostMove, startHostMove: (build: string) => hostMove.showMovePill(build) };
});
vi.mock('../../../art/audio', () => ({ pageAudio: () => ({ music: { start: () => {} } }) }));

/** A store front over the page's storage, with or without a database beside the mirror; it counts the writes. */
function storeFront(database: boolean) {
  const writes = { mirror: 0, main: 0 };
  return {
    writes,
    writeMirror: (core: string, at = 0) => {
      writes.mirror += 1;
      localStorage.setItem(saveKey, core);
      return at;
    },
    putMain: async () => {
      writes.main += 1;
    },
    queueBackup: () => {},
    dbStore: () => (database ? ({ kind: 'sqlite' } as unknown as StoreBackend) : null),
    dbFailures: () => 0,
    clearMain: () => {},
  };
}

function bootRig(database: boolean, playLock: Promise<boolean> = Promise.resolve(true)) {
  const state = new BootState();
  const front = storeFront(database);
  const services = { storage: localStorageSource, front, now: () => 1_800_000_000_000, buildId: 'test', trackException: () => {} };
  const loader = new SaveLoader(services);
  const saves = new SaveLoop(
    {
      playing: () => state.playing,
      loadFailed: () => state.loadFailed,
      lockLost: () => state.lockLost,
      moveInProgress: () => false,
      sim: () => state.sim,
      camera: () => state.scene?.cameraState() ?? null,
      newGames: () => state.newGames,
      stepCount: () => 0,
      inputCount: () => state.inputCount,
      pageHidden: () => false,
    },
    {
      ...services,
      loader,
      archive: { pruneArchive: async () => {}, pruneArchiveShort: async () => {} },
      toast: () => {},
      idle: () => {},
    },
  );
  const frames = new Set<() => void>();
  const ticker = { start: () => {}, stop: () => {}, FPS: 60, add: (fn: () => void) => frames.add(fn), remove: (fn: () => void) => frames.delete(fn) };
  const app = { ticker, stage: { addChild: () => {} } };
  const parts = {
    app,
    art: {},
    governor: { tierName: 'test' },
    saves,
    loader,
    loop: { accumulator: 0 },
    worldInputs: vi.fn(() => ({})),
    playLock,
  } as unknown as BootParts;
  const frame = () => [...frames].forEach((fn) => fn());
  return { state, flow: gameFlow(state, parts), writes: front.writes, worldsMade: () => vi.mocked(parts.worldInputs).mock.calls.length, frame };
}

/** Steps the running prologue to its collapse and the end that follows. */
function playToPrologueEnd(state: BootState): void {
  const sim = state.sim!;
  sim.intro = null;
  sim.phase = 'open';
  sim.day = 2;
  setHour(sim, 12);
  sim.prologue!.fired = 99;
  for (let t = 0; t < 10 && seen.bankrupt.length === 0; t += 0.1) sim.updatePrologue(0.1);
}

function visit(url: string): void {
  (window as unknown as { happyDOM: { setURL(url: string): void } }).happyDOM.setURL(url);
}

const pills = () => [...document.querySelectorAll<HTMLElement>('.qnvl-move-pill')].map((pill) => pill.dataset.move ?? 'device');

/** A save of this build's game on its fifth day, in the mirror. */
function savedGame(): void {
  const sim = new Sim(undefined, 77);
  sim.playerName = 'Bé Na';
  sim.day = 5;
  localStorage.setItem(saveKey, JSON.stringify(sim.save()));
  localStorage.setItem(buildKey, BUILD_ID);
}

beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
  document.body.replaceChildren();
  visit('http://localhost/');
  seen.titles.length = 0;
  seen.bankrupt.length = 0;
  seen.streets.length = 0;
  seen.cameIn = false;
  (window as unknown as { __seed?: number }).__seed = 12345;
});

describe('the end of the prologue', () => {
  // Without a database the save loop also keeps a copy per game day in the page's storage.
  it.each([
    ['with a database', true],
    ['on the page storage alone', false],
  ])('quits to a title with no save, %s: the cleared game is neither saved again nor brought back', async (_case, database) => {
    const { state, flow, writes } = bootRig(database);
    await flow.startGame(true, 'Bé Na');
    expect(state.sim?.prologue).not.toBeNull();
    playToPrologueEnd(state);
    expect(seen.bankrupt).toHaveLength(1);
    // The game was saved as the bankruptcy notice came up.
    expect(localStorage.getItem(saveKey)).not.toBeNull();

    const before = { ...writes };
    state.inputCount += 1; // the click on the notice's quit button
    seen.bankrupt[0]!.quit();

    expect(writes).toEqual(before);
    expect([localStorage.getItem(saveKey), localStorage.getItem(worldKey)]).toEqual([null, null]);
    expect([state.playing, seen.titles.at(-1)]).toEqual([false, false]);
  });
});

describe('the move pill', () => {
  it.each([
    ['the former host', 'https://quenvale-old.test/', ['host']],
    ['the main home', 'https://api.quenvale.test/play/', ['device']],
    ['any other host', 'https://elsewhere.test/', []],
  ])('on %s is one pill at start-up and on every return to the title, none while playing', async (_case, url, shown) => {
    visit(url);
    const { flow } = bootRig(true);
    flow.showTitle();
    flow.startMoves(() => {});
    const seenPills = [pills()];
    for (const round of [1, 2]) {
      await flow.startGame(true, `Bé Na ${round}`);
      seenPills.push(pills());
      flow.backToTitle();
      seenPills.push(pills());
    }
    expect(seenPills).toEqual([shown, [], shown, [], shown]);
  });
});

describe('the worlds the flow builds', () => {
  it.each([
    ['the title over a saved game', true],
    ['the title with nothing saved', false],
  ])('%s builds one world', (_case, saved) => {
    if (saved) savedGame();
    const { flow, state, worldsMade } = bootRig(true);
    flow.showTitle();
    expect([worldsMade(), state.sim?.demo, state.sim?.day]).toEqual([1, true, saved ? 5 : 1]);
  });

  it.each([
    ['Continue', false, 5],
    ['a new game', true, 1],
  ])('%s builds the one world it plays', async (_case, fresh, day) => {
    savedGame();
    const { flow, state, worldsMade } = bootRig(true);
    await flow.startGame(fresh, 'Bé Na');
    expect([worldsMade(), state.playing, state.sim?.day]).toEqual([1, true, day]);
  });
});

describe('the title\'s street', () => {
  it('is built once the title has come in, shown a frame later, and only once', () => {
    const { flow, state, frame } = bootRig(true);
    flow.showTitle();
    frame();
    expect([state.titleScreen !== null, seen.streets]).toEqual([true, []]);
    seen.cameIn = true;
    frame();
    expect([seen.streets, state.scene]).toEqual([[{ demo: true, destroyed: false }], null]);
    frame();
    frame();
    expect(seen.streets).toHaveLength(1);
    expect(state.scene).not.toBeNull();
  });

  it.each([
    ['before it came in', 0, []],
    ['once it was built', 1, [{ demo: true, destroyed: true }]],
  ])('is never shown for a title left %s', async (_case, framesBuilt, titleStreets) => {
    const { flow, state, frame } = bootRig(true);
    flow.showTitle();
    seen.cameIn = framesBuilt > 0;
    for (let i = 0; i < framesBuilt; i++) frame();
    await flow.startGame(true, 'Bé Na');
    seen.cameIn = true;
    frame();
    frame();
    expect(seen.streets).toEqual([...titleStreets, { demo: false, destroyed: false }]);
    expect(state.playing).toBe(true);
  });
});

describe('the title\'s continue before the store has opened', () => {
  // The store opens in idle time after the title's first frame; a tap may come first.
  it.each([
    ['opens within the wait', async () => ({ kind: 'idb' }) as unknown as StoreBackend],
    ['does not open in time', async () => null],
  ])('starts the store and continues the saved game when the store %s', async (_case, opening) => {
    savedGame();
    vi.mocked(waitStore).mockImplementationOnce(opening);
    const { state, flow } = bootRig(true);
    flow.showTitle();
    await flow.startGame(false);
    expect(waitStore).toHaveBeenCalled();
    expect([state.playing, state.sim?.day, state.sim?.playerName]).toEqual([true, 5, 'Bé Na']);
  });

  it('waits for the play lock, and a window that does not get it touches neither the store nor the world', async () => {
    savedGame();
    let answer: (plays: boolean) => void = () => {};
    const { state, flow } = bootRig(true, new Promise((resolve) => (answer = resolve)));
    flow.showTitle();
    vi.mocked(waitStore).mockClear();
    const started = flow.startGame(false);
    await Promise.resolve();
    expect(waitStore).not.toHaveBeenCalled();
    answer(false);
    await started;
    expect(waitStore).not.toHaveBeenCalled();
    expect(state.playing).toBe(false);
  });
});

describe('a tab whose page went away during a game', () => {
  /** The page booted again in the same tab: its title, then the start-up's resume. */
  function bootAgain() {
    const rig = bootRig(true);
    rig.flow.showTitle();
    return { ...rig, resumed: rig.flow.resumeLeftGame() };
  }

  it('goes straight back into the saved game, without the title\'s click', async () => {
    savedGame();
    const first = bootAgain();
    expect(first.resumed).toBe(false);
    await first.flow.startGame(false);
    // The about page, a reload or a crash of the page's process: the page boots again.
    const again = bootAgain();
    expect(again.resumed).toBe(true);
    await vi.waitFor(() => expect(again.state.playing).toBe(true));
    expect([again.state.sim?.demo, again.state.sim?.day, again.state.sim?.playerName]).toEqual([false, 5, 'Bé Na']);
  });

  it.each([
    ['went back to the title first', (rig: ReturnType<typeof bootRig>) => rig.flow.backToTitle()],
    ['lost its save (a game over wiped it)', () => localStorage.removeItem(saveKey)],
  ])('stops at the title when it %s', async (_case, then) => {
    savedGame();
    const first = bootAgain();
    await first.flow.startGame(false);
    then(first);
    const again = bootAgain();
    expect([again.resumed, again.state.playing]).toEqual([false, false]);
  });
});
