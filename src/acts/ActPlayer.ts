import { type Container, Graphics } from 'pixi.js';
import { clearGraphics, renderGroup } from '../art';
import { endMaskFrame } from './effectMask';
import { actsFor } from './registry';
import type { Act, ActContext } from './types';
import { weightedPick } from './weightedPick';

/** The first act waits this long after the player is made. */
const FIRST_REST = 1.5;
/** After an interruption the next act comes no sooner than this. */
const INTERRUPTED_REST = 1.2;
/** After an act: a rest of REST_MIN plus up to REST_SPREAD. */
const REST_MIN = 0.6;
const REST_SPREAD = 1.8;
const LINE_SECONDS = 2.4;
const RECENT_MAX = 8;
/** The effect canvas sits one above the stall row's base line. */
const FX_DEPTH = 119;
const RAIN_ABOVE = 0.3;

/** Whether an act may start now: its hours, weather and tier allow it. */
export function actFits(act: Act, ctx: ActContext): boolean {
  if (act.hours && !(ctx.hour >= act.hours[0] && ctx.hour < act.hours[1])) return false;
  if (act.weather && act.weather !== (ctx.rain > RAIN_ABOVE ? 'rain' : 'dry')) return false;
  return !(act.minTier !== undefined && ctx.tier < act.minTier);
}

/**
 * Plays a vendor's short routines while the view says the figure stands idle
 * at its stall: rests, picks an eligible act by weight (not one of the last
 * few), drives it frame by frame with one effect canvas and keeps its one
 * line. A line never outlives its act, and a food act's mask never outlives
 * its frame.
 */
export class ActPlayer {
  cur: Act | null = null;
  t = 0;
  r = 0;
  rest = FIRST_REST;
  /** Ids of recently played acts, newest first. */
  readonly last: string[] = [];
  said = false;
  readonly fx = new Graphics();
  line: string | null = null;
  lineLeft = 0;
  /** An act id to play at the next opportunity (debug). */
  force: string | null = null;
  readonly fxBox: Container;

  constructor(layer: Container) {
    this.fxBox = renderGroup(this.fx);
    layer.addChild(this.fxBox);
  }

  /** Advances by dt seconds; true while an act plays, including the frame in which it ends. */
  update(kind: string, active: boolean, dt: number, ctx: ActContext): boolean {
    clearGraphics(this.fx);
    this.fxBox.zIndex = ctx.counterTop + FX_DEPTH;
    this.lineLeft -= dt;
    if (this.lineLeft <= 0) this.line = null;
    const playing = this.step(kind, active, dt, ctx);
    endMaskFrame(this.fx);
    return playing;
  }

  private step(kind: string, active: boolean, dt: number, ctx: ActContext): boolean {
    if (!active) {
      this.cur = null;
      this.dropLine();
      this.rest = INTERRUPTED_REST;
      return false;
    }
    const act = this.cur ?? this.pick(kind, dt, ctx);
    if (!act) return false;
    this.t += dt;
    try {
      act.play({ ...ctx, t: this.t, k: Math.min(1, this.t / act.dur), dur: act.dur, r: this.r, fx: this.fx, say: this.sayOnce });
    } catch (error) {
      console.error('stallact', act.id, error);
      this.t = act.dur;
    }
    if (this.t >= act.dur) {
      this.cur = null;
      this.dropLine();
      this.rest = REST_MIN + Math.random() * REST_SPREAD;
    }
    return true;
  }

  /** The playing act's id and caption, or null. */
  get current(): string | null {
    return this.cur ? `${this.cur.id} · ${this.cur.name}` : null;
  }

  destroy(): void {
    this.fxBox.destroy({ children: true });
  }

  /** A line goes with its act: it never carries over into the next one. */
  private dropLine(): void {
    this.line = null;
    this.lineLeft = 0;
  }

  private readonly sayOnce = (text: string): void => {
    if (this.said) return;
    this.said = true;
    this.line = text;
    this.lineLeft = LINE_SECONDS;
  };

  /** Waits out the rest, then starts the forced act or a weighted pick among the eligible ones. */
  private pick(kind: string, dt: number, ctx: ActContext): Act | null {
    this.rest -= dt;
    if (this.rest > 0 && this.force === null) return null;
    const acts = actsFor(kind);
    const forced = this.force === null ? undefined : acts.find((act) => act.id === this.force);
    this.force = null;
    const act = forced ?? weightedPick(acts.filter((a) => actFits(a, ctx) && !this.last.includes(a.id)), Math.random);
    if (!act) return null;
    this.cur = act;
    this.t = 0;
    this.r = Math.random();
    this.said = false;
    this.last.unshift(act.id);
    this.last.length = Math.min(this.last.length, Math.min(RECENT_MAX, Math.max(1, acts.length - 2)));
    return act;
  }
}
