import { ParkMiller } from '../../../shared';
import type { AudioHost } from '../AudioHost';
import { FakeAudioContext, type FakeContextOptions } from './FakeAudioContext';

export interface FakeAudioHost extends AudioHost {
  readonly contexts: FakeAudioContext[];
  readonly stored: Map<string, string>;
  /** The running interval timers. */
  readonly timers: Set<() => void>;
  /** Gesture callbacks armed and not yet fired. */
  readonly gestures: Array<() => void>;
  /** Moves every context's clock on by seconds and fires the interval timers once. */
  advance(seconds: number): void;
  gesture(): void;
}

export interface FakeHostOptions {
  stored?: Record<string, string>;
  /** Every storage call throws, as in a private window. */
  storageThrows?: boolean;
  /** The audio support of the page: none, or contexts made with these options (or throwing). */
  audio?: 'none' | 'throws' | FakeContextOptions;
}

/** A page for the music and the street sounds: fake contexts, storage, timers and gestures. */
export function fakeAudioHost(options: FakeHostOptions = {}): FakeAudioHost {
  const contexts: FakeAudioContext[] = [];
  const stored = new Map(Object.entries(options.stored ?? {}));
  const timers = new Set<() => void>();
  const gestures: Array<() => void> = [];
  const random = new ParkMiller(12345);
  const audio = options.audio ?? {};
  const refuse = (): never => {
    throw new Error('SecurityError: storage is not available');
  };
  return {
    contexts,
    stored,
    timers,
    gestures,
    createContext:
      audio === 'none'
        ? null
        : () => {
            if (audio === 'throws') throw new Error('NotSupportedError');
            const ctx = new FakeAudioContext(audio);
            contexts.push(ctx);
            return ctx;
          },
    storage: {
      getItem: (key) => (options.storageThrows ? refuse() : (stored.get(key) ?? null)),
      setItem: (key, value) => (options.storageThrows ? refuse() : void stored.set(key, value)),
    },
    every(_ms, fn) {
      timers.add(fn);
      return () => timers.delete(fn);
    },
    onNextGesture(fn) {
      gestures.push(fn);
    },
    random: () => random.next(),
    advance(seconds) {
      for (const ctx of contexts) ctx.currentTime += seconds;
      for (const fn of [...timers]) fn();
    },
    gesture() {
      for (const fn of gestures.splice(0)) fn();
    },
  };
}
