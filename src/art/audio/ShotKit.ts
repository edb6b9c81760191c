// The building blocks of one-shot sounds on the street sounds' graph: tones
// and noise bursts through envelopes, filters, and the fixed stereo outputs.

import { envelope } from './envelope';
import { filterNode, gainNode, type SoundGraph } from './SoundGraph';
import { panPositions } from './soundTuning';
import { nearestPan } from './StereoField';
import type { SoundBuffer, SoundBufferSource, SoundContext, SoundFilter, SoundGain, SoundNode, SoundOscillator, SoundParam } from './webAudio';

/** An envelope: peak gain, attack and release in seconds. */
export type Env = readonly [peak: number, attack: number, release: number];

/** Sources sound this much past their envelope, so the release is never cut. */
const TAIL = 0.05;

export class ShotKit {
  constructor(
    readonly graph: SoundGraph,
    readonly random: () => number,
  ) {}

  get ctx(): SoundContext {
    return this.graph.ctx;
  }

  /** Uniform in [lo, hi). */
  between(lo: number, hi: number): number {
    return lo + (hi - lo) * this.random();
  }

  /** The fixed stereo output nearest to pan. */
  out(pan: number): SoundNode {
    return this.graph.pans[nearestPan(panPositions, pan)].node;
  }

  /** A gain into dest shaped by the envelope from t. */
  enveloped(dest: SoundNode, t: number, [peak, attack, release]: Env): SoundGain {
    const gain = this.gain(dest, 1);
    envelope(gain.gain, t, peak, attack, release);
    return gain;
  }

  gain(dest: SoundNode | SoundParam, level: number): SoundGain {
    const gain = gainNode(this.ctx, level);
    gain.connect(dest);
    return gain;
  }

  filter(dest: SoundNode, type: BiquadFilterType, hz: number, q?: number): SoundFilter {
    const filter = filterNode(this.ctx, type, hz, q);
    filter.connect(dest);
    return filter;
  }

  /** An oscillator at hz from t through the envelope; stopped just after it ends unless told otherwise. */
  tone(dest: SoundNode, type: OscillatorType, hz: number, t: number, env: Env, stopAt = t + env[1] + env[2] + TAIL): SoundOscillator {
    const osc = this.ctx.createOscillator();
    osc.type = type;
    osc.frequency.setValueAtTime(hz, t);
    osc.connect(this.enveloped(dest, t, env));
    osc.start(t);
    osc.stop(stopAt);
    return osc;
  }

  /** length seconds of noise from a random place in the buffer, into dest. */
  noise(dest: SoundNode, t: number, length: number, buffer: SoundBuffer = this.graph.white, rate = 1): SoundBufferSource {
    const source = this.ctx.createBufferSource();
    source.buffer = buffer;
    // Looping, so a burst that starts late in the buffer never runs out.
    source.loop = true;
    source.playbackRate.value = rate;
    source.connect(dest);
    source.start(t, this.random() * buffer.duration);
    source.stop(t + length + TAIL);
    return source;
  }
}
