import { Sprite, type Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { Person, Sim } from '../../world';

/** Rain heavier than this brings out umbrellas and ponchos. */
export const RAIN_GEAR = 0.3;

/** States in which a person on foot holds an umbrella up. */
const umbrellaStates = new Set(['walking', 'leaving', 'toStall', 'back', 'crossWait', 'following', 'waving', 'buying', 'ordered', 'served']);

const NEIGHBOUR_DX = 90;
const NEIGHBOUR_DY = 45;
const LEAN_AWAY = 0.38;
const LEAN_EASE = 0.15;
const VISITOR_LEAN = 0.3;
const VISITOR_EASE = 0.1;
/** Phases of a gust: inside out over the head, then flying off, then back in hand. */
const GUST_FLIP = 0.8;
const GUST_LANDED = 4.4;
const GUST_FLIGHT = 0.9;
/** The umbrella hangs from its handle's end; turned inside out it rests on its canopy, so it stays above the head. */
const HANDLE_END = 186 / 190;
const CANOPY_TOP = 4 / 190;

/** Where the figure stands and how, for its rain gear. */
export interface GearPose {
  x: number;
  y: number;
  z: number;
  facing: number;
  /** The rig's body scale. */
  scale: number;
  /** Riding a two-wheeler or a cargo trike. */
  saddled: boolean;
}

/**
 * The umbrella and the poncho of a person in the rain: held up and leaning
 * away from a close neighbour, held over the hero by the staged investor,
 * blown away by a gust, or a poncho over a rider.
 */
export class RainGear {
  readonly umbrella: Sprite;
  readonly poncho: Sprite;
  umbrellaLean = 0;

  constructor(art: ArtBaker, colour: number, depth: Container) {
    this.umbrella = new Sprite(art.umbrella(colour));
    this.umbrella.anchor.set(100 / 200, 186 / 190);
    this.poncho = new Sprite(art.poncho(colour));
    this.poncho.anchor.set(85 / 170, 20 / 170);
    this.umbrella.visible = false;
    this.poncho.visible = false;
    depth.addChild(this.umbrella, this.poncho);
  }

  update(person: Person, sim: Sim, at: GearPose, onFoot: boolean): void {
    const raining = sim.weather.rain > RAIN_GEAR && person.kind !== 'animal';
    this.poncho.visible = raining && at.saddled;
    if (this.poncho.visible) {
      this.poncho.position.set(at.x, at.y - 132 * at.scale);
      this.poncho.scale.set(0.95 * at.facing, 0.95);
      this.poncho.rotation = 0.12 * at.facing;
      this.poncho.zIndex = at.z + 1;
    }
    const visit = sim.angelVisit;
    const visitor = visit !== null && visit.personId === person.id;
    const shelter = person.react?.kind === 'shelter' && person.react.stay === true;
    const held = onFoot && !person.seated && umbrellaStates.has(person.state) && person.body !== 'kid' && !shelter;
    const gust = person.react?.kind === 'gust' ? person.react : null;
    const shown = raining && (held || (visitor && visit.ctx === 'rain') || gust !== null);
    this.umbrella.visible = shown;
    if (!shown) return;
    const u = this.umbrella;
    u.zIndex = at.z + 2;
    u.scale.set(0.82);
    u.anchor.y = HANDLE_END;
    if (gust && gust.t0 - gust.t < GUST_LANDED) {
      this.blowAway(at, gust.t0 - gust.t, gust.n === 1 ? 1 : -1, gust.x ?? at.x);
      return;
    }
    if (visitor && sim.angelStageNow) {
      this.umbrellaLean += (VISITOR_LEAN * at.facing - this.umbrellaLean) * VISITOR_EASE;
      u.position.set(at.x + 44 * at.scale * at.facing, at.y - 132 * at.scale);
      u.scale.set(1.05);
      u.rotation = this.umbrellaLean;
      return;
    }
    const near = neighbour(person, sim);
    const away = near ? (person.x === near.x ? (person.id % 2 === 1 ? 1 : -1) : Math.sign(person.x - near.x)) : 0;
    this.umbrellaLean += (LEAN_AWAY * away - this.umbrellaLean) * LEAN_EASE;
    const higher = near && near.y > person.y ? 14 : 0;
    u.position.set(at.x + 14 * at.scale * at.facing + 30 * this.umbrellaLean, at.y - 118 * at.scale - higher);
    u.rotation = this.umbrellaLean;
  }

  /** A gust turns the umbrella inside out above the head, then carries it to its landing point. */
  private blowAway(at: GearPose, e: number, side: number, landX: number): void {
    const u = this.umbrella;
    const top = 150 * at.scale;
    if (e < GUST_FLIP) {
      u.position.set(at.x + side * (30 + 40 * e), at.y - top - 20 * e);
      u.scale.set(0.82, -0.82);
      u.anchor.y = CANOPY_TOP;
      u.rotation = side * (0.3 + 0.5 * e);
      return;
    }
    const k = Math.min(1, (e - GUST_FLIP) / GUST_FLIGHT);
    u.position.set(at.x + (landX - at.x) * k, at.y - top * (1 - k) - 60 * Math.sin(Math.PI * k));
    const flipY = (-0.82 + 1.42 * k) * at.scale;
    u.scale.set(0.82, flipY);
    u.anchor.y = flipY < 0 ? CANOPY_TOP : HANDLE_END;
    u.rotation = k < 1 ? side * (0.8 + 5.5 * k) : 1.45 * side;
  }

  destroy(): void {
    this.umbrella.destroy();
    this.poncho.destroy();
  }
}

/** The first other person on foot close beside, whom the umbrella leans away from. */
function neighbour(person: Person, sim: Sim): Person | null {
  for (const other of sim.people) {
    if (other === person || other.kind === 'animal' || other.mounted || other.state === 'gone') continue;
    if (Math.abs(other.x - person.x) <= NEIGHBOUR_DX && Math.abs(other.y - person.y) <= NEIGHBOUR_DY) return other;
  }
  return null;
}
