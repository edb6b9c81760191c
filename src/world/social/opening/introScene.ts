// The opening scene at the street corner: the player walks up to chú Tư,
// they sign the pavement lease, a truck brings the ticket cabinet, two
// porters carry it to its place and hand over the first bundle, chú Tư
// leaves and the morning set-up begins. A returning player gets chú Tư's
// welcome back, his lucky money and word of his nephew the investor.

import { buildingOwnerLook, vehicleKinds } from '../../../content';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person, Vehicle } from '../../records';
import { driveToKerb } from '../../business/driveToKerb';
import { castPerson, driveOff, face, liveTruck, passes } from '../../business/leases';
import { stepBubble } from '../../talk/speak';
import type { IntroState } from '../intro';
import { stepIntroTail } from './introTail';
import { openingTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** Starts the opening scene; `again` plays the returning player's variant. */
    startIntro(again: boolean): void;
  }
}

export const INTRO_CAST = 'intro';
const TU_DX = 70;
const TU_DY = 12;
const HERO_DX = -70;
const HERO_DY = 14;
const HERO_OFF = 260;
const SIGN_SECS = 3.2;
const TABLE_UNTIL = 4.8;
const TRUCK_LOOK = { shirt: 0x3f7fb5, pants: 0x3c3a38, head: 'cap', accent: 0x3f7fb5, top: 'shirt' };
const TRUCK_KIND = 'xetai';
const TRUCK_MODEL = 'truck';
const TRUCK_ENTRY = 320;
const ACTOR_PATIENCE = 999;
const TRUCK_AT = 160;
const KERB_RASTER = 40;
/** How far past the stand the truck looks for a place clear of the bins. */
const TRUCK_SEARCH = 2048;
/** A bin's half width and a little air: its top must not show above the open bed. */
const BIN_CLEAR = 50;
const CABINET_ON_TRUCK = { dx: 90, dy: -110 };
const PORTER_SHIRTS = [0xf08a4b, 0x6b8f71];
const PORTERS_AT = [150, 180];
const PORTER_DY = -70;
const PORTER_BACK = [60, 130];
const PORTERS_WALK = 1.2;
const CARRY_DX = 55;
const CARRY_DY = 20;
const CARRY_RISE = 20;
const HAND_DX = 80;
const STEP1 = {
  first: { tu: 0.3, hero: 3.3, end: 6.4 },
  again: { tu: 0.3, hero: 4, handsTo: 9.2, tu1b: 9.6, end: 13 },
};
const STEP5 = { hold: 2.6, say: 0.8, receiveFrom: 2, receiveTo: 3.2, hero: 3.3, end: 5.6 };
const STEP6 = { leaveAfter: 1.6, truckGoes: 8, end: 3.4, limit: 9 };

function next(intro: IntroState, caption?: number): void {
  intro.step += 1;
  intro.t = 0;
  if (caption !== undefined) intro.caption = caption;
}

function person(sim: Sim, id: number | undefined): Person | undefined {
  const p = id === undefined ? undefined : sim.personById(id);
  return p && p.state !== 'gone' ? p : undefined;
}

function stepWalkUp(sim: Sim, intro: IntroState, tu: Person | undefined, dt: number): void {
  const cfg = sim.config;
  if (!sim.moveHero(cfg.standX + HERO_DX, cfg.standY + HERO_DY, dt)) return;
  sim.hero.dir = 1;
  if (tu) tu.dir = -1;
  next(intro, 1);
}

function stepGreet(sim: Sim, intro: IntroState, tu: Person | undefined, dt: number): void {
  const t = intro.t;
  const hero = sim.hero;
  if (intro.again) {
    const at = STEP1.again;
    if (tu && passes(t, dt, at.tu)) sim.talk(tu, 'intro.again.tu1', 1, 3.6);
    if (passes(t, dt, at.hero)) sim.talk(hero, 'intro.again.hero1', 1, 5.2);
    hero.pose = t >= at.hero && t < at.handsTo ? 'receive' : 'idle';
    if (tu && passes(t, dt, at.tu1b)) sim.talk(tu, 'intro.again.tu1b', 1, 3.2);
    if (t >= at.end) next(intro, 2);
    return;
  }
  const at = STEP1.first;
  if (tu && passes(t, dt, at.tu)) sim.talk(tu, 'intro.tu1', 1, 3);
  if (passes(t, dt, at.hero)) sim.talk(hero, 'intro.hero1', 1, 3);
  if (t >= at.end) next(intro, 2);
}

