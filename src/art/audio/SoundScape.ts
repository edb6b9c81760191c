// The street's sound: rain, the city's hum, engines, shutters and creatures,
// placed in stereo by where they are on screen, and one-shots for what the
// world announces. It plays on the music's context and only while the music
// is switched on.

import type { GameEvent } from '../../shared';
import { birdLevel, cityLevel, cricketLevel, CRICKETS_FROM } from './ambience';
import { readStored, writeStored, type AudioHost } from './AudioHost';
import { clampUnit } from './clampUnit';
import { busyVehicleX, updateEngines } from './engineVoices';
import { EventSounds } from './EventSounds';
import { LionDrum } from './LionDrum';
import type { Music } from './Music';
import { OneShots } from './OneShots';
import { PetVoices } from './PetVoices';
import { quietly } from './quietly';
import { buildSoundGraph, type SoundGraph } from './SoundGraph';
import { LEAD, levels } from './soundTuning';
import type { SoundWorld } from './soundWorld';
import { StereoField } from './StereoField';
import { SOUND_KEY } from './storageKeys';
import { graphFailedText } from './texts';
import type { SoundContext } from './webAudio';

const MASTER_GLIDE = 0.25;
/** Seconds of music off before the shared context is suspended. */
const SUSPEND_AFTER = 1.5;
const DEMO_HOUR = 7.5;
const RAIN_GLIDE = 0.4;
const RAIN_BODY_GLIDE = 0.5;
const CITY_GLIDE = 0.8;
const RAIN_BODY_LOW_PASS = { from: 500, span: 1500 };
const CITY_RAIN_DAMPING = 0.6;
const DRIPS_FROM = 0.12;
const THUNDER_FROM = 0.7;
/** Birds and crickets keep quiet in rain this hard or harder. */
const CREATURES_QUIET_IN = 0.3;

/** Seconds to the next sound of each kind that comes at random. */
interface RandomTimers {
  drip: number;
  thunder: number;
  horn: number;
  bird: number;
  cricket: number;
}

export class SoundScape {
  /** The music's context the graph was built on (or failed on). */
  ctx: SoundContext | null = null;
  graph: SoundGraph | null = null;
  shots: OneShots | null = null;
  failed = false;
  offFor = 0;
  sim: SoundWorld | null = null;
  unsubscribe: (() => void) | null = null;
  /** Open door positions last seen. */
  doors = new Set<number>();
  readonly field = new StereoField();
  readonly timers: RandomTimers = { drip: 1, thunder: 12, horn: 20, bird: 2, cricket: 3 };
  readonly pets: PetVoices;
  readonly drum = new LionDrum();
  readonly events = new EventSounds();
  /** Effects volume 0..1. */
  volume = 1;

  constructor(
    private readonly music: Music,
    private readonly host: AudioHost,
  ) {
    this.pets = new PetVoices(() => host.random());
    this.readVolumes();
  }

  /** The settings panel's two volumes; both are remembered. Values that are not numbers change nothing. */
  setVolumes(music: number, sfx: number): void {
    if (Number.isFinite(sfx)) this.volume = clampUnit(sfx);
    this.music.setVolume(music);
    writeStored(this.host, SOUND_KEY, JSON.stringify({ music: this.music.volume, sfx: this.volume }));
  }

  panFor(x: number): number {
    return this.field.panFor(x);
  }

  distGain(x: number): number {
    return this.field.distGain(x);
  }

  /** Asks for a one-shot voice from start for duration seconds; false without a graph or when 14 sound. */
  claim(start: number, duration: number): boolean {
    return this.shots?.claim(start, duration) ?? false;
  }

  /** Once per frame, with the frame's seconds and the world on screen. */
  update(dt: number, world: SoundWorld): void {
    this.bind(world);
    if (!this.ready()) return;
    const graph = this.graph!;
    const ctx = graph.ctx;
    if (ctx.state !== 'running') return;
    const now = ctx.currentTime;

    const target = this.music.enabled ? this.volume * levels.master : 0;
    graph.master.gain.setTargetAtTime(target, now, MASTER_GLIDE);
    this.offFor = this.music.enabled ? 0 : this.offFor + dt;
    if (this.offFor > SUSPEND_AFTER) quietly(() => ctx.suspend());
    if (target === 0) return;

    this.field.setView(world.viewLeft, world.viewRight);
    const rain = clampUnit(world.weather.rain);
    const wet = clampUnit(world.weather.wet);
    const hour = world.demo ? DEMO_HOUR : world.hour;
    this.beds(graph, rain, hour, now);
    updateEngines(graph.engines, world, this.field, rain, wet, now);
    const t = now + LEAD;
    this.followDoors(world, t);
    this.randomSounds(dt, world, rain, wet, hour, t);
  }

