// A watcher at a hotspot: it walks to its place, then films, phones someone
// or talks about what it sees, and may become a customer when it is done.

import { dialogueLines } from '../../../content';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { HotspotKind, Reaction } from '../crowds';
import { hotspotOf } from './hotspots';
import type { ScenePose } from '../scenes';
import { cuePassed, every, face, pointOrTalk, posed, speaking } from '../react/cues';
import { registerReactions } from '../react/reactStep';
import { hypot } from '../../../shared';

declare module '../../Sim' {
  interface Sim {
    /** The "gather" reaction: to its place round the hotspot, then watching by its variant. */
    gatherReact(person: Person, react: Reaction, e: number, dt: number): void;
  }
}

const GATHER_WALK = 1.1;
const NEAR_PLACE = 4;
const FILMS = 1;
const PHONES = 2;
const GOSSIPS = 3;
const PHONE_FOR = 5;
const PHONE_AHEAD = 34;
const PHONE_UP = 92;
const BECOMES_CUSTOMER = 0.28;

function watchLine(topic: string, variant: number): string {
  if (variant === GOSSIPS) return 'crowd.gossip';
  const key = `crowd.${topic}`;
  return dialogueLines.has(key) ? key : 'crowd.generic';
}

/** Talks about the hotspot: a first remark, then now and then another. */
function talkAbout(sim: Sim, p: Person, topic: string, variant: number, s: number, dt: number): void {
  const again = every(s, dt, 4, 5.5) && sim.rand() < 0.5;
  if (cuePassed(s, dt, 1 + 0.7 * (p.id % 3)) || again) sim.talk(p, watchLine(topic, variant), 0.9, 2.4);
}

/** A watcher laughs at fun, is alarmed at danger and calm at the rest. */
function watcherMood(kind: HotspotKind | undefined): string {
  if (kind === 'fun') return 'laugh';
  return kind === 'danger' ? 'surprised' : 'calm';
}

/** The phone held out ahead of where the watcher stands now. */
function phoneOut(p: Person): ScenePose {
  return { hold: 'phone', reach: { x: p.x + p.dir * PHONE_AHEAD, y: p.y - PHONE_UP } };
}

simMethods({
  gatherReact(p: Person, r: Reaction, e: number, dt: number): void {
    const spot = hotspotOf(this.hotspotsNow, r.hot);
    if (spot) {
      r.x = spot.x;
      r.y = spot.y;
    }
    if (!r.stay && !r.fled) {
      const ax = r.ax ?? p.x;
      const ay = r.ay ?? p.y;
      if (!this.walkTo(p, ax, ay, dt, GATHER_WALK) && hypot(ax - p.x, ay - p.y) > NEAR_PLACE) {
        posed(p, 'walk', 'surprised');
        return;
      }
      r.stay = true;
      r.ang = e;
    }
    face(p, r.x);
    // The watching runs from the moment the watcher stands at its place.
    const s = e - (r.ang ?? e);
    const n = r.n ?? 0;
    if (n === FILMS) {
      const phone = phoneOut(p);
      if (cuePassed(s, dt, 1.2) || every(s, dt, 3, 6.5)) this.talk(p, 'crowd.live', 0.7, 2.2);
      posed(p, 'stand', 'surprised', phone);
    } else if (n === PHONES && s < PHONE_FOR) {
      const phone = phoneOut(p);
      if (cuePassed(s, dt, 0.6)) this.talk(p, 'crowd.call', 1, 2.6);
      posed(p, 'phone', 'surprised', phone);
    } else {
      talkAbout(this, p, spot?.topic ?? 'generic', n, s, dt);
      const pose = !speaking(p) ? 'stand' : n === GOSSIPS ? 'talk' : pointOrTalk(s, 4);
      posed(p, pose, watcherMood(spot?.kind));
    }
    if (r.t <= 0 && this.rand() < BECOMES_CUSTOMER * this.lively.mult) this.maybeBecomeCustomer(p);
  },
});

registerReactions({ gather: (sim, p, r, e, dt) => sim.gatherReact(p, r, e, dt) });
