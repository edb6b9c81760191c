import { EventBus, gameEvent, type EventData } from '../../../shared';
import { Music } from '../Music';
import { SoundScape } from '../SoundScape';
import type { SoundPerson, SoundStreetEvent, SoundVehicle } from '../soundWorld';
import type { FakeAudioContext, FakeContextOptions, FakeParam, FakeSource } from './FakeAudioContext';
import { fakeAudioHost, type FakeAudioHost } from './fakeAudioHost';

/** A world with just the fields the street sounds read, all writable. */
export interface TestWorld {
  viewLeft: number;
  viewRight: number;
  weather: { rain: number; wet: number };
  hour: number;
  demo: boolean;
  vehicles: SoundVehicle[];
  doors: Map<number, number>;
  people: SoundPerson[];
  ev: SoundStreetEvent | null;
  bus: EventBus;
}

export function testWorld(fields: Partial<TestWorld> = {}): TestWorld {
  return {
    viewLeft: 0,
    viewRight: 1080,
    weather: { rain: 0, wet: 0 },
    hour: 12,
    demo: false,
    vehicles: [],
    doors: new Map(),
    people: [],
    ev: null,
    bus: new EventBus(),
    ...fields,
  };
}

export interface SoundRig {
  host: FakeAudioHost;
  music: Music;
  scape: SoundScape;
  ctx: FakeAudioContext;
  world: TestWorld;
  /** One frame of dt seconds: the audio clock moves on and the street sounds update. */
  frame(dt?: number): void;
  emit(subject: string, verb: string, data?: EventData, id?: string | number): void;
  /** Sources started since the last call. */
  fresh(): FakeSource[];
}

/** Music switched on and started, the street sounds bound to a test world and built. */
export function soundRig(world: TestWorld = testWorld(), audio: FakeContextOptions = {}): SoundRig {
  const host = fakeAudioHost({ stored: { 'quenvale/music': 'on' }, audio });
  const music = new Music(host);
  music.start();
  // The tune's own notes are no concern of these tests.
  music.stop();
  const scape = new SoundScape(music, host);
  const ctx = host.contexts[0];
  let seen = ctx.sources().length;
  const rig: SoundRig = {
    host,
    music,
    scape,
    ctx,
    world,
    frame(dt = 1 / 60) {
      ctx.currentTime += dt;
      scape.update(dt, world);
    },
    emit(subject, verb, data = {}, id = 0) {
      world.bus.emit(gameEvent(subject, verb, id, 0, data));
    },
    fresh() {
      const all = ctx.sources();
      const out = all.slice(seen);
      seen = all.length;
      return out;
    },
  };
  scape.update(0, world);
  rig.fresh();
  return rig;
}

export function param(value: unknown): FakeParam {
  return value as FakeParam;
}
