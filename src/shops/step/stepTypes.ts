import type { Graphics, Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { Rig } from '../../figures';
import type { Look } from '../../shared';
import type { StepGuest } from './StepGuest';
import type { StepShopScene } from './StepShopScene';

/** One timed or untimed step of an act: a duration (≤ 0: untimed) and one frame of drawing. */
export type Step = readonly [duration: number, frame: (c: StepContext) => unknown];

export interface StepGuestSpec {
  looks: readonly Look[];
  kid?: boolean;
  spot?: (s: StepShopScene) => { x: number; y: number };
  hold?: (s: StepShopScene) => Texture;
  holdScale?: number;
  sit?: boolean;
  with?: { look: Look; kid?: boolean; dx: number };
}

export interface StepAct {
  id: string;
  name: string;
  guest?: StepGuestSpec;
  hours?: readonly [number, number];
  /** true: only while raining; false: only while dry. */
  rain?: boolean;
  when?: (s: StepShopScene) => boolean;
  w?: number;
  at?: (s: StepShopScene) => number;
  steps?: readonly Step[];
  plan?: (s: StepShopScene) => Step[];
}

/** What a step's frame sees. */
export interface StepContext {
  s: StepShopScene;
  k: Rig;
  art: ArtBaker;
  t: number;
  dt: number;
  /** Seconds into the current step. */
  st: number;
  /** Progress of a timed step, capped at 1; 0 for untimed steps. */
  p: number;
  /** Seconds since the act began. */
  T: number;
  /** Drawn once per run, for choosing variants. */
  r: number;
  hour: number;
  rain: number;
  g: StepGuest | null;
  g2: StepGuest | null;
  fx: Graphics;
  top: Graphics;
}
