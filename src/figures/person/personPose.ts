// The pose rules of a person on foot and the overrides that follow them, in
// the order they apply: the first matching rule gives the pose, then each
// override may replace it.

import type { Person, Sim } from '../../world';

const { sin } = Math;

/** Moved more than this (px) in a frame: walking. */
const WALK_MOVE = 0.2;
const SWEEP_MOVE = 0.1;

/** What the pose rules look at besides the record. */
export interface PoseFacts {
  person: Person;
  /** Pixels moved since the last frame. */
  moved: number;
  t: number;
  /** The pose of the rider place while riding, else null. */
  ridePose: string | null;
  sim: Sim;
}

/** The first matching rule for a person on foot. */
export function footPose({ person: p, moved, t }: PoseFacts): string {
  const state: string = p.state;
  const action: string | null = p.action;
  if (moved > WALK_MOVE && !p.mounted && !p.seated && p.kind !== 'animal') return p.gait === 'jog' ? 'jog' : 'walk';
  if (state === 'directing') return sin(2 * t + p.id) > 0 ? 'wave' : 'point';
  if (state === 'demanding') return p.stopX === 0 ? 'point' : 'wait';
  if (action === 'phone') return 'phone';
  if (action === 'fan') return 'fan';
  if (action === 'carry') return 'receive';
  if (action === 'stretch' || action === 'exercise') return 'wave';
  if (action === 'chat') return sin(1.5 * t + p.id) > 0.3 ? 'point' : 'wait';
  if (state === 'waving') return 'wave';
  if (state === 'ordered' || state === 'served' || state === 'buying') return 'wait';
  return 'stand';
}

/** The overrides that follow the first rule, in order. */
export function overridePose(facts: PoseFacts, pose: string): string {
  const { person: p, moved, t, ridePose, sim } = facts;
  const state: string = p.state;
  let out = pose;
  if (ridePose === 'drive') return ridePose;
  if (state === 'atm') out = 'work';
  if (state === 'guarding') out = sin(1.3 * t + p.id) > 0.2 ? 'wave' : 'point';
  if (state === 'climbing') out = 'walk';
  if (state === 'repairing') out = 'work';
  if (p.vendor && p.action === 'rest') out = p.vendor === 'ganh' ? 'sit' : 'fan';
  const visit = sim.angelVisit;
  if (visit && visit.personId === p.id && visit.phase !== 'coming' && visit.phase !== 'leaving' && out !== 'walk' && out !== 'jog') {
    out = visit.phase === 'talk' && visit.t < 1.4 ? 'wave' : p.say ? 'talk' : 'stand';
  }
  if (p.say && (out === 'stand' || out === 'wait') && !p.mounted && !p.seated && p.kind !== 'animal') out = 'talk';
  if (state === 'sweeping') out = p.qty === 1 || p.qty === 3 ? 'work' : moved > SWEEP_MOVE ? 'walk' : 'stand';
  if (p.scene?.pose) out = p.scene.pose;
  return out;
}

/** The late overrides, after the stool: raid members, fuming customers, angry leavers. */
export function latePose(p: Person, t: number, pose: string): string {
  const state: string = p.state;
  if (p.raid && p.action === 'photo') return 'phone';
  if (p.raid && p.action === 'point') return sin(3 * t + p.id) > 0 ? 'point' : 'talk';
  if (p.fume && (state === 'ordered' || state === 'waving')) {
    if (p.fume === 2) return sin(5 * t + p.id) > 0 ? 'point' : 'talk';
    return sin(2 * t + p.id) > 0.3 ? 'wait' : 'talk';
  }
  if (p.angry && state === 'leaving' && sin(3 * t + p.id) > 0.6) return 'point';
  return pose;
}

/** The work motion of the pose: sweeping wraps, an ATM is worked, a repair tears. */
export function poseAction(p: Person, pose: string, step: string | undefined): string | undefined {
  const state: string = p.state;
  if (state === 'sweeping' && p.qty === 1) return 'wrap';
  if (state === 'atm') return p.wait > 1.2 ? 'tear' : 'take';
  if (state === 'repairing') return 'tear';
  return pose === 'work' ? step : undefined;
}
