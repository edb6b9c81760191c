// Operations of the social life that the street scenes call before they are
// built, with the signatures they will have. Replace the body here when the
// real operation lands; the callers stay as they are.

import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { Reaction } from '../crowds';

const YIELD_PACE = 1.15;
const YIELD_NEAR = 6;
const YIELD_FLEE = { base: 0.2, spread: 1.2 };

/**
 * A person stepping aside (social life: investor visits and stage holding).
 * Until the staged visits come, it carries out the work zones' part: it
 * walks to its place beside the zone, faces the zone, and breaks off soon
 * once the zone is gone.
 */
export function yieldReact(sim: Sim, p: Person, r: Reaction, dt: number): void {
  const zone = r.zone === undefined ? undefined : sim.workZonesNow.find((z) => z.key === r.zone);
  if (zone) r.x = zone.x;
  else if (!r.fled) {
    r.fled = true;
    r.t = Math.min(r.t, YIELD_FLEE.base + sim.rand() * YIELD_FLEE.spread);
  }
  const ax = r.ax ?? p.x;
  const ay = r.ay ?? p.y;
  if (Math.hypot(ax - p.x, ay - p.y) > YIELD_NEAR) sim.walkTo(p, ax, ay, dt, YIELD_PACE);
  else {
    p.dir = (r.x ?? p.x) >= p.x ? 1 : -1;
    p.scene = { pose: 'stand', mood: 'calm' };
  }
  sim.reactDone(p, r);
}

/** The perk scene in the shared event slot (social life: achievements and perks). */
export function updatePerkScene(_sim: Sim, _dt: number): void {}

/** The secret scene in the shared event slot (social life: neighbourhood secrets). */
export function updateSecretScene(_sim: Sim, _dt: number): void {}
