// The gang fight after the player called the police: the gang beats the
// hero until the truck comes, the street flees, the sweeper may come with
// her broom, and the officers take the gang away.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { GangFight } from '../gang';
import { officerOut, parked, truckOf } from '../policeKit/truck';
import { endFleeing, fleeFrom, panicStaff } from '../scare';
import { cueAt, every } from '../react/cues';
import { livePeople } from '../sceneKit';
import { nextPhase } from '../../core/nextPhase';

declare module '../../Sim' {
  interface Sim {
    /** Claims the gang, calls the police and starts the fight at the hero. */
    startGangFight(gang: Person[]): void;
    updateGangFight(dt: number): void;
    /** The hero's step while a gang fight runs, instead of his own routine. */
    heroGangFight(dt: number): void;
  }
}

const CALL_FOR = 3;
const CALL_RING = 90;
const CALL_STEP = 40;
const FIGHT_RING = 70;
const FIGHT_STEP = 20;
const FIGHT_LOWER = 4;
const FIGHT_LOWER_STEP = 6;
const BLOW_EVERY = 0.9;
const BLOWS = ['BỐP!', 'CHÁT!', 'HỰ!', 'RẦM!'];
const BLOW_WORD = { shake: 0.3, colour: 0xd9544d, size: 44 };
const THREAT_EVERY = 3.2;
const FLEE = { rx: 700, ry: 320, secs: 40, run: [260, 520] as const, line: { key: 'gangcall.flee', chance: 0.4 } };
const STAFF_PANIC = { reach: 500, secs: 12, run: [180, 300] as const };
const SWEEPER_AT = 1.5;
const SWEEPER_REACH = 1200;
const SWEEPER_BESIDE = 80;
const BROOM_EVERY = 4;
const BROOM_WORD = { text: 'PHANG!', shake: 0.3, colour: 0x9a6a1f, size: 42 };
const OFFICERS_AFTER = 8;
const OFFICER_SIDE = 40;
const RUN_OFF_AFTER = 70;
const COP_BESIDE = 30;
const POLICE_LIMIT = 10;
const LOAD_LIMIT = 30;
const TAIL_GAP = 20;
const TAIL_STEP = 10;
const LEAVE_FOR = 3;
const LAY_LOW_DAYS = 5;
const WORD_UP = 140;

function active(sim: Sim, f: GangFight): Person[] {
  return livePeople(sim, f.gang).filter((p) => !f.boarded.includes(p.id));
}

function side(k: number): number {
  return k % 2 === 0 ? 1 : -1;
}

function posed(p: Person, pose: string, mood: string, towards: number): void {
  p.dir = towards >= p.x ? 1 : -1;
  p.scene = { pose, mood };
}

function endGangFight(sim: Sim): void {
  const f = sim.gangFight;
  if (!f) return;
  for (const id of [...f.gang, ...f.cops]) {
    const p = sim.personLive(id);
    if (!p || f.boarded.includes(id)) continue;
    sim.releaseCast(p);
    // A thug who got away rides off on his bike: left standing, it would hold its spot for good.
    if (f.gang.includes(id) && sim.vehicleById(p.vehicleId)?.state === 'parked') p.state = 'back';
  }
  freeSweeper(sim, f);
  const truck = truckOf(sim, f.truck);
  if (truck && !truck.homeYard && f.phase !== 'leave') sim.sendPoliceHome(truck);
  sim.hero.punch = null;
  sim.hero.pose = 'idle';
  sim.gangFight = null;
}

function freeSweeper(sim: Sim, f: GangFight): void {
  const s = sim.personLive(f.sweeper);
  f.sweeper = null;
  if (!s) return;
  s.cast = undefined;
  s.scene = undefined;
  s.state = 'sweeping';
}

