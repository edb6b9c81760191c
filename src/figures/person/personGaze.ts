import type { Person, Sim, Vehicle } from '../../world';
import type { HandoffSpec } from '../ceremony/handoffs';
import { HERO_KEY, personKey, workerKey } from '../ceremony/handAnchors';
import type { Rig } from '../rig/Rig';
import { glanceAt, glanceNoise, idleGaze } from './glance';
import { lookAtActor, nearestMovingVehicle } from './lookAtActor';

const BALL_HIGH = 25;
const BALL_NEAR = 380;
const BRAWL_NEAR = 520;
const SIREN_NEAR = 420;
const CHAT_DX = 130;
const CHAT_DY = 40;
const SHOUT_NEAR_WALKING = 320;
const SHOUT_NEAR = 700;
const TRAFFIC_NEAR = 420;
const brawlWatched = new Set(['argue', 'fight', 'police']);

function lookAtHero(rig: Rig, sim: Sim): void {
  if (!lookAtActor(rig, HERO_KEY)) rig.lookAt(sim.hero.x, sim.hero.y - 150);
}

/** Something on the street that draws every eye: a ball in the air, a brawl, a siren. */
function spectacle(person: Person, sim: Sim): { x: number; y: number } | null {
  const ball = sim.football?.ball;
  if (ball && ball.held === null && ball.z > BALL_HIGH && Math.abs(ball.x - person.x) < BALL_NEAR) return { x: ball.x, y: ball.y - ball.z };
  const brawl = sim.brawl;
  if (brawl && brawlWatched.has(brawl.phase) && Math.abs(brawl.x - person.x) < BRAWL_NEAR && person.cast !== 'brawl') {
    return { x: brawl.x, y: brawl.y - 110 };
  }
  const siren = sim.vehicles.find(
    (v) => v.siren === true && v.state === 'moving' && v.id !== person.vehicleId && Math.abs(v.x - person.x) < SIREN_NEAR,
  );
  return siren ? { x: siren.x, y: siren.y - 80 } : null;
}

/** Where a person looks this frame, first rule that applies. */
export function personGaze(rig: Rig, person: Person, vehicle: Vehicle | undefined, sim: Sim, t: number, handoff: HandoffSpec | null, pose: string): void {
  const p = person;
  const state: string = p.state;
  if (handoff && lookAtActor(rig, handoff.partner)) return;
  const task = sim.hero.task;
  if (task && (task.kind === 'sell' || task.kind === 'receive') && task.personId === p.id) return lookAtHero(rig, sim);
  const server = sim.workers.find((w) => w.servingId === p.id);
  if (server && lookAtActor(rig, workerKey(server.id))) return;
  const sight = spectacle(p, sim);
  if (sight) return rig.lookAt(sight.x, sight.y);
  if (p.action === 'chat') {
    if (state === 'chatting') return lookAtHero(rig, sim);
    const mate = sim.people.find((o) => o !== p && o.action === 'chat' && Math.abs(o.x - p.x) < CHAT_DX && Math.abs(o.y - p.y) < CHAT_DY);
    if (mate) {
      if (!lookAtActor(rig, personKey(mate.id))) rig.lookAt(mate.x, mate.y - 150);
      return;
    }
  }
  if (state === 'waving' || state === 'buying') return lookAtHero(rig, sim);
  if (state === 'climbing' || state === 'repairing') return rig.look(0.3, -80);
  const walking = pose === 'walk' || pose === 'jog';
  const hero = sim.hero;
  const movingRide = p.mounted && vehicle?.state === 'moving';
  if (hero.say && hero.sayKey === 'hero.shout' && !movingRide && glanceNoise(Math.floor(t / 4), p.id) < 0.75) {
    if (Math.abs(hero.x - p.x) < (walking ? SHOUT_NEAR_WALKING : SHOUT_NEAR)) return lookAtHero(rig, sim);
  }
  if (p.mounted) {
    if (movingRide) return rig.look(1, 8);
    const g = glanceAt(t, p.id, 4, 1.6);
    if (g < 0) return rig.look(1, 0);
    return g < 0.5 ? rig.look(-200, -10) : rig.look(0.7, -60);
  }
  if (walking) {
    const g = glanceAt(t, p.id, 6 + (p.id % 4), 1.3);
    const near = g >= 0 && g < 0.55 ? nearestMovingVehicle(sim, p.x, TRAFFIC_NEAR) : null;
    if (near) return rig.lookAt(near.x, near.y - 70);
    return g >= 0.55 ? rig.look(0.5, -70) : rig.look(1, 10);
  }
  idleGaze(rig, t, p.id);
}
