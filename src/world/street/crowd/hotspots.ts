// What draws a crowd right now: the running scenes and visits that people
// stop to watch, and the short flashes any scene may raise.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Hotspot, HotspotKind } from '../crowds';
import { widenFields } from '../../core/layout';

declare module '../../Sim' {
  interface Sim {
    /** Registers a hotspot that lasts so many seconds. */
    flash(x: number, y: number, kind: HotspotKind, topic: string, power: number, seconds: number): void;
    /** The live hotspots, the scenes' first, then the flashes. */
    hotspots(): Hotspot[];
  }
}

const POWER_JOB_DRAWS_AFTER = 3;
const CHECK_UP = 20;
const POWER_UP = 30;
const BELOW_STAND = 60;
const WEDDING_BELOW = 60;

/**
 * A hotspot, a scene's or a flash, its fields widened to any value they
 * take: one layout whatever a hotspot's place, draw or expiry.
 */
function newHotspot(key: string, x: number, y: number, kind: HotspotKind, topic: string, power: number, until?: number): Hotspot {
  const spot = { key, x, y, kind, topic, power, until };
  widenFields(spot);
  return spot;
}

/** The hotspot of the key among the few of the moment. */
export function hotspotOf<T extends Hotspot>(spots: readonly T[], key: string | undefined): T | undefined {
  for (let i = 0; i < spots.length; i++) if (spots[i].key === key) return spots[i];
  return undefined;
}

/** The scenes of the police, the raids and the power job. */
function troubleSpots(sim: Sim, out: Hotspot[]): void {
  const cfg = sim.config;
  const crash = sim.crash;
  if (crash && crash.phase !== 'leave' && (!crash.duty || crash.duty.step === 'run')) {
    out.push(newHotspot('crash', crash.x, crash.y, 'danger', 'crash', 1));
  }
  const check = sim.check;
  const officer = check && check.phase !== 'haul' ? sim.personLive(check.cop) : undefined;
  if (check && officer) {
    out.push(newHotspot('check', officer.x, cfg.curbY - CHECK_UP, 'scandal', 'check', check.outcome === 'impound' ? 0.8 : 0.55));
  }
  const crew = sim.raid?.crew.map((id) => sim.personLive(id)).find((p) => p && !p.mounted);
  if (crew) out.push(newHotspot('raid', crew.x, crew.y, 'scandal', 'raid', 0.9));
  const job = sim.powerJob;
  if (job && job.t > POWER_JOB_DRAWS_AFTER) out.push(newHotspot('power', job.x, cfg.curbY - POWER_UP, 'odd', 'power', 0.45));
}

/** The fun, the visits and the business scenes. */
function streetSpots(sim: Sim, out: Hotspot[]): void {
  const cfg = sim.config;
  const ball = sim.football;
  if (ball && ball.phase !== 'gather') out.push(newHotspot('ball', ball.x0, ball.y0, 'fun', 'ball', 0.3));
  if (sim.ceremony) out.push(newHotspot('win', sim.ceremony.x, cfg.standY, 'fun', 'win', 1));
  const visit = sim.inspectVisit;
  const inspected = visit ? sim.slots[visit.slot] : undefined;
  if (visit && inspected && visit.sub >= 1) {
    out.push(newHotspot('inspect', sim.counterX(inspected), cfg.standY + BELOW_STAND, 'scandal', 'check', 0.7));
  }
  const tow = sim.tow;
  if (tow && (tow.phase === 'haul' || tow.phase === 'lift')) {
    out.push(newHotspot('tow', tow.cx, cfg.standY + BELOW_STAND, 'scandal', 'liq', 0.6));
  }
  const liq = sim.liquidation;
  if (liq) out.push(newHotspot('liq', liq.cx, cfg.standY + BELOW_STAND, 'odd', 'liq', 0.5));
}

function eventSpots(sim: Sim, out: Hotspot[]): void {
  const cfg = sim.config;
  const ev = sim.ev;
  if (!ev) return;
  if (ev.type === 'lion' && ev.phase === 'dance') out.push(newHotspot('lion', ev.x, cfg.walkY, 'fun', 'lion', 1));
  if (ev.type === 'secret' && ev.phase === 'play' && ev.spot) {
    const { kind, topic, power } = ev.spot;
    out.push(newHotspot('secret', sim.hero.x, cfg.standY + BELOW_STAND, kind, topic, power));
  }
  if (ev.type === 'wedding' && ev.phase !== 'come') out.push(newHotspot('wedding', ev.x, cfg.facadeY + WEDDING_BELOW, 'fun', 'wedding', 0.7));
}

simMethods({
  flash(x: number, y: number, kind: HotspotKind, topic: string, power: number, seconds: number): void {
    this.flashes.push(newHotspot(`f${this.nextId++}`, x, y, kind, topic, power, this.elapsed + seconds));
  },

  hotspots(): Hotspot[] {
    const out: Hotspot[] = [];
    troubleSpots(this, out);
    streetSpots(this, out);
    eventSpots(this, out);
    for (const f of this.flashes) if ((f.until ?? 0) > this.elapsed) out.push(f);
    return out;
  },
});
