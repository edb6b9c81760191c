// One function per street sound, each played at t into dest. The numbers in
// a recipe are the sound itself (pitches, envelopes, spacings), so they stay
// beside each other where the ear tunes them. "g" is the distance factor.

import { midiHz, SILENT } from './envelope';
import type { ShotKit } from './ShotKit';
import { levels } from './soundTuning';
import type { SoundNode } from './webAudio';

export function coin(kit: ShotKit, t: number, dest: SoundNode, g: number, lucky: boolean): void {
  const f = kit.between(2350, 2650);
  const level = levels.coin * g * (lucky ? 1.4 : 1);
  kit.tone(dest, 'sine', f, t, [level, 0.002, 0.22]);
  kit.tone(dest, 'sine', 1.49 * f, t, [0.6 * level, 0.002, 0.16]);
  kit.tone(dest, 'sine', 1.12 * f, t + 0.06, [0.7 * level, 0.002, 0.25]);
  if (lucky) kit.tone(dest, 'sine', 1.33 * f, t + 0.12, [0.6 * level, 0.002, 0.3]);
}

/** Paper torn off a ticket book: ragged noise in six jumps. */
export function tear(kit: ShotKit, t: number, dest: SoundNode, g: number): void {
  const length = kit.between(0.1, 0.15);
  const gain = kit.gain(dest, 0);
  const band = kit.filter(gain, 'bandpass', kit.between(2600, 3800), 1.4);
  const jumps = 6;
  for (let i = 0; i < jumps; i++) {
    gain.gain.setValueAtTime(levels.tear * g * kit.between(0.35, 1), t + (i * length) / jumps);
  }
  gain.gain.exponentialRampToValueAtTime(SILENT, t + length);
  kit.noise(band, t, length);
}

export function chime(kit: ShotKit, t: number, dest: SoundNode, notes: readonly number[], spacing: number): void {
  notes.forEach((note, i) => {
    const at = t + i * spacing;
    kit.tone(dest, 'triangle', midiHz(note), at, [levels.chime, 0.004, 0.7]);
    kit.tone(dest, 'sine', 2 * midiHz(note), at, [0.25 * levels.chime, 0.004, 0.35]);
  });
}

const DRAW_TICKS = 14;
const WIN_NOTES = [72, 76, 79, 84, 88];
const LOSE_NOTES = [72, 67];

/** The drum of balls spinning faster and faster, then a rising chime for a win or a falling one. */
export function lotteryDraw(kit: ShotKit, t: number, dest: SoundNode, win: boolean): void {
  let at = t;
  for (let i = 0; i < DRAW_TICKS; i++) {
    const band = kit.filter(kit.enveloped(dest, at, [0.049, 0.002, 0.03]), 'bandpass', 3200 + 400 * (i % 3), 6);
    kit.noise(band, at, 0.03);
    if (i < DRAW_TICKS - 1) at += 0.11 - 0.005 * i;
  }
  chime(kit, at + 0.05, dest, win ? WIN_NOTES : LOSE_NOTES, 0.1);
}

export function bell(kit: ShotKit, t: number, dest: SoundNode, g: number, hz: number, strikes: number): void {
  for (let k = 0; k < strikes; k++) {
    const at = t + 0.22 * k;
    const f = k % 2 === 0 ? hz : 0.84 * hz;
    kit.tone(dest, 'sine', f, at, [0.07 * g, 0.003, 0.55]);
    kit.tone(dest, 'sine', 2.76 * f, at, [0.014 * g, 0.003, 0.2]);
  }
}

/** A bus pulling in: the air brakes' hiss, then the door bell. */
export function busStop(kit: ShotKit, t: number, dest: SoundNode, g: number): void {
  const high = kit.filter(kit.enveloped(dest, t, [levels.bus * g, 0.02, 0.75]), 'highpass', 4200, 0.7);
  high.frequency.setValueAtTime(4200, t);
  high.frequency.exponentialRampToValueAtTime(1800, t + 0.8);
  kit.noise(high, t, 0.8);
  bell(kit, t + 0.5, dest, 0.8 * g, 988, 2);
}

export function horn(kit: ShotKit, t: number, dest: SoundNode, g: number): void {
  const pitch = kit.between(0.9, 1.15);
  const band = kit.filter(dest, 'bandpass', 900, 1.2);
  for (const at of [t, t + 0.2]) {
    kit.tone(band, 'square', 410 * pitch, at, [levels.horn * g, 0.008, 0.12]);
    kit.tone(band, 'square', 515 * pitch, at, [0.8 * levels.horn * g, 0.008, 0.12]);
  }
}

export function drip(kit: ShotKit, t: number, dest: SoundNode, wet: number): void {
  const f = kit.between(700, 1600);
  const osc = kit.tone(dest, 'sine', f, t, [levels.drip * kit.between(0.4, 1) * wet, 0.002, 0.06], t + 0.1);
  osc.frequency.exponentialRampToValueAtTime(2.2 * f, t + 0.05);
}

/** Seconds a thunder rolls; drawn before it sounds, so the voice limit can count it. */
export function thunderLength(kit: ShotKit): number {
  return kit.between(3, 5.5);
}

const RUMBLES = 4;