function sweeperHelps(sim: Sim, f: GangFight, gang: Person[], dt: number): void {
  const last = gang[gang.length - 1];
  if (f.sweeper === null && cueAt(f.t, dt)(SWEEPER_AT)) {
    const s = sim.people.find(
      (p) => p.kind === 'sweeper' && p.state === 'sweeping' && !p.cast && !p.kf && Math.abs(p.x - f.x) <= SWEEPER_REACH,
    );
    if (s) {
      s.cast = 'event';
      f.sweeper = s.id;
      sim.talk(s, 'gangcall.sweep', 1, 2.6);
    }
  }
  const s = sim.personLive(f.sweeper);
  if (!s || !last) return;
  if (sim.walkTo(s, last.x + SWEEPER_BESIDE * side(gang.length), last.y, dt, 1.6)) {
    posed(s, 'brawl', 'angry', last.x);
    if (every(f.t, dt, BROOM_EVERY, BROOM_EVERY)) sim.drama(BROOM_WORD.text, last.x, last.y - WORD_UP, BROOM_WORD.shake, BROOM_WORD.colour, BROOM_WORD.size);
  }
}

function fight(sim: Sim, f: GangFight, gang: Person[], dt: number): void {
  const hero = sim.hero;
  gang.forEach((p, k) => {
    const x = hero.x + side(k) * (FIGHT_RING + FIGHT_STEP * k);
    if (sim.walkTo(p, x, hero.y + FIGHT_LOWER + FIGHT_LOWER_STEP * k, dt, 1.4)) {
      const punching = Math.sin(6 * f.t + 1.7 * k) > 0.5;
      posed(p, punching ? 'punch' : 'brawl', 'angry', hero.x);
    }
  });
  if (every(f.t, dt, BLOW_EVERY, BLOW_EVERY)) {
    const word = BLOWS[Math.floor(sim.rand() * BLOWS.length)];
    sim.drama(word, hero.x, hero.y - WORD_UP, BLOW_WORD.shake, BLOW_WORD.colour, BLOW_WORD.size);
  }
  if (every(f.t, dt, THREAT_EVERY, THREAT_EVERY)) {
    if (sim.rand() < 0.5 && gang[0]) sim.talk(gang[0], 'gangcall.threat', 1, 2.4);
    else sim.talk(hero, 'gangcall.hit', 1, 2.4);
  }
  if (!f.fled) {
    f.fled = true;
    fleeFrom(sim, { x: hero.x, y: hero.y, ...FLEE });
    panicStaff(sim, hero.x, STAFF_PANIC.reach, STAFF_PANIC.secs, STAFF_PANIC.run);
  }
  sweeperHelps(sim, f, gang, dt);
  const truck = truckOf(sim, f.truck);
  if (parked(truck) && f.t > OFFICERS_AFTER) {
    f.cops = [-1, 1].map((s) => officerOut(sim, truck, s * OFFICER_SIDE, 'event', 'Công an phường').id);
    nextPhase(f, 'police');
  } else if (f.t > RUN_OFF_AFTER) {
    if (gang[0]) sim.talk(gang[0], 'gangcall.run', 1, 2);
    endGangFight(sim);
  }
}

function police(sim: Sim, f: GangFight, gang: Person[], dt: number): void {
  const cops = livePeople(sim, f.cops);
  let arrived = 0;
  cops.forEach((c, k) => {
    const g = gang[k % gang.length];
    if (sim.walkTo(c, g.x + side(k) * COP_BESIDE, g.y, dt, 1.9)) {
      arrived++;
      posed(c, 'stand', 'calm', g.x);
    }
  });
  if (cops[0] && cueAt(f.t, dt)(0.5)) sim.talk(cops[0], 'gangcall.cop', 1, 2.4);
  if (f.t > 1) for (const g of gang) g.scene = { pose: 'cower', mood: 'sad' };
  const s = sim.personLive(f.sweeper);
  const last = gang[gang.length - 1];
  if (s && last) {
    sim.walkTo(s, last.x + side(gang.length) * 40, last.y, dt, 1.2);
    if (cueAt(f.t, dt)(1.2)) sim.talk(s, 'gangcall.handover', 1, 2.4);
  }
  if (arrived >= cops.length || f.t >= POLICE_LIMIT) {
    if (s) sim.talk(s, 'gangcall.sweepDone', 1, 2.4);
    freeSweeper(sim, f);
    nextPhase(f, 'load');
  }
}

/**
 * The gang's motorbikes go with the gang the police took: left standing they
 * would hold their kerb and lane spots for good, and no later visit could stop there.
 */
