import type { Application } from 'pixi.js';
import { initRenderer, withDrawnKinds } from '../render';
import { loadFonts } from './loadFonts';

/** What the boot starts before the rest of the game's script has arrived. */
export interface EarlyBoot {
  app: Promise<Application>;
  fonts: Promise<void>;
}

/** Starts the renderer and the fonts; the boot sequence takes them when it runs. */
export function startEarly(): EarlyBoot {
  const early = { fonts: loadFonts(), app: initRenderer().then(withDrawnKinds) };
  // The boot awaits both; until it does, a failure is not one that nobody handles.
  early.fonts.catch(() => {});
  early.app.catch(() => {});
  return early;
}
