// A developer's check of where people walk: nobody inside a wall, out on
// the roadway away from a vehicle, or through the front of a counter.

import { atmSpots, blockLeft } from '../../shared';
import type { House, Person, Sim } from '../../world';

export interface WalkBreach {
  /** "#<id>" for a person, "NV<index>" for a worker, "HERO" for the player character. */
  who: string;
  kind: string;
  state: string;
  x: number;
  y: number;
  rule: string;
}

export const walkRuleNames = { wall: 'tường', road: 'lòng đường', counter: 'xuyên quầy' };

const VIEW_MARGIN = 100;
const WALL_SLACK = 12;
const WALL_DEEP = 130;
const HOME_DOOR_REACH = 55;
/** The mall's door lies in its second block. */
const MALL_DOOR_BLOCK = 10;
const MALL_DOOR_REACH = 180;
const ATM_REACH = 70;
const ROAD_BELOW_CURB = 100;
const ZEBRA_SLACK = 20;
const CROSSING_END = 440;
const PARKED_REACH = 180;
const LAST_STEP_MAX = 60;
const COUNTER_LINE_UP = 4;
const COUNTER_HALF = 110;
const STAND_HALF = 100;
const COUNTER_INSET = 20;
const LOW_TIER = 2;
const EXEMPT_STATES = new Set(['climbing', 'repairing', 'crossWait']);
const DOOR_GOERS = new Set(['entering', 'exiting', 'shopping']);

interface Walker {
  who: string;
  kind: string;
  state: string;
  x: number;
  y: number;
  /** Counts as beside a vehicle whatever the distance. */
  nearVehicle: boolean;
  goesIndoors: boolean;
}

/** Where each walker of a world stood at the last check. */
const lastSeen = new WeakMap<Sim, Map<string, { x: number; y: number }>>();

function walkers(sim: Sim): Walker[] {
  const list: Walker[] = [];
  const near = (x: number) => x > sim.viewLeft - VIEW_MARGIN && x < sim.viewRight + VIEW_MARGIN;
  for (const p of sim.people) {
    if (p.kind === 'animal' || p.state === 'gone' || p.fade <= 0 || !near(p.x) || exempt(p)) continue;
    list.push({ who: `#${p.id}`, kind: p.kind, state: p.state, x: p.x, y: p.y, nearVehicle: false, goesIndoors: DOOR_GOERS.has(p.state) });
  }
  for (const w of sim.workers) {
    if (w.shift === 'off' || !near(w.x)) continue;
    list.push({ who: `NV${w.index}`, kind: 'worker', state: w.shift, x: w.x, y: w.y, nearVehicle: Boolean(w.errand), goesIndoors: false });
  }
  const hero = sim.hero;
  if (sim.intro === null && near(hero.x)) {
    const trading = hero.task?.kind === 'sell' || hero.task?.kind === 'receive';
    list.push({ who: 'HERO', kind: 'hero', state: hero.pose, x: hero.x, y: hero.y, nearVehicle: trading, goesIndoors: false });
  }
  return list;
}

function exempt(p: Person): boolean {
  return p.kind === 'police' || EXEMPT_STATES.has(p.state) || p.vehicleId !== null || p.mounted;
}

function insideWall(sim: Sim, w: Walker, houses: House[]): boolean {
  const facade = sim.config.facadeY;
  if (w.y >= facade - WALL_SLACK) return false;
  if (w.y < facade - WALL_DEEP) return true;
  if (Math.abs(w.x - blockLeft(sim.config, MALL_DOOR_BLOCK)) <= MALL_DOOR_REACH) return false;
  if (atmSpots(sim.config).some((atm) => Math.abs(w.x - atm) <= ATM_REACH)) return false;
  const inFront = (h: House) => h.shopW > 0 && w.x >= h.shopX && w.x <= h.shopX + h.shopW;
  if (houses.some((h) => inFront(h) && sim.shopOpen(h))) return false;
  if (!w.goesIndoors) return true;
  return !houses.some((h) => inFront(h) || (h.homeDoor !== null && Math.abs(w.x - h.homeDoor) <= HOME_DOOR_REACH));
}

function onRoadway(sim: Sim, w: Walker): boolean {
  const cfg = sim.config;
  if (w.y <= cfg.curbY + ROAD_BELOW_CURB || w.x <= CROSSING_END || w.nearVehicle) return false;
  if (w.x >= cfg.zebra[0] - ZEBRA_SLACK && w.x <= cfg.zebra[1] + ZEBRA_SLACK) return false;
  return !sim.vehicles.some((v) => v.state === 'parked' && Math.abs(v.x - w.x) <= v.length / 2 + PARKED_REACH);
}

/** Counter fronts the walkers may not pass through: [left, right] at the counter line. */
function counterSpans(sim: Sim): Array<[number, number]> {
  const spans: Array<[number, number]> = [[sim.config.standX - STAND_HALF, sim.config.standX + STAND_HALF]];
  for (const slot of sim.ownedSlots) {
    if (slot.tier > LOW_TIER || slot.setup) continue;
    const x = sim.counterX(slot);
    spans.push([x - COUNTER_HALF, x + COUNTER_HALF]);
  }
  return spans;
}

function throughCounter(sim: Sim, w: Walker, last: { x: number; y: number } | undefined, spans: Array<[number, number]>): boolean {
  if (!last || Math.hypot(w.x - last.x, w.y - last.y) >= LAST_STEP_MAX) return false;
  const line = sim.config.stallY - COUNTER_LINE_UP;
  if ((last.y - line) * (w.y - line) >= 0) return false;
  const x = last.x + ((w.x - last.x) * (line - last.y)) / (w.y - last.y);
  return spans.some(([a, b]) => x > a + COUNTER_INSET && x < b - COUNTER_INSET);
}

/** Every walking-rule breach in and near the view now. */
export function walkRules(sim: Sim): WalkBreach[] {
  const houses = sim.houses();
  const spans = counterSpans(sim);
  const seen = lastSeen.get(sim) ?? new Map<string, { x: number; y: number }>();
  const next = new Map<string, { x: number; y: number }>();
  const breaches: WalkBreach[] = [];
  for (const w of walkers(sim)) {
    const rule = insideWall(sim, w, houses)
      ? walkRuleNames.wall
      : onRoadway(sim, w)
        ? walkRuleNames.road
        : throughCounter(sim, w, seen.get(w.who), spans)
          ? walkRuleNames.counter
          : null;
    next.set(w.who, { x: w.x, y: w.y });
    if (rule) breaches.push({ who: w.who, kind: w.kind, state: w.state, x: w.x, y: w.y, rule });
  }
  lastSeen.set(sim, next);
  return breaches;
}
