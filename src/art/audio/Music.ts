// The background tune, synthesised live. Its on/off switch is the game's
// master sound switch: the street sounds share its context and fall silent
// when it is off.

import { readStored, writeStored, type AudioHost } from './AudioHost';
import { clampUnit } from './clampUnit';
import { playStepNotes, type Band } from './musicVoices';
import { quietly } from './quietly';
import { LOOP_STEPS, makeMelody, STEP, stepNotes } from './score';
import { MUSIC_KEY } from './storageKeys';
import type { SoundContext } from './webAudio';

const MASTER_LEVEL = 0.45;
const MASTER_LOW_PASS = 3200;
const NOISE_SECONDS = 0.5;
const SCHEDULE_EVERY_MS = 40;
/** Steps starting sooner than this are handed to the audio clock, so a late timer leaves no gap. */
const LOOK_AHEAD = 0.15;
const FIRST_STEP_DELAY = 0.1;
const FADE_IN = 2.5;
const FADE_OUT = 0.6;
const VOLUME_GLIDE = 0.15;

export class Music {
  ctx: SoundContext | null = null;
  /** The instruments' graph on `ctx`. */
  band: Band | null = null;
  /** Audio-clock time of the next step. */
  nextTime = 0;
  step = 0;
  /** Stops the scheduler; null while it is stopped. */
  timer: (() => void) | null = null;
  readonly melody: readonly number[] = makeMelody();
  enabled: boolean;
  volume = 1;
  /** A retry on the next user gesture is armed. */
  waiting = false;

  constructor(private readonly host: AudioHost) {
    this.enabled = readStored(host, MUSIC_KEY) === 'on';
  }

  /** The audio context, shared with the street sounds; null until the music first started. */
  get context(): SoundContext | null {
    return this.ctx;
  }

  get playing(): boolean {
    return this.enabled && this.ctx?.state === 'running' && this.timer !== null;
  }

  start(): void {
    if (!this.enabled) return;
    const ctx = this.runningContext();
    if (!ctx) return;
    this.rampMaster(MASTER_LEVEL * this.volume, FADE_IN);
    if (this.timer === null) {
      this.nextTime = ctx.currentTime + FIRST_STEP_DELAY;
      this.timer = this.host.every(SCHEDULE_EVERY_MS, () => this.schedule());
    }
  }

  stop(): void {
    this.rampMaster(0, FADE_OUT);
    this.stopScheduler();
  }

  /** Flips the switch, remembers it and starts or stops; returns the new state. */
  toggle(): boolean {
    this.enabled = !this.enabled;
    writeStored(this.host, MUSIC_KEY, this.enabled ? 'on' : 'off');
    if (this.enabled) this.start();
    else this.stop();
    return this.enabled;
  }

  /** Suspends the context while the page is hidden (on) and wakes it again after. */
  pause(on: boolean): void {
    const ctx = this.ctx;
    if (!ctx) return;
    if (on) quietly(() => ctx.suspend());
    else if (this.enabled) this.wake();
  }

  /** Resumes a context that is not running; a refusal waits for the next gesture. */
  wake(): void {
    const ctx = this.ctx;
    if (!ctx || ctx.state === 'running') return;
    quietly(
      () => ctx.resume(),
      () => this.retryLater(),
    );
  }

  /** Browsers start audio only on a user gesture: the next one tries again. */
  retryLater(): void {
    if (this.waiting) return;
    this.waiting = true;
    this.host.onNextGesture(() => {
      this.waiting = false;
      if (this.enabled) this.start();
    });
  }

  /** Volume 0..1; a value that is not a number changes nothing. */
  setVolume(v: number): void {
    if (!Number.isFinite(v)) return;
    this.volume = clampUnit(v);
    const ctx = this.ctx;
    if (this.timer === null || !ctx || !this.band) return;
    const gain = this.band.master.gain;
    this.holdMaster(ctx.currentTime);
    gain.setTargetAtTime(MASTER_LEVEL * this.volume, ctx.currentTime, VOLUME_GLIDE);
  }

  /** Plays every step that starts before the look-ahead ends. */
  schedule(): void {
    const ctx = this.ctx;
    if (!ctx) return;
    while (this.nextTime < ctx.currentTime + LOOK_AHEAD) {
      this.playStep(this.step, this.nextTime);
      this.nextTime += STEP;
      this.step = (this.step + 1) % LOOP_STEPS;
    }
  }

  playStep(s: number, t: number): void {
    if (this.band) playStepNotes(this.band, stepNotes(s, this.melody), t);
  }

  /** The context, made on first use and woken; null when there is none (yet). */
  private runningContext(): SoundContext | null {
    if (this.ctx?.state === 'closed') {
      this.ctx = null;
      this.band = null;
      this.stopScheduler();
    }
    if (!this.ctx) {
      const create = this.host.createContext;
      if (!create) return null;
      try {
        this.ctx = create();
      } catch {
        this.retryLater();
        return null;
      }
      this.band = this.buildBand(this.ctx);
    }
    this.wake();
    return this.ctx;
  }

  private buildBand(ctx: SoundContext): Band {
    const master = ctx.createGain();
    master.gain.value = 0;
    const lowPass = ctx.createBiquadFilter();
    lowPass.type = 'lowpass';
    lowPass.frequency.value = MASTER_LOW_PASS;
    master.connect(lowPass);
    lowPass.connect(ctx.destination);
    const noise = ctx.createBuffer(1, Math.round(ctx.sampleRate * NOISE_SECONDS), ctx.sampleRate);
    const samples = noise.getChannelData(0);
    for (let i = 0; i < samples.length; i++) samples[i] = this.host.random() * 2 - 1;
    return { ctx, master, noise, random: () => this.host.random() };
  }

  /** Drops the master's pending changes, keeping the level it has now. */
  private holdMaster(now: number): void {
    const gain = this.band!.master.gain;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(gain.value, now);
  }

  private rampMaster(target: number, seconds: number): void {
    const ctx = this.ctx;
    if (!ctx || !this.band) return;
    this.holdMaster(ctx.currentTime);
    this.band.master.gain.linearRampToValueAtTime(target, ctx.currentTime + seconds);
  }

  private stopScheduler(): void {
    this.timer?.();
    this.timer = null;
  }
}
