// The records of the big street scenes (street football, the crash into a
// stall and the brawl) and of a scene's claim on a person. Their plan and
// step are in plan/, football in football/.

import { simFields } from '../extendSim';
import type { WalkPoint } from '../records';
import { laterPersonFields } from '../core/people';
import type { PoliceDuty } from './police';
import { laterVehicleFields } from '../traffic';

/** The pose a scene asks the person views to draw, instead of the person's own. */
export interface ScenePose {
  pose?: string;
  mood?: string;
  hold?: string;
  /** Where the front arm reaches, and the back arm. */
  reach?: WalkPoint;
  reach2?: WalkPoint;
  look?: WalkPoint;
  /** Drawn this much lower. */
  dy?: number;
}

declare module '../records' {
  interface Person {
    /** The scene that owns the person ("football", "brawl", "crash", "check", "noodle", "tide", "event" ...). */
    cast?: string;
    scene?: ScenePose;
  }
  interface PersonStates {
    /** Played by a street scene, which moves it. */
    scene: true;
  }
  interface Vehicle {
    /** Crashing into a stall, and how it lies. */
    crash?: boolean;
    tilt?: number;
    fallen?: boolean;
    /** Moved by a scene. */
    scripted?: boolean;
  }
}

laterPersonFields('cast', 'scene');
laterVehicleFields('crash', 'tilt', 'fallen', 'scripted');

export interface FootballKid {
  /** −1 until the kid appears. */
  id: number;
  team: 0 | 1;
  door: number | null;
  nick: string;
  kickT: number;
  cool: number;
}

export interface Ball {
  x: number;
  y: number;
  /** Height. */
  z: number;
  vx: number;
  vy: number;
  vz: number;
  /** The holder, null when free, −2 when taken away. */
  held: number | null;
  /** The last kicker. */
  last: number | null;
  spin: number;
}

export interface Football {
  phase: 'gather' | 'play' | 'call' | 'storm' | 'scold' | 'confiscate' | 'lead' | 'disperse';
  t: number;
  age: number;
  /** Pitch centre. */
  x0: number;
  y0: number;
  kids: FootballKid[];
  ball: Ball;
  score: [number, number];
  /** The mother. */
  parent: number | null;
  playFor: number;
  withParent: boolean;
  hitCool: number;
  blockCool: number;
  spawnT: number;
  chaser: number | null;
  blocked: number[];
  goalT: number;
  lastScorer: 0 | 1 | null;
  sorryKid: number | null;
  sorryT: number;
  /** A kid fetching the ball; `ask` the adult asked to kick it back (−1: nobody, or refused). */
  fetch: { kid: number; carry: boolean; ask: number } | null;
  /** How long the ball has lain still. */
  still: number;
}

/** A brawl's enlisted officer. */
export type BrawlDuty = PoliceDuty;

export interface Brawl {
  phase: 'meet' | 'argue' | 'fight' | 'police' | 'arrest' | 'load' | 'leave';
  t: number;
  /** The two fighters. */
  a: number;
  b: number;
  x: number;
  y: number;
  watchers: number[];
  /** The onlooker who phones the police. */
  caller: number | null;
  truck: number | null;
  cops: number[];
  nextHit: number;
  turn: number;
  boarded: number[];
  /** The fighters' companions and whose they are. */
  kin: Array<{ id: number; of: number }>;
  /** The fighters' own parked motorbikes. */
  bikes: number[];
  duty?: BrawlDuty;
}

export type CrashStyle = 'brake' | 'throttle' | 'spin' | 'wheelie' | 'slide';

/** An officer who took a crash case on the spot. */
export interface CrashDuty extends PoliceDuty {
  step: 'run' | 'talk' | 'wait' | 'load' | 'haul';
  /** Seconds in the step. */
  k: number;
  boarded: number[];
  heroThere: boolean;
  bikeOn: boolean;
}

export interface Crash {
  phase: 'swerve' | 'impact' | 'hero' | 'deal' | 'duty' | 'pay' | 'police' | 'leave';
  t: number;
  style: CrashStyle;
  /** Approach stage and seconds in it. */
  s: number;
  st: number;
  /** The lot that is hit. */
  slot: number;
  /** The crashing vehicle and its rider. */
  bike: number;
  driver: number;
  x: number;
  y: number;
  startY: number;
  /** Knocked-down customers and how each fell. */
  victims: number[];
  falls: string[];
  /** Repair and spoiled goods, and 60 per victim for care (k). */
  damage: number;
  medical: number;
  truck: number | null;
  cops: number[];
  /** Riders on the truck bed. */
  boarded: number[];
  /** The driver's pillion passenger. */
  kin: number[];
  age: number;
  /** When the hero arrived; −1 once the officer arrived in the police phase. */
  arrive?: number;
  choice?: 'full' | 'half' | 'meds' | 'police';
  amount?: number;
  resisted?: boolean;
  noted?: boolean;
  duty?: CrashDuty;
}

export interface CrashClaim {
  /** Day of the ward's verdict. */
  due: number;
  driver: string;
  amount: number;
  /** An officer reported on the spot. */
  sure?: boolean;
}

declare module '../Sim' {
  interface Sim {
    football: Football | null;
    brawl: Brawl | null;
    crash: Crash | null;
    sceneAt: { football: number; brawl: number; crash: number };
    lastCrashStyle: CrashStyle | null;
    crashClaims: CrashClaim[];
    sceneCount: { football: number; brawl: number; crash: number };
    lastBrawlAt: number;
    /** Settles the crash claims due today (at the day's start). */
    crashVerdicts(): void;
    /** Starts a street brawl, or nothing when no adult is in view. */
    startBrawl(): void;
    updateBrawl(dt: number): void;
    /** Starts a crash into a stall, or nothing when no stall is in view; the driver carries a pillion as asked, else by chance. */
    startCrash(withPillion?: boolean): void;
    updateCrash(dt: number): void;
  }
}

simFields(() => ({
  football: null,
  brawl: null,
  crash: null,
  sceneAt: { football: -1, brawl: -1, crash: -1 },
  lastCrashStyle: null,
  crashClaims: [],
  sceneCount: { football: 0, brawl: 0, crash: 0 },
  lastBrawlAt: -99,
}));
