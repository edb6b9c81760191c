import type { SoundContext } from './webAudio';

/**
 * What the music and the street sounds need of the page: its audio context,
 * its storage, an interval timer, the next user gesture and a random source
 * for noise and variation. Tests hand in fakes of all of them.
 */
export interface AudioHost {
  /** Makes a new audio context (it may throw); null when the page has no audio support. */
  readonly createContext: (() => SoundContext) | null;
  /** Browser storage; either call may throw (private mode, quota). */
  readonly storage: {
    getItem(key: string): string | null;
    setItem(key: string, value: string): void;
  };
  /** Calls fn every ms milliseconds until the returned function is called. */
  every(ms: number, fn: () => void): () => void;
  /** Calls fn once, on the next pointer-down or key-down anywhere on the page. */
  onNextGesture(fn: () => void): void;
  /** Uniform in [0, 1). */
  random(): number;
}

/** The stored text under key, or null when there is none or storage cannot be read. */
export function readStored(host: AudioHost, key: string): string | null {
  try {
    return host.storage.getItem(key);
  } catch {
    return null;
  }
}

/** Stores a text; a refusing storage only means the setting is not remembered. */
export function writeStored(host: AudioHost, key: string, value: string): void {
  try {
    host.storage.setItem(key, value);
  } catch {
    // the setting lives for this page only
  }
}