function stepSign(sim: Sim, intro: IntroState, tu: Person | undefined, dt: number): void {
  const t = intro.t;
  const hero = sim.hero;
  if (passes(t, dt, dt)) {
    if (tu) sim.talk(tu, intro.again ? 'intro.again.tu2' : 'intro.tu2', 1, 3);
    hero.work = { steps: [{ kind: 'place', label: T.signStep, time: SIGN_SECS }], step: 0, t: 0 };
  }
  if (hero.work) {
    hero.work.t += dt;
    hero.pose = 'work';
    if (hero.work.t >= SIGN_SECS) hero.work = null;
  } else hero.pose = t < TABLE_UNTIL ? 'receive' : 'idle';
  if (tu) tu.action = t >= SIGN_SECS && t < TABLE_UNTIL ? 'carry' : null;
  if (t < TABLE_UNTIL) return;
  sim.introTable = false;
  hero.pose = 'idle';
  if (intro.again && !stepIntroTail(sim, intro, tu, dt)) return;
  next(intro, 3);
}

/** Whether a vehicle of that length standing at x leaves every kerb bin uncovered. */
function clearOfBins(sim: Sim, x: number, length: number): boolean {
  return sim.bins.every((bin) => Math.abs(bin.home - x) >= length / 2 + BIN_CLEAR);
}

/**
 * The first kerb spot past the stand where the truck's open bed hides no bin:
 * a bin's top above the empty deck reads as standing on the truck. In a
 * narrow view that spot may lie beyond its right edge; the truck then comes
 * from further off so that it still drives in.
 */
function introTruckStop(sim: Sim, length: number): number {
  const start = sim.config.standX + TRUCK_AT;
  let first: number | null = null;
  for (let want = start; want < start + TRUCK_SEARCH; want += KERB_RASTER) {
    if (!clearOfBins(sim, want, length)) continue;
    first ??= want;
    const at = sim.parkSpot(want, length, Infinity, true);
    if (at !== null && clearOfBins(sim, at, length)) return at;
  }
  return first ?? start;
}

function callIntroTruck(sim: Sim): Vehicle {
  const cfg = sim.config;
  const length = sim.vehicleLength(TRUCK_KIND);
  const at = introTruckStop(sim, length);
  const from = Math.max(sim.viewRight, at) + TRUCK_ENTRY;
  const driver = sim.newPerson('npc', null, { ...TRUCK_LOOK }, from, cfg.laneFarY, -1);
  driver.patience = ACTOR_PATIENCE;
  driver.patienceMax = ACTOR_PATIENCE;
  return driveToKerb(sim, driver, { kind: TRUCK_KIND, from, at, model: TRUCK_MODEL, color: vehicleKinds.get(TRUCK_KIND).color });
}

function porterOff(sim: Sim, truck: Vehicle, i: number): Person {
  const look = { shirt: PORTER_SHIRTS[i], pants: 0x3c3a38, head: 'cap', accent: 0x3c3a38, top: 'tee' };
  const p = sim.newPerson('npc', null, look, truck.x + PORTERS_AT[i], sim.config.parkY + PORTER_DY, -1);
  Object.assign(p, { state: 'npc', cast: INTRO_CAST, patience: ACTOR_PATIENCE, patienceMax: ACTOR_PATIENCE, wait: 0 });
  sim.bindRole(p, 'porter');
  sim.people.push(p);
  return p;
}

function stepTruck(sim: Sim, intro: IntroState): void {
  let truck = liveTruck(sim, intro.truck);
  if (!truck) {
    truck = callIntroTruck(sim);
    intro.truck = truck.id;
  }
  sim.booth = { placed: false, x: truck.x + CABINET_ON_TRUCK.dx, y: truck.y + CABINET_ON_TRUCK.dy };
  if (truck.state !== 'parked') return;
  intro.porters = [porterOff(sim, truck, 0).id, porterOff(sim, truck, 1).id];
  next(intro, 3);
}

function stepCarry(sim: Sim, intro: IntroState, dt: number): void {
  const cfg = sim.config;
  const truck = liveTruck(sim, intro.truck);
  const porters = intro.porters.map((id) => person(sim, id));
  if (!truck || porters.some((p) => !p)) {
    sim.booth = { placed: true, x: cfg.standX, y: cfg.stallY };
    next(intro, 4);
    return;
  }
  const [a, b] = porters as Person[];
  if (intro.t < PORTERS_WALK) {
    sim.npcWalk(a, truck.x + PORTER_BACK[0], a.y, dt);
    sim.npcWalk(b, truck.x + PORTER_BACK[1], b.y, dt);
    return;
  }
  a.action = 'carry';
  b.action = 'carry';
  const aThere = sim.npcWalk(a, cfg.standX - CARRY_DX, cfg.stallY + CARRY_DY, dt);
  const bThere = sim.npcWalk(b, cfg.standX + CARRY_DX, cfg.stallY + CARRY_DY, dt);
  sim.booth = { placed: false, x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 - CARRY_RISE };
  if (!(aThere && bThere)) return;
  a.action = null;
  b.action = null;
  sim.booth = { placed: true, x: cfg.standX, y: cfg.stallY };
  sim.talk(a, 'intro.porter1', 1, 2.2);
  next(intro, 4);
}

