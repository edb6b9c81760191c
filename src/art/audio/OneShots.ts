// Every one-shot sound of the street, each first asked whether it is worth
// playing (close enough, not a repeat too soon) and then whether a voice is
// free; a refused sound is dropped, never queued.

import * as animal from './animalRecipes';
import type { SoundGraph } from './SoundGraph';
import { ShotKit } from './ShotKit';
import * as street from './streetRecipes';
import { VoiceLimit } from './VoiceLimit';

const INAUDIBLE = 0.05;
const HORN_INAUDIBLE = 0.1;
const SHUTTER_INAUDIBLE = 0.2;
const COIN_GAP = 0.07;
const TEAR_GAP = 0.09;
const SHUTTER_GAP = 1.2;
const SCATTER = 0.8;
const THUNDER_SCATTER = 0.6;
const CENTRE = 0;

export class OneShots {
  readonly kit: ShotKit;
  readonly limit = new VoiceLimit();
  lastCoin = -Infinity;
  lastTear = -Infinity;
  lastShutter = -Infinity;

  constructor(graph: SoundGraph, random: () => number) {
    this.kit = new ShotKit(graph, random);
  }

  /** Asks the voice limit for a sound from start lasting duration seconds. */
  claim(start: number, duration: number): boolean {
    return this.limit.claim(this.kit.ctx.currentTime, start, duration);
  }

  private scattered(reach: number) {
    return this.kit.out(this.kit.between(-reach, reach));
  }

  coin(t: number, pan: number, g: number, lucky: boolean): void {
    if (g < INAUDIBLE || t - this.lastCoin < COIN_GAP || !this.claim(t, 0.4)) return;
    this.lastCoin = t;
    street.coin(this.kit, t, this.kit.out(pan), g, lucky);
  }

  tear(t: number, pan: number, g: number): void {
    if (g < INAUDIBLE || t - this.lastTear < TEAR_GAP || !this.claim(t, 0.2)) return;
    this.lastTear = t;
    street.tear(this.kit, t, this.kit.out(pan), g);
  }

  chime(t: number, notes: readonly number[], spacing: number): void {
    if (!this.claim(t, notes.length * spacing + 0.8)) return;
    street.chime(this.kit, t, this.kit.out(CENTRE), notes, spacing);
  }

  lotteryDraw(t: number, win: boolean): void {
    if (!this.claim(t, 2.2)) return;
    street.lotteryDraw(this.kit, t, this.kit.out(CENTRE), win);
  }

  bell(t: number, pan: number, g: number, hz: number, strikes: number): void {
    if (g < INAUDIBLE || !this.claim(t, 0.25 * strikes + 0.6)) return;
    street.bell(this.kit, t, this.kit.out(pan), g, hz, strikes);
  }

  busStop(t: number, pan: number, g: number): void {
    if (g < INAUDIBLE || !this.claim(t, 1.6)) return;
    street.busStop(this.kit, t, this.kit.out(pan), g);
  }

  horn(t: number, pan: number, g: number): void {
    if (g < HORN_INAUDIBLE || !this.claim(t, 0.5)) return;
    street.horn(this.kit, t, this.kit.out(pan), g);
  }

  drip(t: number, wet: number): void {
    if (!this.claim(t, 0.12)) return;
    street.drip(this.kit, t, this.scattered(SCATTER), wet);
  }

  thunder(t: number, rain: number): void {
    const length = street.thunderLength(this.kit);
    if (!this.claim(t, length)) return;
    street.thunder(this.kit, t, this.scattered(THUNDER_SCATTER), rain, length);
  }

  bird(t: number, level: number): void {
    const chirps = street.birdChirps(this.kit);
    if (!this.claim(t, chirps * 0.12 + 0.1)) return;
    street.bird(this.kit, t, this.scattered(SCATTER), level, chirps);
  }

  cricket(t: number, level: number): void {
    if (level <= 0 || !this.claim(t, 0.35)) return;
    street.cricket(this.kit, t, this.scattered(SCATTER), level);
  }

  /** g is the distance factor of the door's x, pan its place. */
  shutter(t: number, pan: number, g: number, up: boolean): void {
    if (g < SHUTTER_INAUDIBLE || t - this.lastShutter < SHUTTER_GAP || !this.claim(t, 1.1)) return;
    this.lastShutter = t;
    street.shutter(this.kit, t, this.kit.out(pan), g, up);
  }

  knock(t: number, pan: number, g: number): void {
    if (g < INAUDIBLE || !this.claim(t, 0.7)) return;
    street.knock(this.kit, t, this.kit.out(pan), g);
  }

  drumBeat(t: number, pan: number, g: number, beat: number): void {
    if (g < INAUDIBLE || !this.claim(t, 0.3)) return;
    street.drumBeat(this.kit, t, this.kit.out(pan), g, beat);
  }

  bark(t: number, pan: number, g: number, breed: string | null, count: number): void {
    if (g < INAUDIBLE || !this.claim(t, animal.barkLength(count))) return;
    animal.bark(this.kit, t, this.kit.out(pan), g, breed, count);
  }

  yelp(t: number, pan: number, g: number, breed: string | null): void {
    if (!this.claim(t, 0.9)) return;
    animal.yelp(this.kit, t, this.kit.out(pan), g, breed);
  }

  whine(t: number, pan: number, g: number): void {
    if (!this.claim(t, 0.8)) return;
    animal.whine(this.kit, t, this.kit.out(pan), g);
  }

  meow(t: number, pan: number, g: number, angry: boolean): void {
    if (g < INAUDIBLE) return;
    const length = animal.meowLength(this.kit, angry);
    if (!this.claim(t, length + 0.1)) return;
    animal.meow(this.kit, t, this.kit.out(pan), g, angry, length);
  }

  hiss(t: number, pan: number, g: number): void {
    if (!this.claim(t, 0.6)) return;
    animal.hiss(this.kit, t, this.kit.out(pan), g);
  }

  squeak(t: number, pan: number, g: number): void {
    if (!this.claim(t, 0.3)) return;
    animal.squeak(this.kit, t, this.kit.out(pan), g);
  }
}
