import type { Graphics, Texture } from 'pixi.js';
import type { ArtBaker } from '../art';

/** A point in world pixels. */
export interface ActPoint {
  x: number;
  y: number;
}

/** What an act drives of a person's puppet; the character rig is one. */
export interface ActRig {
  x: number;
  y: number;
  /** x mirrored by facing, y the body scale. */
  scale: { x: number; y: number };
  /** The sprite in the front hand; acts turn it. */
  held: { rotation: number };
  pose(name: string, t: number, action?: string): void;
  reach(x: number, y: number, arm?: 'front' | 'back', weight?: number, both?: boolean): ActPoint;
  hold(texture: Texture | null, scale?: number): void;
  holdBack(texture: Texture | null, scale?: number): void;
  look(dx: number, dy?: number): void;
  lookAt(x: number, y: number): void;
  setMood(mood: string, talking?: boolean): void;
}

/** What the view hands an act each frame: the figure, its stall and the world's hour and rain. */
export interface ActContext {
  rig: ActRig;
  art: ArtBaker;
  /** The person's feet in world pixels. */
  x: number;
  y: number;
  /** Facing: +1 right, −1 left. */
  dir: number;
  counterX: number;
  /** The stall row's base line less 118. */
  counterTop: number;
  counterW: number;
  /** Growth tier 1..4. */
  tier: number;
  hour: number;
  /** Rain amount 0..1. */
  rain: number;
}

/** One frame of a playing act: the context and the run's time, progress, random number, canvas and voice. */
export interface ActFrame extends ActContext {
  /** Seconds since the act started. */
  t: number;
  /** Progress min(1, t / dur). */
  k: number;
  dur: number;
  /** Drawn once per run: every choice made from it stays fixed for the run. */
  r: number;
  /** The effect canvas, cleared before every frame. */
  fx: Graphics;
  /** Says a line; only the first call of a run counts. */
  say(text: string): void;
}

export type Weather = 'dry' | 'rain';

/** The catalogue side of a routine, as its kind's table lists it. */
export interface ActRow {
  /** Unique within the kind; the act's id is the kind, a point and this. */
  id: string;
  /** Vietnamese caption, shown only by the debug getter. */
  name: string;
  /** Seconds of one run. */
  dur: number;
  /** Relative chance in the weighted pick; 1 when absent. */
  weight?: number;
  /** Eligible while from ≤ hour < to. */
  hours?: readonly [number, number];
  weather?: Weather;
  minTier?: number;
  /** What the act may say, picked by the run's random number. */
  lines?: readonly string[];
  /** The lines of the other outcome, where the run's random number decides one. */
  linesElse?: readonly string[];
}

/** One registered routine: its row and the drawing of a frame. */
export interface Act extends Omit<ActRow, 'lines' | 'linesElse'> {
  play(c: ActFrame): void;
}

/** Draws a frame of one act, given its row (for its lines). */
export type Play = (c: ActFrame, row: ActRow) => void;
