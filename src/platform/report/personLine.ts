// One line of the status dump per person: who, what state, where it heads,
// how it moves, and what holds it up.

import type { Person, Sim } from '../../world';
import { reportTexts as T } from './texts';

/** A mover that moved within this many seconds counts as running. */
const moverRunningSecs = 0.3;
const idleShownSecs = 1;
const routePointsShown = 6;
/** Thresholds that count a person as stuck. */
export const stuckLimits = { routeStuck: 1, turns: 3, standingSecs: 3 } as const;
/** Kinds whose patience the dump shows. */
const waitingKinds = new Set(['stall', 'goods']);

const r = Math.round;
export const at = (x: number, y: number): string => `(${r(x)},${r(y)})`;
const secs = (s: number): string => `${s.toFixed(1)}s`;

const moverRunning = (world: Sim, p: Person): boolean => p.moverAt !== undefined && world.elapsed - p.moverAt <= moverRunningSecs;

/** Stuck on its route, turning back and forth, or standing while its mover runs. */
export function isStuck(world: Sim, p: Person): boolean {
  return (
    (p.route?.stuck ?? 0) >= stuckLimits.routeStuck ||
    (p.jitter ?? 0) > stuckLimits.turns ||
    ((p.idleT ?? 0) > stuckLimits.standingSecs && moverRunning(world, p))
  );
}

function intent(world: Sim, p: Person): string {
  const text = world.intentOf(p);
  const after = text.includes('|') ? text.slice(text.indexOf('|') + 1) : text;
  if (after) return after;
  return p.mounted ? T.riding(p.state) : T.none;
}

function mover(world: Sim, p: Person): string {
  if (p.mounted) return T.onVehicle;
  return moverRunning(world, p) && p.mover ? p.mover : T.standing;
}

function routeParts(world: Sim, p: Person): string[] {
  const route = p.route;
  if (!route) return [];
  const points = route.pts.slice(0, routePointsShown).map((pt) => at(pt.x, pt.y)).join(' ');
  const parts = [`đích ${at(route.tx, route.ty)}`, `${route.pts.length} điểm ${points}${route.pts.length > routePointsShown ? ' →…' : ''}`];
  if (route.stuck) parts.push(`bậc kẹt ${route.stuck}`);
  if (route.alt) parts.push(`đổi đích ${at(route.alt.x, route.alt.y)}`);
  if (route.waitUntil != null && route.waitUntil > world.elapsed) parts.push(`đang chờ ${secs(route.waitUntil - world.elapsed)}`);
  if (route.at !== undefined) parts.push(`tính lại ${secs(world.elapsed - route.at)} trước`);
  return parts;
}

export function personLine(world: Sim, p: Person): string {
  const parts = [
    `#${p.id}${p.name ? ` ${p.name}` : ''}`,
    `${p.kind}${p.species ? `/${p.species}` : ''}/${p.state}${p.action ? `·${p.action}` : ''}`,
    at(p.x, p.y),
    `→ ${intent(world, p)}`,
    `đi: ${mover(world, p)}`,
    ...routeParts(world, p),
  ];
  const idle = p.idleT ?? 0;
  if (idle > idleShownSecs) parts.push(`${moverRunning(world, p) ? T.idleStuck : T.idleQuiet}${secs(idle)}`);
  if ((p.jitter ?? 0) > stuckLimits.turns) parts.push(`GIẬT (đảo hướng ~${r(p.jitter!)} lần / 2s)`);
  if (p.followId !== null) parts.push(`theo #${p.followId}`);
  if (p.vehicleId !== null) parts.push(`xe #${p.vehicleId}${p.mounted ? T.onBoard : ''}`);
  if (p.slotIndex >= 0) parts.push(`quầy ${p.slotIndex}`);
  if (waitingKinds.has(p.kind) && p.patienceMax > 0) parts.push(`kiên nhẫn ${r((100 * p.patience) / p.patienceMax)}%`);
  if (p.holding) parts.push(`cầm ${p.holding}`);
  return parts.join(' · ');
}