function stepHandOver(sim: Sim, intro: IntroState, dt: number): void {
  const t = intro.t;
  const hero = sim.hero;
  const porter = person(sim, intro.porters[0]);
  if (porter) {
    porter.holding = t < STEP5.hold ? 'bundle' : null;
    if (sim.npcWalk(porter, hero.x + HAND_DX, hero.y, dt)) {
      face(porter, hero.x);
      porter.wait = (porter.wait ?? 0) + dt;
      if (porter.wait >= STEP5.say && porter.wait - dt < STEP5.say) sim.talk(porter, 'intro.porter2', 1, 2.4);
    }
  }
  hero.pose = t >= STEP5.receiveFrom && t < STEP5.receiveTo ? 'receive' : 'idle';
  if (passes(t, dt, STEP5.hero)) sim.talk(hero, 'intro.hero2', 1, 2.2);
  if (t >= STEP5.end) next(intro, 5);
}

function stepFarewell(sim: Sim, intro: IntroState, tu: Person | undefined, dt: number): void {
  const t = intro.t;
  const truck = liveTruck(sim, intro.truck);
  for (const id of intro.porters) {
    const p = person(sim, id);
    if (p && (!truck || sim.npcWalk(p, truck.x + PORTERS_AT[0], sim.config.parkY + PORTER_DY, dt))) p.state = 'gone';
  }
  if (tu && passes(t, dt, dt)) sim.talk(tu, intro.again ? 'intro.again.tu3' : 'intro.tu3', 1, 2.4);
  if (tu && t >= STEP6.leaveAfter && sim.npcWalk(tu, sim.offscreenX(-1, tu.x), tu.y, dt)) tu.state = 'gone';
  const portersGone = intro.porters.every((id) => !person(sim, id));
  if (truck && truck.state === 'parked' && (portersGone || t >= STEP6.truckGoes)) driveOff(sim, truck);
  const truckGone = !truck || truck.state !== 'parked';
  if (t < STEP6.end || !((truckGone && !person(sim, intro.tu)) || t >= STEP6.limit)) return;
  for (const p of sim.people) if (p.cast === INTRO_CAST) p.state = 'gone';
  sim.meetTu();
  sim.intro = null;
  Object.assign(sim.hero, { pose: 'idle', task: null, work: null });
  sim.beginPrep();
}

simMethods({
  startIntro(again: boolean): void {
    const cfg = this.config;
    const tu = castPerson(this, {
      look: { ...buildingOwnerLook },
      name: T.tuName,
      x: cfg.standX + TU_DX,
      y: cfg.standY + TU_DY,
      dir: -1,
      cast: INTRO_CAST,
    });
    tu.body = 'elder';
    Object.assign(this.hero, {
      x: Math.max(this.viewRight, cfg.standX) + HERO_OFF,
      y: cfg.walkY,
      task: null,
      work: null,
      atSlot: null,
      say: null,
      sayTimer: 0,
    });
    this.booth = { placed: false, x: 0, y: 0 };
    this.boothCover = 1;
    this.introTable = true;
    this.intro = { step: 0, t: 0, tu: tu.id, porters: [], truck: null, again, caption: 0, sub: 0, st: 0, lixi: 0 };
  },

  updateIntro(dt: number): void {
    const intro = this.intro;
    if (!intro) return;
    intro.t += dt;
    stepBubble(this.hero, dt);
    const tu = person(this, intro.tu);
    switch (intro.step) {
      case 0:
        stepWalkUp(this, intro, tu, dt);
        return;
      case 1:
        stepGreet(this, intro, tu, dt);
        return;
      case 2:
        stepSign(this, intro, tu, dt);
        return;
      case 3:
        stepTruck(this, intro);
        return;
      case 4:
        stepCarry(this, intro, dt);
        return;
      case 5:
        stepHandOver(this, intro, dt);
        return;
      default:
        stepFarewell(this, intro, tu, dt);
    }
  },
});
