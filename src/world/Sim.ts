// The world object: one whole game. This file holds the core state and the
// construction order; every operation lives in a concern file that extends
// `Sim` (see extendSim.ts), and `./index.ts` loads them all. Import the world
// from `src/world/index.ts`, never from this file alone.

import { copyWorldConfig, defaultWorldConfig, EventBus, Lcg } from '../shared';
import type { WorldConfig } from '../shared';
import { goodsCatalog } from '../content';
import { layOutFields } from './fieldRegistry';
import { widenFields } from './core/layout';
import { laterHeroFields } from './hero/heroFields';
import type {
  DayStats,
  Hero,
  Person,
  Rumour,
  ShopDayProfit,
  Slot,
  TownMemory,
  Vehicle,
  Worker,
  GearState,
} from './records';
import { worldTexts } from './core/texts';
import { worldInputs } from './core/inputs';
import type { Liveliness, WorldInputs } from './core/inputs';

export type Phase = 'open' | 'closing' | 'summary';

export const DEFAULT_SEED = 20260925;

export class Sim {
  /** Selling hours. */
  static readonly SELL_FROM = 6;
  static readonly SELL_TO = 21;
  /** Game hours of the traffic-police shifts. */
  static readonly CSGT_SHIFTS: ReadonlyArray<readonly [number, number]> = [
    [6.5, 9],
    [11, 12.5],
    [16.5, 19],
  ];
  static readonly NOODLE_LATEST = 16;
  /** Seconds ahead within which a scheduled threat counts as confirmed. */
  static readonly CONFIRM = 30;
  static readonly CROWD_TRIM = 0.8;
  static readonly CROWD_KINDS: ReadonlySet<string> = new Set([
    'passer',
    'resident',
    'goods',
    'stall',
    'atm',
    'bus',
    'visitor',
  ]);
  static readonly PARK_RIDE_KINDS: ReadonlySet<string> = new Set([
    'passer',
    'resident',
    'visitor',
    'stall',
    'goods',
    'atm',
    'bus',
  ]);
  /** Share of the cash kept back from wages while fewer than two days are unpaid. */
  static readonly WORKING_CAPITAL_KEEP = 0.3;
  /** Days an overdue tax is tolerated before enforcement ends the game. */
  static readonly TAX_GRACE = 10;

  readonly #lcg: Lcg;
  readonly #seed: number;

  config: WorldConfig;
  bus = new EventBus();
  /** The world's only random source, drawn in the update step's fixed order. */
  readonly rand: () => number;
  slots: Slot[] = [];
  people: Person[] = [];
  vehicles: Vehicle[] = [];
  workers: Worker[] = [];
  hero: Hero;
  playerName = 'Tavin';
  coins: number;
  stock = new Map<string, number>();
  goodsLevels = new Map<string, number>();
  storiesSeen: string[] = [];
  counters = new Map<string, number>();
  questsDone = new Set<string>();
  stallsOpened = new Set<string>();
  elapsed = 0;
  day = 1;
  clock = 0;
  phase: Phase = 'open';
  today: DayStats;
  lastDay: DayStats | null = null;
  shopDays: ShopDayProfit[] = [];
  /** What this world is given from outside; read through the accessors of the same names below. */
  readonly inputs: WorldInputs;
  demo = false;
  nextId = 1;
  dayLen: number;
  reputation = new Map<number, number>();
  doors = new Map<number, number>();
  gameOver: string | null = null;
  heard: Rumour[] = [];
  townMem: TownMemory = { mem: new Map(), bonds: new Map() };
  neighborGear = new Map<string, GearState>();
  neighborDay = new Map<string, number>();
  upsetDay = new Map<number, number>();
  reorderBlocked = false;
  heroReply = 0;

  // Timers of the update step.
  slotTimers = new Map<number, number>();
  goodsTimers = new Map<string, number>();
  passerTimer = 0.5;
  residentTimer = 2;
  catTimer = 4;
  ratTimer = 20;
  vendorTimer = 12;
  shopperTimer = 2;
  busTimer = 20;
  busRiderTimer = 4;
  litterTimer = 5;
  policeTimer = 5;
  closingTimer = 0;
  meetT = 0;
  crowdTrim = 1;

  // Traffic.
  csgtShift = '';
  orderX: number | null = null;
  zebraHold = 0;
  zebraRest = 0;
  zebraHeld = 0;

  constructor(
    config: Readonly<WorldConfig> = defaultWorldConfig,
    seed: number = DEFAULT_SEED,
    inputs: Partial<WorldInputs> = {},
  ) {
    this.inputs = worldInputs(inputs);
    layOutFields(this);
    this.config = copyWorldConfig(config);
    this.dayLen = this.config.dayLength;
    this.coins = this.config.startCoins;
    this.#seed = seed >>> 0;
    this.#lcg = new Lcg(this.#seed);
    this.rand = () => this.#lcg.next();

    for (let i = 0; i < this.config.initialSlots; i++) this.addSlot();
    this.ensureFreeSlots();
    for (const goods of goodsCatalog.list()) {
      this.stock.set(goods.id, goods.startStock);
      this.goodsLevels.set(goods.id, 0);
      this.goodsTimers.set(goods.id, 2);
    }
    const home = this.homeSpot();
    this.hero = {
      x: home.x,
      y: home.y,
      dir: 1,
      pose: 'idle',
      task: null,
      work: null,
      atSlot: null,
      say: worldTexts.heroGreeting,
      sayTimer: 2.5,
      timer: 0,
      carried: new Map(),
      ...laterHeroFields.unset,
    };
    this.today = this.freshStats();
    this.planRain();
    this.planScenes();
    this.planDayRest();
    this.syncWorkers();
    widenFields(this);
    widenFields(this.hero);
  }

  /** The seed the generator was built with; a loaded world keeps it. */
  get seed(): number {
    return this.#seed;
  }

  // The inputs by the names the game uses: the boot sets the liveliness, the
  // hooks, the course's opening and the crowd knob; the scene the view range.
  get lively(): Liveliness {
    return this.inputs.lively;
  }
  set lively(lively: Liveliness) {
    this.inputs.lively = lively;
  }
  get journalHook(): WorldInputs['journalHook'] {
    return this.inputs.journalHook;
  }
  set journalHook(hook: WorldInputs['journalHook']) {
    this.inputs.journalHook = hook;
  }
  get periodHook(): WorldInputs['periodHook'] {
    return this.inputs.periodHook;
  }
  set periodHook(hook: WorldInputs['periodHook']) {
    this.inputs.periodHook = hook;
  }
  get onFix(): WorldInputs['onFix'] {
    return this.inputs.onFix;
  }
  set onFix(hook: WorldInputs['onFix']) {
    this.inputs.onFix = hook;
  }
  get attpClassOpen(): boolean {
    return this.inputs.attpClassOpen;
  }
  set attpClassOpen(open: boolean) {
    this.inputs.attpClassOpen = open;
  }
  get perfCrowd(): number {
    return this.inputs.perfCrowd;
  }
  set perfCrowd(crowd: number) {
    this.inputs.perfCrowd = crowd;
  }
  get viewLeft(): number {
    return this.inputs.viewLeft;
  }
  set viewLeft(x: number) {
    this.inputs.viewLeft = x;
  }
  get viewRight(): number {
    return this.inputs.viewRight;
  }
  set viewRight(x: number) {
    this.inputs.viewRight = x;
  }
}