  private bind(world: SoundWorld): void {
    if (world === this.sim) return;
    this.unsubscribe?.();
    this.sim = world;
    this.doors = new Set(world.doors.keys());
    this.unsubscribe = world.bus.on({}, (event) => this.onEvent(event));
  }

  /** Builds the graph once per music context; false while there is none to build on. */
  private ready(): boolean {
    const ctx = this.music.context;
    if (this.ctx !== ctx) {
      this.ctx = null;
      this.graph = null;
      this.shots = null;
      this.failed = false;
    }
    if (this.graph) return true;
    if (this.failed || !ctx) return false;
    this.ctx = ctx;
    try {
      this.graph = buildSoundGraph(ctx, () => this.host.random());
      this.shots = new OneShots(this.graph, () => this.host.random());
      return true;
    } catch (error) {
      this.failed = true;
      console.error(graphFailedText, error);
      return false;
    }
  }

  private beds(graph: SoundGraph, rain: number, hour: number, now: number): void {
    graph.rainHiss.gain.setTargetAtTime(levels.rainHiss * rain ** 0.7, now, RAIN_GLIDE);
    graph.rainMid.gain.setTargetAtTime(levels.rainMid * rain, now, RAIN_GLIDE);
    graph.rainBody.gain.setTargetAtTime(levels.rainBody * rain ** 1.6, now, RAIN_BODY_GLIDE);
    graph.rainBodyLp.frequency.setTargetAtTime(RAIN_BODY_LOW_PASS.from + RAIN_BODY_LOW_PASS.span * rain, now, RAIN_BODY_GLIDE);
    graph.city.gain.setTargetAtTime(levels.city * cityLevel(hour) * (1 - CITY_RAIN_DAMPING * rain), now, CITY_GLIDE);
  }

  /** A door that opened rolls its shutter up; one that closed rolls it down. */
  private followDoors(world: SoundWorld, t: number): void {
    const open = new Set(world.doors.keys());
    for (const x of open) if (!this.doors.has(x)) this.shutter(x, true, t);
    for (const x of this.doors) if (!open.has(x)) this.shutter(x, false, t);
    this.doors = open;
  }

  private shutter(x: number, up: boolean, t: number): void {
    this.shots!.shutter(t, this.field.panFor(x), this.field.distGain(x), up);
  }

  /** Counts a timer down; true when it ran out (the caller resets it). */
  private due(name: keyof RandomTimers, dt: number): boolean {
    this.timers[name] -= dt;
    return this.timers[name] <= 0;
  }

  private randomSounds(dt: number, world: SoundWorld, rain: number, wet: number, hour: number, t: number): void {
    const shots = this.shots!;
    const random = (): number => this.host.random();
    if (this.due('drip', dt)) {
      const dripping = wet > DRIPS_FROM;
      if (dripping) shots.drip(t, wet);
      this.timers.drip = dripping ? (0.15 + 0.9 * random()) / (0.3 + wet * (1.2 - 0.6 * rain)) : 1;
    }
    if (this.due('thunder', dt)) {
      const storm = rain > THUNDER_FROM;
      if (storm) shots.thunder(t, rain);
      this.timers.thunder = storm ? 14 + 28 * random() : 5;
    }
    if (this.due('horn', dt)) {
      const x = world.demo ? null : busyVehicleX(this.graph!.engines, world, random);
      if (x !== null) shots.horn(t, this.field.panFor(x), this.field.distGain(x));
      this.timers.horn = 16 + 40 * random();
    }
    if (this.due('bird', dt)) {
      const level = birdLevel(hour);
      if (level > 0 && rain < CREATURES_QUIET_IN) shots.bird(t, level);
      this.timers.bird = 1.8 + 5 * random();
    }
    this.pets.update(dt, world, this.field, shots, t, hour);
    this.drum.update(dt, world, this.field, shots, t);
    if (this.due('cricket', dt)) {
      if (hour >= CRICKETS_FROM && rain < CREATURES_QUIET_IN) shots.cricket(t, cricketLevel(hour));
      this.timers.cricket = 0.9 + 2.4 * random();
    }
  }

  private onEvent(event: GameEvent): void {
    const ctx = this.graph?.ctx;
    if (!ctx || ctx.state !== 'running' || !this.music.enabled || this.volume <= 0 || this.sim?.demo) return;
    this.events.play(event, this.sim!, this.field, this.shots!, ctx.currentTime + LEAD);
  }

  /** The remembered volumes; an unreadable record leaves both as they are. */
  private readVolumes(): void {
    const text = readStored(this.host, SOUND_KEY);
    if (text === null) return;
    let stored: unknown;
    try {
      stored = JSON.parse(text);
    } catch {
      return;
    }
    if (typeof stored !== 'object' || stored === null) return;
    const { music, sfx } = stored as { music?: unknown; sfx?: unknown };
    if (typeof sfx === 'number' && Number.isFinite(sfx)) this.volume = clampUnit(sfx);
    if (typeof music === 'number') this.music.setVolume(music);
  }
}
