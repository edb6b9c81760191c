import { Graphics, type Container } from 'pixi.js';
import { clearGraphics } from '../../../art';
import type { Person, Sim } from '../../../world';
import { Speaker } from '../Speaker';
import type { LaundryKind } from './balconyPlan';
import { drawLaundry } from './laundryShapes';

const GRAVITY = 120;
const MAX_FALL = 220;
/** A blown piece starts falling at this speed. */
const START_FALL = 40;
const FLUTTER = 60;
const DRIFT = 20;
const ROCK = 0.5;
const HEAD_ABOVE_FEET = 150;
const ON_HEAD_ABOVE_FEET = 158;
const HIT_DX = 26;
const HIT_DY = 20;
const ON_HEAD_SECONDS = 3.5;
const DROPPED_BELOW_FEET = 30;
const GROUND = 1420;
const LYING_SKEW = 1.2;
const LYING_SECONDS = 60;
const VICTIM_BUBBLE_ABOVE = 190;

export type FallState = 'falling' | 'head' | 'lying' | 'gone';

/** People on foot whose heads a falling piece can land on. */
function onFoot(p: Person): boolean {
  return p.kind !== 'animal' && p.vehicleId === null && p.state !== 'gone';
}

/**
 * A piece of laundry the wind took: it flutters down, may land on a
 * passer-by's head and ride there a while, and then lies on the pavement
 * until somebody picks it up or a minute passes.
 */
export class FallingItem {
  readonly kind: LaundryKind;
  readonly color: number;
  readonly g = new Graphics();
  state: FallState = 'falling';
  x: number;
  y: number;
  vy = START_FALL;
  /** Seconds in the state. */
  t = 0;
  /** Seconds since it left the line. */
  age = 0;
  /** Whom it fell on, if anyone. */
  victim: number | null = null;
  private readonly voice: Speaker;
  private readonly depth: Container;

  constructor(kind: LaundryKind, color: number, x: number, y: number, layers: { overlay: Container; depth: Container }, rand: () => number) {
    this.kind = kind;
    this.color = color;
    this.x = x;
    this.y = y;
    this.depth = layers.depth;
    layers.overlay.addChild(this.g);
    this.voice = new Speaker(layers.overlay, rand);
  }

  get hitSomebody(): boolean {
    return this.victim !== null;
  }

  /** The fetcher took it. */
  take(): void {
    this.state = 'gone';
  }

  update(dt: number, sim: Sim): void {
    this.t += dt;
    this.age += dt;
    if (this.state === 'falling') this.fall(dt, sim);
    else if (this.state === 'head') this.ride(sim);
    else if (this.state === 'lying' && this.t >= LYING_SECONDS) this.state = 'gone';
    this.voice.show(this.age, this.x, this.y + ON_HEAD_ABOVE_FEET - VICTIM_BUBBLE_ABOVE);
  }

  private fall(dt: number, sim: Sim): void {
    this.vy = Math.min(MAX_FALL, this.vy + GRAVITY * dt);
    this.y += this.vy * dt;
    this.x += (FLUTTER * Math.sin(3 * this.t) + DRIFT) * dt;
    const rock = ROCK * Math.sin(5 * this.t);
    this.draw(rock);
    this.g.rotation = rock;
    const victim = sim.people.find(
      (p) => onFoot(p) && Math.abs(p.x - this.x) < HIT_DX && Math.abs(p.y - HEAD_ABOVE_FEET - this.y) < HIT_DY,
    );
    if (victim) {
      this.victim = victim.id;
      this.become('head');
      this.voice.say(this.kind === 'bra' || this.kind === 'undies' ? 'balcony.hit' : 'balcony.hitShirt', this.age, ON_HEAD_SECONDS);
      this.ride(sim);
    } else if (this.y >= GROUND) {
      this.lie(this.x, GROUND);
    }
  }

  private ride(sim: Sim): void {
    const victim = sim.people.find((p) => p.id === this.victim);
    if (!victim || this.t >= ON_HEAD_SECONDS) {
      const at = victim ?? { x: this.x, y: this.y + ON_HEAD_ABOVE_FEET };
      this.lie(at.x, at.y + DROPPED_BELOW_FEET);
      return;
    }
    this.x = victim.x;
    this.y = victim.y - ON_HEAD_ABOVE_FEET;
    this.g.position.set(this.x, this.y);
  }

  private lie(x: number, y: number): void {
    this.x = x;
    this.y = y;
    this.become('lying');
    this.draw(LYING_SKEW);
    this.depth.addChild(this.g);
    this.g.zIndex = y;
  }

  private become(state: FallState): void {
    this.state = state;
    this.t = 0;
    this.g.rotation = 0;
  }

  private draw(sway: number): void {
    drawLaundry(clearGraphics(this.g), this.kind, this.color, sway);
    this.g.position.set(this.x, this.y);
  }

  destroy(): void {
    this.g.destroy();
    this.voice.destroy();
  }
}
