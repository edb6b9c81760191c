// The five instruments of the tune, each played at one step's time t.

import { envelope, midiHz } from './envelope';
import { BEAT, type StepNotes } from './score';
import type { SoundBuffer, SoundContext, SoundGain } from './webAudio';

/** Where the instruments play into. */
export interface Band {
  ctx: SoundContext;
  master: SoundGain;
  noise: SoundBuffer;
  random: () => number;
}

const PAD = { peak: 0.035, attack: 0.6, detuneCents: 6, tail: 0.8 };
const PAD_BEATS = 4;
const BASS = { peak: 0.16, attack: 0.02, releaseBeats: 0.9, tail: 0.1 };
const PLUCK = { peak: 0.07, attack: 0.005, release: 0.7, stop: 0.8 };
const PLUCK_OVERTONE = { peak: 0.02, attack: 0.005, release: 0.25, stop: 0.3 };
const KICK = { from: 110, to: 45, glide: 0.12, peak: 0.18, attack: 0.005, release: 0.18, stop: 0.25 };
const SHAKER = { highPass: 6000, attack: 0.005, release: 0.07, length: 0.1, offsetWithin: 0.3 };

function voiceGain(band: Band): SoundGain {
  const gain = band.ctx.createGain();
  gain.connect(band.master);
  return gain;
}

function oscillator(band: Band, type: OscillatorType, hz: number, t: number, into: SoundGain, stop: number, detune = 0) {
  const osc = band.ctx.createOscillator();
  osc.type = type;
  osc.frequency.setValueAtTime(hz, t);
  osc.detune.setValueAtTime(detune, t);
  osc.connect(into);
  osc.start(t);
  osc.stop(stop);
  return osc;
}

function pad(band: Band, note: number, t: number): void {
  const length = PAD_BEATS * BEAT;
  const gain = voiceGain(band);
  envelope(gain.gain, t, PAD.peak, PAD.attack, length);
  for (const cents of [-PAD.detuneCents, PAD.detuneCents]) {
    oscillator(band, 'triangle', midiHz(note), t, gain, t + length + PAD.tail, cents);
  }
}

function bass(band: Band, note: number, t: number): void {
  const gain = voiceGain(band);
  envelope(gain.gain, t, BASS.peak, BASS.attack, BASS.releaseBeats * BEAT);
  oscillator(band, 'sine', midiHz(note), t, gain, t + BEAT + BASS.tail);
}

function pluck(band: Band, note: number, t: number): void {
  const hz = midiHz(note);
  const body = voiceGain(band);
  envelope(body.gain, t, PLUCK.peak, PLUCK.attack, PLUCK.release);
  oscillator(band, 'triangle', hz, t, body, t + PLUCK.stop);
  const overtone = voiceGain(band);
  envelope(overtone.gain, t, PLUCK_OVERTONE.peak, PLUCK_OVERTONE.attack, PLUCK_OVERTONE.release);
  oscillator(band, 'sine', 2 * hz, t, overtone, t + PLUCK_OVERTONE.stop);
}

function kick(band: Band, t: number): void {
  const gain = voiceGain(band);
  envelope(gain.gain, t, KICK.peak, KICK.attack, KICK.release);
  const osc = oscillator(band, 'sine', KICK.from, t, gain, t + KICK.stop);
  osc.frequency.exponentialRampToValueAtTime(KICK.to, t + KICK.glide);
}

function shaker(band: Band, level: number, t: number): void {
  const filter = band.ctx.createBiquadFilter();
  filter.type = 'highpass';
  filter.frequency.value = SHAKER.highPass;
  const gain = voiceGain(band);
  filter.connect(gain);
  envelope(gain.gain, t, level, SHAKER.attack, SHAKER.release);
  const source = band.ctx.createBufferSource();
  source.buffer = band.noise;
  source.connect(filter);
  source.start(t, band.random() * SHAKER.offsetWithin);
  source.stop(t + SHAKER.length);
}

/** Plays one step's notes at t. */
export function playStepNotes(band: Band, notes: StepNotes, t: number): void {
  for (const note of notes.pads) pad(band, note, t);
  if (notes.bass !== null) bass(band, notes.bass, t);
  if (notes.kick) kick(band, t);
  if (notes.shaker !== null) shaker(band, notes.shaker, t);
  if (notes.pluck !== null) pluck(band, notes.pluck, t);
}
