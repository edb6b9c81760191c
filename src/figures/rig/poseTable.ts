// The joint angles of the rig's named poses and of the work pose's arm
// motions. Angles are radians, 0 hanging straight down, negative swinging
// forward; a drop is how far the body sinks (positive is down).

/** Every joint a pose sets for one frame. */
export interface Joints {
  front: number;
  back: number;
  frontHip: number;
  frontKnee: number;
  backHip: number;
  backKnee: number;
  drop: number;
  rotation: number;
  legs: boolean;
}

/** Arm motion and drop of one kind of preparation or service step. */
export interface WorkArms {
  front: number;
  back: number;
  drop: number;
}

const { sin, cos, abs, max } = Math;

type WorkRow = (t: number) => WorkArms;

const arms = (front: number, back: number, drop = 0): WorkArms => ({ front, back, drop });

const workRows: Record<string, WorkRow> = {
  take: (t) => arms(-0.7 - 0.5 * max(0, sin(5 * t)), -0.3, 1.5 * sin(5 * t)),
  scoop: (t) => arms(-1.3 + 0.45 * sin(7 * t), -0.9, -2 * abs(sin(7 * t))),
  pour: (t) => arms(-1.55 + 0.12 * sin(2.5 * t), -1),
  sprinkle: (t) => arms(-1.35 + 0.12 * sin(24 * t), -0.5),
  place: (t) => arms(-1.1 - 0.35 * abs(sin(5 * t)), -0.6),
  drizzle: (t) => arms(-1.4 + 0.22 * sin(9 * t), -0.4),
  wrap: (t) => arms(-1.2 + 0.3 * sin(9 * t), -1.2 - 0.3 * sin(9 * t)),
  stir: (t) => arms(-1.2 + 0.3 * sin(8 * t), -0.5, cos(8 * t)),
  hand: () => arms(-1.6, -0.2, -1),
  offer: (t) => arms(-1.55 + 0.1 * sin(4 * t), -0.3),
  tear: (t) => arms(-1.3 + 0.25 * sin(16 * t), -1.25),
  cash: (t) => arms(-1.45, -0.9 + 0.2 * sin(6 * t)),
  cut: (t) => arms(-2.05 + 0.08 * sin(14 * t), -1.7 + 0.2 * sin(3 * t), 0.8 * sin(3 * t)),
  wash: (t) => arms(-1.75 + 0.22 * sin(11 * t), -1.75 - 0.22 * sin(11 * t), 0.8 * sin(5 * t)),
  fix: (t) => arms(-0.35 + 0.25 * sin(9 * t), -0.2, 3 + 2 * abs(sin(4.5 * t))),
  measure: (t) => arms(-1.45 + 0.45 * sin(2.2 * t), -1.45 - 0.45 * sin(2.2 * t), 1.5 * sin(2.2 * t)),
  check: (t) => arms(-1.9 + 0.1 * sin(1.6 * t), -2.3 + 0.15 * sin(3 * t)),
};

const anyOtherWork = arms(-0.9, -0.6);

/** The arms and drop of the `work` pose for a step kind; an unknown kind holds both arms forward. */
export function workPose(action: string | undefined, t: number): WorkArms {
  const row = action !== undefined && Object.hasOwn(workRows, action) ? workRows[action] : undefined;
  return row ? row(t) : anyOtherWork;
}

/** The walk formulas of the legs, used by walking and by stepping in place. */
export function walkLegs(phase: number, gait: number) {
  const s = sin(phase);
  const c = cos(phase);
  return {
    frontHip: -0.55 * gait * s,
    frontKnee: 0.85 * gait * max(0, c),
    backHip: 0.55 * gait * s,
    backKnee: 0.85 * gait * max(0, -c),
  };
}

/** The arm swing of walking. */
export function walkArms(phase: number, gait: number) {
  return { front: 0.6 * gait * sin(phase), back: -0.6 * gait * sin(phase) };
}

/** The bob of walking. */
export function walkDrop(phase: number, gait: number): number {
  return -3 * gait * abs(cos(phase));
}

type PoseRow = (t: number, phase: number, gait: number, action: string | undefined) => Partial<Joints>;

const idleBob = (t: number) => 1.2 * sin(2.2 * t);

