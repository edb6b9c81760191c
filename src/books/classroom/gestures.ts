// The arms of a seated student by gesture, as angles (radians) at a time t.

export type Gesture = 'rest' | 'write' | 'hand' | 'chin' | 'phone' | 'fan' | 'scratch' | 'clap' | 'wave' | 'calc' | 'yawn' | 'pass';

const { sin } = Math;

const arms: Readonly<Record<Gesture, (t: number) => readonly [number, number]>> = {
  rest: (t) => [-0.7 + 0.03 * sin(1.3 * t), -0.6],
  write: (t) => [-1 + 0.06 * sin(9 * t), -0.8],
  hand: (t) => [-2.85 + 0.06 * sin(3 * t), -0.6],
  chin: () => [-2.25, -0.9],
  phone: (t) => [-1.55 + 0.03 * sin(2 * t), -1.3],
  fan: (t) => [-1.9 + 0.35 * sin(10 * t), -0.6],
  scratch: (t) => [-2.6 + 0.12 * sin(12 * t), -0.6],
  clap: (t) => [-1.25 + 0.22 * sin(18 * t), -1.25 - 0.22 * sin(18 * t)],
  wave: (t) => [-2.5 + 0.3 * sin(8 * t), -0.6],
  calc: (t) => [-1.1 + 0.05 * sin(16 * t), -1.05],
  yawn: (t) => [-2.95 + 0.05 * sin(2 * t), -2.9 + 0.05 * sin(2 * t)],
  pass: (t) => [-1.55 + 0.08 * sin(3 * t), -0.5],
};

/** Front and back arm angles of a gesture at time t. */
export function gestureArms(gesture: Gesture, t: number): readonly [number, number] {
  return arms[gesture](t);
}

/** Arms at rest, and those of anyone not seated. */
export const REST_ARMS = [-0.7, -0.6] as const;
/** How quickly arms follow their gesture, per second. */
export const ARM_EASE = 7;
