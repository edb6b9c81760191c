import type { Rig } from '../rig/Rig';

const TIP = 0.35;
const LYING = 1.5;
const UP = 2.1;

/** The trip: tipping forward, lying sprawled, sitting up, then a sheepish laugh scratching the head. */
export function playStumble(rig: Rig, t: number, dir: number, time: number): void {
  const s = Math.abs(rig.scale.y);
  rig.hold(null);
  if (t < TIP) {
    rig.pose('wave', time * 3);
    rig.rotation = (dir * 0.8 * t) / TIP;
    rig.setMood('surprised');
  } else if (t < LYING) {
    rig.pose('stand', time);
    rig.sprawl(time);
    rig.rotation = dir * 1.38;
    rig.setMood('sad');
  } else if (t < UP) {
    const k = (t - LYING) / (UP - LYING);
    rig.pose('sit', time);
    rig.rotation = dir * 1.5 * (1 - k) * (1 - k);
    rig.setMood('sad');
  } else {
    rig.rotation = 0;
    rig.pose('stand', time);
    rig.reach(rig.x + 6 * dir * s, rig.y - 205 * s + 6 * Math.sin(22 * time));
    rig.setMood('laugh', Math.sin(19 * time) > 0);
  }
}