const poseRows: Record<string, PoseRow> = {
  stand: (t) => ({ drop: idleBob(t) }),
  walk: (_t, f, g) => ({ ...walkArms(f, g), ...walkLegs(f, g), drop: walkDrop(f, g) }),
  jog: (_t, f) => ({
    front: -0.6 + 0.6 * sin(f),
    back: -0.6 - 0.6 * sin(f),
    frontHip: -0.75 * sin(f),
    frontKnee: 1.4 * max(0, cos(f)),
    backHip: 0.75 * sin(f),
    backKnee: 1.4 * max(0, -cos(f)),
    drop: -9 * abs(cos(f)),
  }),
  point: (t) => ({ front: -1.9 + 0.08 * sin(3 * t), back: 0.1, drop: idleBob(t) }),
  wave: (t) => ({ front: -2.45 + 0.3 * sin(10 * t), back: 0.1, drop: 1.5 * sin(5 * t) }),
  fan: (t) => ({ front: -2.1 + 0.32 * sin(15 * t), back: 0.1, drop: sin(2 * t) }),
  talk: (t) => ({
    front: -0.75 + 0.35 * sin(5.5 * t) + 0.15 * sin(2.1 * t),
    back: 0.05 + 0.08 * sin(3.3 * t),
    drop: 1.5 * sin(5.5 * t),
  }),
  phone: (t) => ({ front: -2.95, back: 0.25, drop: sin(3 * t) }),
  receive: () => ({ front: -1.5, back: -1.4, drop: 0 }),
  wait: (t) => ({ front: 0.15, back: -0.1, drop: idleBob(t) }),
  work: (t, _f, _g, action) => workPose(action, t),
  cower: (t) => ({ front: -0.35, back: -0.3, drop: 3 + 0.6 * sin(1.7 * t) }),
  hurt: (t) => ({
    front: -2.7 + 0.1 * sin(9 * t),
    back: -2.6,
    frontHip: -0.25,
    frontKnee: 0.35,
    backHip: -0.25,
    backKnee: 0.35,
    drop: 5 + 1.5 * sin(9 * t),
  }),
  kick: () => ({ front: 0.9, back: -1.1, frontHip: -1.25, frontKnee: 0.25, backHip: 0.18, backKnee: 0.1, drop: -4 }),
  brawl: (t) => ({
    front: -1.55 + 0.2 * sin(7 * t),
    back: -1.25 + 0.2 * sin(7 * t + 1.5),
    frontHip: -0.25,
    frontKnee: 0.3,
    backHip: 0.25,
    backKnee: 0.3,
    drop: 2 - 4 * abs(sin(7 * t)),
  }),
  sit: (t) => ({ front: -0.7, back: -0.6, frontHip: -1.5, frontKnee: 1.5, backHip: -1.5, backKnee: 1.5, drop: 7 + 0.6 * sin(2.2 * t) }),
  groundSit: (t) => ({
    front: -1.05 + 0.12 * sin(4 * t),
    back: 0.75,
    frontHip: -1.5,
    frontKnee: 0.12,
    backHip: -1.5,
    backKnee: 0.12,
    drop: 54 + sin(4 * t),
  }),
  kneel: (t) => ({
    front: -0.75 + 0.08 * sin(3 * t),
    back: -0.55,
    frontHip: 0.05,
    frontKnee: 1.62,
    backHip: 0.05,
    backKnee: 1.62,
    drop: 30,
    rotation: 0.05 * sin(3 * t),
  }),
  lie: (t) => ({
    front: -2.2 + 0.4 * sin(3.1 * t),
    back: -0.4,
    frontHip: -0.35 + 0.25 * sin(2.3 * t),
    frontKnee: 0.6 + 0.3 * sin(2.3 * t),
    backHip: -0.1,
    backKnee: 0.2,
    drop: -6,
    rotation: -1.47,
  }),
  ride: (t) => ({ front: -1.15, back: -1.15, frontHip: -1.35, frontKnee: 1.3, backHip: -1.35, backKnee: 1.3, drop: 0.8 * sin(9 * t) }),
  pedal: (_t, f) => ({
    front: -1.1,
    back: -1.1,
    frontHip: -1.05 + 0.35 * sin(f),
    frontKnee: 1.2 - 0.35 * sin(f),
    backHip: -1.05 - 0.35 * sin(f),
    backKnee: 1.2 + 0.35 * sin(f),
    drop: 0,
  }),
  drive: () => ({ front: -1.25, back: -1.25, drop: 0, legs: false }),
};

/** The names of every pose of the table. */
export const poseNames: readonly string[] = Object.keys(poseRows);

const unset: Joints = {
  front: -0.08,
  back: 0.08,
  frontHip: 0,
  frontKnee: 0,
  backHip: 0,
  backKnee: 0,
  drop: 0,
  rotation: 0,
  legs: true,
};

/** A pose's name as the table knows it: any other name is `stand`. */
export function knownPose(name: string): string {
  return Object.hasOwn(poseRows, name) ? name : 'stand';
}

/** The joints of a pose at time t, walk phase and gait; any other name poses as `stand`. */
export function poseJoints(name: string, t: number, phase: number, gait: number, action?: string): Joints {
  return { ...unset, ...poseRows[knownPose(name)](t, phase, gait, action) };
}
