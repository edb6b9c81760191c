// The small kit every business visit is played with: actors brought on from
// off screen, lines said on a timeline ("at t" is the step in which the
// scene clock passes t), poses, facing, and the walk back off the street.

import type { Look } from '../../../shared';
import type { Resident } from '../../../content';
import type { Sim } from '../../Sim';
import { driveToKerb } from '../driveToKerb';
import type { Hero, Person, Vehicle } from '../../records';
import type { ScenePose } from '../../street/scenes';

/** Scene actors wait as long as their scene takes. */
const ACTOR_PATIENCE = 999;
/** How far beside the hero a visitor stands to talk. */
const TALK_DX = 95;
/** A visitor gives up walking after this long and goes on with the scene. */
export const ARRIVE_LIMIT = 24;
/** A visitor walking off is gone after this long, off screen or not. */
export const LEAVE_LIMIT = 20;
/** Height above an actor's feet at which its pops show. */
const POP_RISE = 260;

export interface Speaking {
  say?: string | null;
  sayTimer?: number;
  sayKey?: string;
}

/** The scene clock passed t in this step (it stood at st − dt before it). */
export function passes(st: number, dt: number, t: number): boolean {
  return st - dt < t && st >= t;
}

export function speakText(who: Speaking, text: string, secs: number): void {
  who.say = text;
  who.sayTimer = secs;
  who.sayKey = undefined;
}

export interface CastSpec {
  look: Look;
  name: string;
  x: number;
  y: number;
  dir: -1 | 1;
  cast: string;
  rid?: number | null;
  holding?: string;
}

/**
 * How a resident looks when he comes by himself: his own shirt and hair, or a
 * plain look without him; a scene may dress him in other pants or top.
 */
export function residentLook(r: Resident | null, dress: Partial<Pick<Look, 'pants' | 'top'>> = {}): Look {
  const woman = r?.female ?? false;
  return {
    shirt: r?.shirt ?? 0x9fc6dd,
    pants: woman ? 0x6b5a48 : 0x3c3a38,
    head: r?.hair ?? 'hair',
    accent: 0xd9544d,
    top: woman ? 'baba' : 'shirt',
    ...dress,
  };
}

/** A plain person who acts in a scene, put on the street walking. */
export function castPerson(sim: Sim, spec: CastSpec): Person {
  const p = sim.newPerson('npc', null, spec.look, spec.x, spec.y, spec.dir);
  if (spec.name) p.name = spec.name;
  p.state = 'npc';
  p.cast = spec.cast;
  p.patience = ACTOR_PATIENCE;
  p.patienceMax = ACTOR_PATIENCE;
  if (spec.rid) p.rid = spec.rid;
  if (spec.holding) p.holding = spec.holding;
  sim.people.push(p);
  return p;
}

/** A random side of the hero, drawn from the world's generator. */
export function randomSide(sim: Sim): -1 | 1 {
  return sim.rand() < 0.5 ? -1 : 1;
}

/** A visitor comes on from off screen on that side of the hero, along the walking line. */
export function castVisitor(sim: Sim, side: -1 | 1, spec: Omit<CastSpec, 'x' | 'y' | 'dir'>): Person {
  const x = sim.offscreenX(side, sim.hero.x);
  return castPerson(sim, { ...spec, x, y: sim.config.walkY, dir: side > 0 ? -1 : 1 });
}

/** Where a visitor stands to talk to the hero: beside him on the visitor's side. */
export function talkSpot(sim: Sim, side: -1 | 1): { x: number; y: number } {
  const hero = sim.hero;
  return { x: hero.x + side * TALK_DX, y: Math.max(hero.y, sim.config.standY + 40) };
}

export function face(who: { dir: -1 | 1; x: number }, x: number): void {
  if (x !== who.x) who.dir = x > who.x ? 1 : -1;
}

function faceEachOther(a: Person, hero: Hero): void {
  face(a, hero.x);
  face(hero, a.x);
}

export function pose(p: Person, scene: ScenePose | null): void {
  if (scene) p.scene = scene;
  else p.scene = undefined;
}

/** A pop over the actor. */
export function popOver(sim: Sim, who: { x: number; y: number }, text: string, colour?: number, shake?: number, size?: number): void {
  sim.drama(text, who.x, who.y - POP_RISE, shake, colour, size);
}

/** Sets the actor walking off on its side; it is gone once off screen or after a while. */
export function sendOff(sim: Sim, p: Person, side: -1 | 1): void {
  pose(p, null);
  p.exitX = sim.offscreenX(side, p.x);
}

/** One step of walking off; true once the actor is gone. */
export function walkOff(sim: Sim, p: Person, st: number, dt: number): boolean {
  if (sim.npcWalk(p, p.exitX, sim.config.walkY, dt) || st > LEAVE_LIMIT) p.state = 'gone';
  return p.state === 'gone';
}

/** An actor done with his scene goes about his way, off the street on his side of the hero. */
export function dismissActor(sim: Sim, p: Person): void {
  p.cast = undefined;
  pose(p, null);
  p.holding = null;
  sim.leaveStreet(p, p.x < sim.hero.x ? -1 : 1);
}

const NOBODY: ReadonlySet<number> = new Set();

