import type { ArtBaker } from '../../art';
import type { Broom } from '../../world';
import type { Rig } from '../rig/Rig';

const STAFF_SCALE = 0.72;

/** Sweeping from the world's broom record: strokes, dumping into the bin, or the broom carried. */
export function broomPose(rig: Rig, art: ArtBaker, broom: Broom, x: number, y: number, dir: number, walking: boolean, time: number, seed: number): void {
  const brush = art.carryItem('broom');
  if (broom.phase === 'sweep') {
    rig.pose('stand', time);
    const w = Math.sin(7 * broom.t + seed);
    rig.reach(x + dir * (58 + 22 * w) * STAFF_SCALE, y - 14, 'front', Math.min(1, 4 * broom.t), true);
    rig.hold(brush, 1.2);
    rig.holdBack(null);
  } else if (broom.phase === 'dump') {
    rig.pose('stand', time);
    rig.reach(x + 46 * dir, y - 105, 'front', Math.min(1, 3 * broom.t));
    rig.hold(broom.carry > 0 ? art.litter(2) : null, 1.1);
    rig.holdBack(brush, 1.1);
  } else {
    rig.pose(walking ? 'walk' : 'stand', time);
    if (broom.phase === 'toBin') {
      rig.hold(art.litter(2), 1.1);
      rig.holdBack(brush, 1.1);
    } else {
      rig.hold(brush, 1.2);
      rig.holdBack(null);
    }
  }
}
