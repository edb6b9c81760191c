// Where the screen is, in world pixels, and what that makes of a sound at x:
// its place in the stereo field and how loud it still is.

import { clampUnit } from './clampUnit';

const MIN_HALF = 300;
const PAN_REACH = 200;
const HEARING_REACH = 600;
const MAX_PAN = 0.85;
const FALL_OFF = 1.6;

export class StereoField {
  center = 540;
  half = 540;

  /** Follows the visible range the scene wrote. */
  setView(left: number, right: number): void {
    this.center = (left + right) / 2;
    this.half = Math.max(MIN_HALF, (right - left) / 2);
  }

  /** −0.85 far left … 0.85 far right, reached 200 px past the screen's edge. */
  panFor(x: number): number {
    const side = (x - this.center) / (this.half + PAN_REACH);
    return Math.min(1, Math.max(-1, side)) * MAX_PAN;
  }

  /** 1 at the centre, 0 from 600 px past the screen's edge on. */
  distGain(x: number): number {
    return clampUnit(1 - Math.abs(x - this.center) / (this.half + HEARING_REACH)) ** FALL_OFF;
  }
}

/** Index of the fixed position nearest to pan (the first of two equally near). */
export function nearestPan(positions: readonly number[], pan: number): number {
  let best = 0;
  for (let i = 1; i < positions.length; i++) {
    if (Math.abs(positions[i] - pan) < Math.abs(positions[best] - pan)) best = i;
  }
  return best;
}
