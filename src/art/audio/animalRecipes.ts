// The voices of the street's dogs, cats and rats, one function each, played
// at t into dest. As with the street sounds, a recipe's numbers are the
// sound; "g" is the distance factor.

import type { ShotKit } from './ShotKit';
import { levels } from './soundTuning';
import type { SoundNode } from './webAudio';

const smallBreeds: ReadonlySet<string> = new Set(['poodle', 'corgi']);
const bigBreeds: ReadonlySet<string> = new Set(['phuquoc', 'muc']);

interface BarkVoice {
  base: number;
  band: number;
  noiseBand: number;
}

function barkVoice(breed: string | null): BarkVoice {
  if (breed !== null && smallBreeds.has(breed)) return { base: 620, band: 1500, noiseBand: 2200 };
  if (breed !== null && bigBreeds.has(breed)) return { base: 300, band: 800, noiseBand: 1300 };
  return { base: 430, band: 1100, noiseBand: 1300 };
}

/** Seconds a bark of count woofs takes. */
export function barkLength(count: number): number {
  return 0.28 * count + 0.2;
}

export function bark(kit: ShotKit, t: number, dest: SoundNode, g: number, breed: string | null, count: number): void {
  const voice = barkVoice(breed);
  const spacing = kit.between(0.2, 0.28);
  for (let i = 0; i < count; i++) {
    const at = t + i * spacing;
    const f = voice.base * kit.between(0.92, 1.08);
    const band = kit.filter(dest, 'bandpass', voice.band, 2.2);
    const osc = kit.tone(band, 'sawtooth', 0.8 * f, at, [levels.bark * g, 0.006, 0.12], at + 0.18);
    osc.frequency.linearRampToValueAtTime(1.15 * f, at + 0.025);
    osc.frequency.exponentialRampToValueAtTime(0.55 * f, at + 0.13);
    const breath = kit.filter(kit.enveloped(dest, at, [0.5 * levels.bark * g, 0.004, 0.06]), 'bandpass', voice.noiseBand, 1.2);
    kit.noise(breath, at, 0.08);
  }
}

/** A hurt dog's three yelps, each fainter. */
export function yelp(kit: ShotKit, t: number, dest: SoundNode, g: number, breed: string | null): void {
  const base = breed !== null && smallBreeds.has(breed) ? 1300 : 1000;
  const band = kit.filter(dest, 'bandpass', 1800, 1.6);
  for (let i = 0; i < 3; i++) {
    const at = t + 0.24 * i;
    const osc = kit.tone(band, 'sawtooth', 1.1 * base, at, [levels.bark * g * (1 - 0.3 * i), 0.005, 0.17], at + 0.22);
    osc.frequency.exponentialRampToValueAtTime(1.45 * base, at + 0.04);
    osc.frequency.exponentialRampToValueAtTime(0.7 * base, at + 0.18);
  }
}

export function whine(kit: ShotKit, t: number, dest: SoundNode, g: number): void {
  const osc = kit.tone(dest, 'triangle', 820, t, [0.049 * g, 0.08, 0.55], t + 0.7);
  osc.frequency.exponentialRampToValueAtTime(1150, t + 0.25);
  osc.frequency.exponentialRampToValueAtTime(900, t + 0.6);
}

/** Seconds a meow lasts; drawn before it sounds, so the voice limit can count it. */
export function meowLength(kit: ShotKit, angry: boolean): number {
  return angry ? 0.75 : kit.between(0.42, 0.57);
}

export function meow(kit: ShotKit, t: number, dest: SoundNode, g: number, angry: boolean, length: number): void {
  const f = (angry ? 520 : 640) * kit.between(0.9, 1.15);
  const end = t + length;
  const band = kit.filter(dest, 'bandpass', 700, 3);
  band.frequency.setValueAtTime(700, t);
  band.frequency.exponentialRampToValueAtTime(angry ? 2000 : 1700, t + 0.4 * length);
  band.frequency.exponentialRampToValueAtTime(800, end);
  const osc = kit.tone(band, 'sawtooth', 0.85 * f, t, [levels.meow * g * (angry ? 1.3 : 1), 0.05, length]);
  osc.frequency.exponentialRampToValueAtTime((angry ? 1.35 : 1.2) * f, t + 0.35 * length);
  osc.frequency.exponentialRampToValueAtTime(0.75 * f, end);
  const vibrato = kit.ctx.createOscillator();
  vibrato.frequency.value = angry ? 11 : 6;
  vibrato.connect(kit.gain(osc.frequency, (angry ? 0.06 : 0.025) * f));
  vibrato.start(t);
  vibrato.stop(end + 0.1);
}

export function hiss(kit: ShotKit, t: number, dest: SoundNode, g: number): void {
  kit.noise(kit.filter(kit.enveloped(dest, t, [levels.hiss * g, 0.03, 0.45]), 'highpass', 2800, 0.7), t, 0.5);
}

export function squeak(kit: ShotKit, t: number, dest: SoundNode, g: number): void {
  for (const at of [t, t + 0.11]) {
    const osc = kit.tone(dest, 'sine', 2900, at, [levels.squeak * g, 0.004, 0.06], at + 0.09);
    osc.frequency.exponentialRampToValueAtTime(3600, at + 0.05);
  }
}