export function thunder(kit: ShotKit, t: number, dest: SoundNode, rain: number, length: number): void {
  const a = levels.thunder * rain * kit.between(0.6, 1);
  const gain = kit.gain(dest, SILENT);
  gain.gain.setValueAtTime(SILENT, t);
  let at = t;
  for (let i = 0; i < RUMBLES; i++) {
    at += kit.between(0.15, 0.6);
    const peak = a * (1 - 0.2 * i);
    gain.gain.exponentialRampToValueAtTime(peak, at);
    gain.gain.exponentialRampToValueAtTime(0.35 * peak, at + 0.3);
  }
  gain.gain.exponentialRampToValueAtTime(SILENT, t + length);
  const low = kit.filter(gain, 'lowpass', 420, 0.7);
  low.frequency.setValueAtTime(420, t);
  low.frequency.exponentialRampToValueAtTime(140, t + length);
  kit.noise(low, t, length, kit.graph.brown, 0.6);
  const boom = kit.tone(dest, 'sine', 48, t, [0.6 * a, 0.4, 0.7 * length]);
  boom.frequency.exponentialRampToValueAtTime(32, t + 0.7 * length);
}

/** How many chirps a song has; drawn before it sounds, so the voice limit can count it. */
export function birdChirps(kit: ShotKit): number {
  return 2 + Math.floor(4 * kit.random());
}

export function bird(kit: ShotKit, t: number, dest: SoundNode, level: number, chirps: number): void {
  const f = kit.between(3200, 4800);
  const spacing = kit.between(0.09, 0.14);
  for (let i = 0; i < chirps; i++) {
    const at = t + i * spacing;
    const osc = kit.tone(dest, 'sine', f, at, [levels.bird * level, 0.006, 0.06]);
    osc.frequency.exponentialRampToValueAtTime(f * kit.between(1.25, 1.55), at + 0.03);
    osc.frequency.exponentialRampToValueAtTime(0.9 * f, at + 0.06);
  }
}

export function cricket(kit: ShotKit, t: number, dest: SoundNode, level: number): void {
  const f = kit.between(4300, 4800);
  for (let i = 0; i < 4; i++) kit.tone(dest, 'sine', f, t + 0.045 * i, [levels.cricket * level, 0.004, 0.025]);
}

const SHUTTER_LENGTH = 0.9;

/** A shop's roller shutter, rattling up or down its rails; going down it lands with a thud. */
export function shutter(kit: ShotKit, t: number, dest: SoundNode, g: number, up: boolean): void {
  const end = t + SHUTTER_LENGTH;
  const env = kit.gain(dest, SILENT);
  env.gain.setValueAtTime(SILENT, t);
  env.gain.exponentialRampToValueAtTime(levels.shutter * g, t + 0.08);
  env.gain.setValueAtTime(levels.shutter * g, end - 0.12);
  env.gain.exponentialRampToValueAtTime(SILENT, end);

  const rattle = kit.gain(env, 0.5);
  const rattler = kit.ctx.createOscillator();
  rattler.type = 'square';
  rattler.frequency.setValueAtTime(up ? 16 : 22, t);
  rattler.frequency.linearRampToValueAtTime(up ? 24 : 14, end);
  rattler.connect(kit.gain(rattle.gain, 0.5));
  rattler.start(t);
  rattler.stop(end + 0.05);

  const band = kit.filter(rattle, 'bandpass', up ? 1000 : 1500, 2.5);
  band.frequency.setValueAtTime(up ? 1000 : 1500, t);
  band.frequency.linearRampToValueAtTime(up ? 1600 : 1000, end);
  kit.noise(band, t, SHUTTER_LENGTH);

  if (!up) {
    const at = t + 0.85;
    kit.noise(kit.filter(kit.enveloped(dest, at, [0.08 * g, 0.003, 0.12]), 'bandpass', 600, 3), at, 0.12);
  }
}

/** The night noodle seller's bamboo knocker: tock, tock-tock. */
export function knock(kit: ShotKit, t: number, dest: SoundNode, g: number): void {
  const band = kit.filter(dest, 'bandpass', 1900, 6);
  [0, 0.16, 0.26].forEach((offset, i) => {
    const at = t + offset;
    kit.tone(band, 'sine', i === 1 ? 1500 : 1300, at, [levels.knock * g, 0.002, 0.07]);
    kit.noise(kit.enveloped(band, at, [0.6 * levels.knock * g, 0.001, 0.025]), at, 0.03);
  });
}

/** One beat of the lion dance: the drum, except on beats 3 and 7, and a cymbal on odd beats. */
export function drumBeat(kit: ShotKit, t: number, dest: SoundNode, g: number, beat: number): void {
  if (beat !== 3 && beat !== 7) {
    const osc = kit.tone(dest, 'sine', 140, t, [0.22 * g * (beat === 0 ? 1.3 : 1), 0.004, 0.22]);
    osc.frequency.exponentialRampToValueAtTime(55, t + 0.18);
  }
  if (beat % 2 === 1) {
    kit.noise(kit.filter(kit.enveloped(dest, t, [0.07 * g, 0.002, 0.3]), 'highpass', 4200, 0.8), t, 0.35);
  }
}
