// A falling air-conditioner unit, the world's side: the passer-by it is aimed
// at, the people around when it lands (fleeing, cowering, cursing at the
// balcony) and a bystander answering the owner's apology. The balcony view
// animates the unit itself and calls these at its three moments.

import { simFields, simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { AcScene } from '../smallScenes';
import { silent } from '../../talk/speak';
import { cueAt, face } from '../react/cues';
import { bystandersNear, claimFor, livePeople, releaseAll } from '../sceneKit';

export interface AcVictim {
  id: number;
  x: number;
  y: number;
}

declare module '../../Sim' {
  interface Sim {
    /** The person a falling unit was aimed at, until it lands, and how long ago. */
    acAim: { id: number; t: number } | null;
    /** With the chance, casts the nearest bystander by x as the one the falling unit hits. */
    acPickVictim(x: number, chance: number): AcVictim | null;
    /** The unit hit the victim (by id) or the ground at (x, y): the street reacts. */
    acCrash(x: number, y: number, victimId?: number | null): void;
    /** Frees the scene's people; `acScene` becomes null. */
    acRelease(scene: AcScene): void;
    /** The nearest silent adult bystander of the point turns to it and says the line. */
    nearbySay(x: number, y: number, key: string): void;
  }
}

const AIM_REACH = 240;
const AIM_WALK_BAND = 80;
const AIM_LOOK_UP = 600;
/** An aim the balcony never brought down is let go after this long. */
const AIM_LIMIT = 8;
const CROWD_RX = 520;
const CROWD_RY = 280;
const CROWD_MAX = 5;
const ROLES: readonly AcScene['crowd'][number]['role'][] = ['flee', 'cower', 'curse', 'flee', 'curse'];
const REACT_FIRST = 0.2;
const REACT_EVERY = 0.9;
const FLEE_RUN = { base: 180, spread: 120 };
const FLEE_SPEED = 2;
const LOOK_UP = 700;
const SAY_RX = 520;
const SAY_RY = 300;
const SAY_SECS = 2.8;
const AT_ONCE = 3;
const LASTS = { hit: 14, miss: 9 };

simFields(() => ({ acAim: null }));

function speakers(sim: Sim, s: AcScene): number {
  return livePeople(sim, [s.victim, ...s.crowd.map((c) => c.id)]).filter((p) => !silent(p)).length;
}

/** Says the line unless three of the scene already speak or the person still does. */
function line(sim: Sim, s: AcScene, p: Person, key: string, secs: number): void {
  if (silent(p) && speakers(sim, s) < AT_ONCE) sim.talk(p, key, 1, secs);
}

function lookUp(s: AcScene, p: Person, pose: string, mood: string): void {
  face(p, s.x);
  p.scene = { pose, mood, look: { x: s.x, y: s.y - LOOK_UP } };
}

function stepVictim(sim: Sim, s: AcScene, p: Person, dt: number): void {
  const at = cueAt(s.t, dt);
  lookUp(s, p, s.t < 3.2 ? 'lie' : s.t < 7 ? 'groundSit' : 'point', s.t < 7 ? 'hurt' : 'angry');
  if (at(0.3)) line(sim, s, p, 'ac.hitCry', 2.4);
  if (at(4)) line(sim, s, p, 'ac.hitDizzy', 2.6);
  if (at(7.4)) line(sim, s, p, 'ac.hitCurse', 2.8);
  if (at(11)) line(sim, s, p, 'ac.hitCurse2', 2.8);
}

function stepCrowd(sim: Sim, s: AcScene, c: AcScene['crowd'][number], p: Person, dt: number): void {
  const e = s.t - c.at;
  if (e < 0) return;
  const at = cueAt(e, dt);
  if (c.role === 'flee') {
    const there = sim.walkTo(p, c.tx, p.y, dt, FLEE_SPEED);
    if (!there) p.scene = { pose: 'jog', mood: 'surprised' };
    else lookUp(s, p, e >= 3 ? 'point' : 'stand', e >= 3 ? 'angry' : 'surprised');
    if (at(0)) line(sim, s, p, 'ac.scream', 1.8);
    if (at(3.5)) line(sim, s, p, 'ac.curse', 2.4);
  } else if (c.role === 'cower') {
    lookUp(s, p, e < 3 ? 'cower' : 'talk', e < 3 ? 'surprised' : 'angry');
    if (at(0)) line(sim, s, p, 'ac.scream', 1.8);
    if (at(4)) line(sim, s, p, s.victim === null ? 'ac.curse' : 'ac.callHelp', 2.4);
  } else {
    lookUp(s, p, 'point', 'angry');
    if (at(0)) line(sim, s, p, 'ac.curse', 2.4);
    if (at(4.5)) line(sim, s, p, 'ac.curse2', 2.4);
  }
}

simMethods({
  acPickVictim(x: number, chance: number): AcVictim | null {
    if (this.rand() >= chance) return null;
    const walkY = this.config.walkY;
    const [p] = bystandersNear(this, x, walkY, AIM_REACH, AIM_WALK_BAND);
    if (!p) return null;
    if (this.acAim) releaseAll(this, [this.acAim.id]);
    claimFor(p);
    face(p, x);
    p.scene = { pose: 'stand', mood: 'surprised', look: { x, y: p.y - AIM_LOOK_UP } };
    this.talk(p, 'ac.look', 1, 1.2);
    this.acAim = { id: p.id, t: 0 };
    return { id: p.id, x: p.x, y: p.y };
  },

  acCrash(x: number, y: number, victimId: number | null = null): void {
    const victim = this.personLive(victimId);
    if (victim) this.emit('game', 'bonk', victim.id, { x, y: y - 260 });
    else this.emit('game', 'crash', 0, { x, y: y - 200 });
    if (this.acScene) this.acRelease(this.acScene);
    if (this.acAim && this.acAim.id !== victim?.id) releaseAll(this, [this.acAim.id]);
    this.acAim = null;
    const crowd = bystandersNear(this, x, y, CROWD_RX, CROWD_RY, (p) => p.id !== victim?.id).slice(0, CROWD_MAX);
    const scene: AcScene = { x, y, t: 0, victim: victim ? victim.id : null, crowd: [] };
    crowd.forEach((p, k) => {
      claimFor(p);
      p.scene = undefined;
      const side = p.x === x ? p.dir : p.x > x ? 1 : -1;
      const tx = p.x + side * (FLEE_RUN.base + FLEE_RUN.spread * this.rand());
      scene.crowd.push({ id: p.id, role: ROLES[k], tx, at: REACT_FIRST + REACT_EVERY * k });
    });
    this.acScene = scene;
  },

  acRelease(scene: AcScene): void {
    releaseAll(this, [scene.victim, ...scene.crowd.map((c) => c.id)]);
    if (this.acScene === scene) this.acScene = null;
  },

  updateAcScene(dt: number): void {
    if (this.acAim) {
      this.acAim.t += dt;
      if (this.acAim.t > AIM_LIMIT || !this.personLive(this.acAim.id)) {
        releaseAll(this, [this.acAim.id]);
        this.acAim = null;
      }
    }
    const s = this.acScene;
    if (!s) return;
    s.t += dt;
    const victim = this.personLive(s.victim);
    if (victim?.cast === 'event') stepVictim(this, s, victim, dt);
    for (const c of s.crowd) {
      const p = this.personLive(c.id);
      if (p?.cast === 'event') stepCrowd(this, s, c, p, dt);
    }
    if (s.t >= (s.victim === null ? LASTS.miss : LASTS.hit)) this.acRelease(s);
  },

  nearbySay(x: number, y: number, key: string): void {
    const [p] = bystandersNear(this, x, y, SAY_RX, SAY_RY, (o) => silent(o));
    if (!p) return;
    face(p, x);
    this.talk(p, key, 1, SAY_SECS);
  },
});
