import type { OneShots } from './OneShots';
import type { SoundWorld } from './soundWorld';
import type { StereoField } from './StereoField';

const DANCE_BEAT = 0.2;
const WALK_BEAT = 0.34;
const PATTERN = 8;

/** The lion dance's drum and cymbal, quicker once the lion dances at its spot. */
export class LionDrum {
  /** Seconds to the next beat. */
  drumT = 0;
  drumBeat = 0;

  update(dt: number, world: SoundWorld, field: StereoField, shots: OneShots, t: number): void {
    const ev = world.ev;
    if (!ev || ev.type !== 'lion' || !ev.lion) return;
    this.drumT -= dt;
    if (this.drumT > 0) return;
    this.drumT = ev.phase === 'dance' ? DANCE_BEAT : WALK_BEAT;
    const beat = this.drumBeat % PATTERN;
    this.drumBeat += 1;
    shots.drumBeat(t, field.panFor(ev.lion.x), field.distGain(ev.lion.x), beat);
  }
}