/** Actors left over from a scene that is no longer running leave the street. */
export function dismissCast(sim: Sim, cast: string, keep: ReadonlySet<number> = NOBODY): void {
  for (const p of sim.people) {
    if (p.cast !== cast || p.state === 'gone' || keep.has(p.id)) continue;
    dismissActor(sim, p);
  }
}

/** The midpoint of the visitor and the hero, where the scene holds its stage. */
function midpoint(a: { x: number; y: number }, b: { x: number; y: number }): { x: number; y: number } {
  return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
}

/** Where a talking visit stands in its script: the beat, and the beat's own clock. */
export interface Beat {
  sub: number;
  st: number;
}

/** The visit goes on to that beat (by default the next one), its clock back at 0. */
export function nextBeat(visit: Partial<Beat>, sub = (visit.sub ?? 0) + 1): void {
  visit.sub = sub;
  visit.st = 0;
}

/**
 * One step of a visitor walking up to his spot by the hero; true once he stands
 * there with the hero free (or has given up walking), the two facing each other.
 */
export function walkUp(
  sim: Sim,
  p: Person,
  spot: { x: number; y: number },
  st: number,
  dt: number,
  { waitForHero = true } = {},
): boolean {
  const arrived = sim.npcWalk(p, spot.x, spot.y, dt);
  const heroFree = !waitForHero || !sim.hero.task;
  if (!(arrived && heroFree) && st <= ARRIVE_LIMIT) return false;
  faceEachOther(p, sim.hero);
  return true;
}

/** Keeps the street's stage between the visitor and the hero while they talk. */
export function holdTalkStage(sim: Sim, p: Person, dt: number): void {
  const at = midpoint(p, sim.hero);
  sim.holdStage(at.x, at.y, [p.id], dt);
}

/** The talk is over: the stage is let go and the visitor walks off on his side. */
export function endTalk(sim: Sim, p: Person, side: -1 | 1): void {
  sim.dropStage();
  sendOff(sim, p, side);
}

/** A running game, past the morning's preparation, with the street open. */
export function openForVisits(sim: Sim): boolean {
  return !(sim.demo || sim.prologue || sim.intro || sim.prep || sim.phase !== 'open');
}

/** The street is open for a visit, within the hours. */
export function visitHours(sim: Sim, from: number, to: number): boolean {
  if (!openForVisits(sim)) return false;
  const h = sim.hour;
  return h >= from && h < to;
}

export interface TruckCall {
  model: string;
  color: number;
  /** The driver's, who stays at the wheel. */
  look: Look;
  blink?: boolean;
  /** The counter the truck comes for. */
  cx: number;
  /** The kerb x it would park at, from the counter. */
  offset: number;
  /** How much further right than its entry it may stop. */
  further?: number;
}

const TRUCK_KIND = 'xetai';
const BANG_EVERY = 1.2;
const BANG_UNTIL = 5;

/** Sends a scene's small truck down the far lane to a kerb place near the counter; null while none is free. */
export function callTruck(sim: Sim, call: TruckCall): Vehicle | null {
  const from = Math.max(sim.viewRight + 500, call.cx + 1400);
  const at = sim.parkSpot(call.cx + call.offset, sim.vehicleLength(TRUCK_KIND), from + (call.further ?? 0), true);
  if (at === null) return null;
  const driver = sim.newPerson('npc', null, call.look, from, sim.config.laneFarY, -1);
  driver.patience = ACTOR_PATIENCE;
  driver.patienceMax = ACTOR_PATIENCE;
  return driveToKerb(sim, driver, { kind: TRUCK_KIND, from, at, model: call.model, color: call.color, blink: call.blink, cargo: 0 });
}

/** The scene's truck while it is still on the street. */
export function liveTruck(sim: Sim, id: number | null): Vehicle | undefined {
  const truck = sim.vehicleById(id);
  return truck && truck.state !== 'gone' ? truck : undefined;
}

/** The truck drives off to the left with its driver. */
export function driveOff(sim: Sim, truck: Vehicle | undefined): void {
  if (!truck || truck.state === 'gone') return;
  const driver = sim.personById(truck.riderId);
  truck.dir = -1;
  if (driver) sim.releaseVehicle(driver);
  else {
    truck.targetX = null;
    truck.state = 'moving';
    truck.exitX = sim.offscreenX(-1, truck.x);
  }
}

/** Where a truck's load goes on and off: a little behind its tail on the kerb. */
export function tailOf(sim: Sim, truck: Vehicle): { x: number; y: number } {
  return { x: truck.x - truck.dir * (truck.length / 2 + 30) + 40, y: sim.config.curbY - 40 };
}

/** True in the steps in which the clock passes a multiple of `every` (and in the first step). */
export function everyTick(st: number, dt: number, every: number): boolean {
  return st <= dt || Math.floor(st / every) !== Math.floor((st - dt) / every);
}

/** The bangs of a counter taken apart, in the first seconds of the work. */
export function hammer(sim: Sim, cx: number, t: number, dt: number): void {
  if (t < BANG_UNTIL && everyTick(t, dt, BANG_EVERY)) sim.emit('game', 'liqBang', 0, { x: cx, y: sim.config.stallY });
}