function impoundBikes(sim: Sim, f: GangFight): void {
  for (const id of f.gang) {
    const bike = sim.vehicleById(sim.personById(id)?.vehicleId);
    if (bike && bike.riderId === id) bike.state = 'gone';
  }
}

function load(sim: Sim, f: GangFight, gang: Person[], dt: number): void {
  const truck = truckOf(sim, f.truck);
  const cops = livePeople(sim, f.cops);
  if (gang[0] && cueAt(f.t, dt)(0.4)) sim.talk(gang[0], 'brawl.excuse', 1, 2.4);
  if (truck) {
    gang.forEach((g, k) => {
      const x = truck.x - truck.dir * (truck.length / 2 + TAIL_GAP + TAIL_STEP * k);
      const cop = cops[k % Math.max(1, cops.length)];
      if (cop) sim.walkTo(cop, x - truck.dir * 26, g.y, dt, 1);
      g.scene = { pose: 'walk', mood: 'sad' };
      if (sim.walkTo(g, x, sim.config.parkY - 50, dt, 1)) {
        g.state = 'gone';
        f.boarded.push(g.id);
      }
    });
  }
  if (active(sim, f).length > 0 && f.t < LOAD_LIMIT) return;
  for (const g of active(sim, f)) g.state = 'gone';
  for (const c of cops) c.state = 'gone';
  impoundBikes(sim, f);
  if (truck) sim.sendPoliceHome(truck);
  sim.talk(sim.hero, 'gangcall.after', 1, 2.6);
  sim.gang.todayAt = -1;
  sim.gang.lastDay = sim.day + LAY_LOW_DAYS;
  sim.gang.refused += 1;
  endFleeing(sim, 0, 2);
  nextPhase(f, 'leave');
}

simMethods({
  startGangFight(gang: Person[]): void {
    const hero = this.hero;
    for (const p of gang) {
      p.state = 'scene';
      p.cast = 'event';
      p.angry = true;
      p.mounted = false;
    }
    hero.task = null;
    hero.work = null;
    hero.atSlot = null;
    const f: GangFight = {
      phase: 'call', t: 0, gang: gang.map((p) => p.id), sweeper: null, truck: null, cops: [], x: hero.x, boarded: [], fled: false,
    };
    this.gangFight = f;
    this.callPolice(f);
    this.talk(hero, 'gangcall.hero', 1, 2.8);
    if (gang[0]) this.talk(gang[0], 'gangcall.dare', 1, 2.6);
  },

  updateGangFight(dt: number): void {
    const f = this.gangFight;
    if (!f) return;
    f.t += dt;
    const gang = active(this, f);
    if (f.phase !== 'leave' && gang.length === 0 && f.phase !== 'load') {
      endGangFight(this);
      return;
    }
    const hero = this.hero;
    if (f.phase === 'call') {
      gang.forEach((p, k) => {
        if (this.walkTo(p, hero.x + side(k) * (CALL_RING + CALL_STEP * k), hero.y, dt, 1.3)) posed(p, 'point', 'angry', hero.x);
      });
      if (f.t >= CALL_FOR) nextPhase(f, 'fight');
    } else if (f.phase === 'fight') fight(this, f, gang, dt);
    else if (f.phase === 'police') police(this, f, gang, dt);
    else if (f.phase === 'load') load(this, f, gang, dt);
    else if (f.t >= LEAVE_FOR) endGangFight(this);
  },

  heroGangFight(): void {
    const f = this.gangFight;
    const hero = this.hero;
    hero.task = null;
    hero.work = null;
    hero.punch = null;
    if (!f) return;
    if (f.phase === 'call') {
      hero.pose = 'phone';
      return;
    }
    if (f.phase !== 'fight') {
      hero.pose = 'idle';
      return;
    }
    const foe = active(this, f)[0];
    if (!foe) return;
    hero.dir = foe.x >= hero.x ? 1 : -1;
    hero.pose = 'brawl';
    if (Math.sin(7 * f.t) > 0.55) hero.punch = { x: foe.x, y: foe.y - 120 };
  },
});
