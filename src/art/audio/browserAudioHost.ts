import type { AudioHost } from './AudioHost';
import type { SoundContext } from './webAudio';

type ContextConstructor = new () => SoundContext;

/** The standard constructor, or the older prefixed one some web views still have. */
function pageContextConstructor(): ContextConstructor | null {
  // Typed through the standard one, so the compiler checks that the page's context fits.
  const standard: ContextConstructor | undefined = globalThis.AudioContext;
  const prefixed = (globalThis as { webkitAudioContext?: ContextConstructor }).webkitAudioContext;
  return standard ?? prefixed ?? null;
}

function createContextOf(Constructor: ContextConstructor | null): (() => SoundContext) | null {
  return Constructor ? () => new Constructor() : null;
}

const gestureEvents = ['pointerdown', 'keydown'] as const;

/** The page's audio, local storage, timers and input. */
export function browserAudioHost(): AudioHost {
  return {
    createContext: createContextOf(pageContextConstructor()),
    storage: {
      getItem: (key) => globalThis.localStorage.getItem(key),
      setItem: (key, value) => globalThis.localStorage.setItem(key, value),
    },
    every(ms, fn) {
      const timer = setInterval(fn, ms);
      return () => clearInterval(timer);
    },
    onNextGesture(fn) {
      const once = (): void => {
        for (const name of gestureEvents) window.removeEventListener(name, once, true);
        fn();
      };
      for (const name of gestureEvents) window.addEventListener(name, once, true);
    },
    random: () => Math.random(),
  };
}
