import { readStored, writeStored, localStorageSource, type StorageSource } from '../../platform/pageStorage';
import { track } from '../../platform/analytics';
import { GL_SAFE_KEY, lowerRememberedTier } from './rendererTiers';

/** A lost context ends the page: it reloads this long after the save. */
export const RELOAD_AFTER_LOSS_MS = 300;

/** What boot does around a lost WebGL context. */
export interface ContextLossHooks {
  /** Saves the game, forced. */
  save(): void;
  /** True while a full-screen page (Books, Journal) is open. */
  pageOpen(): boolean;
  /** Asks for the reload when the open page closes. */
  reloadOnPageClose(): void;
  reload(): void;
  visible?(): boolean;
  storage?: StorageSource;
}

/**
 * Keeps the game from dying with a lost WebGL context: the loss is cancelled
 * (so the browser may restore it), the game is saved, the next start uses a
 * lower tier (only when the loss came while the page was visible; a hidden
 * page loses contexts for reasons of its own), and the page reloads, or does
 * so once the open full-screen page closes.
 */
export function watchContextLoss(canvas: HTMLCanvasElement, hooks: ContextLossHooks): () => void {
  const storage = hooks.storage ?? localStorageSource;
  const visible = hooks.visible ?? (() => document.visibilityState === 'visible');
  const lost = (event: Event) => {
    event.preventDefault();
    hooks.save();
    if (visible()) writeStored(GL_SAFE_KEY, lowerRememberedTier(readStored(GL_SAFE_KEY, storage)), storage);
    const pageOpen = hooks.pageOpen();
    track('gl_lost', { page: pageOpen ? 1 : 0 });
    if (pageOpen) hooks.reloadOnPageClose();
    else setTimeout(() => hooks.reload(), RELOAD_AFTER_LOSS_MS);
  };
  canvas.addEventListener('webglcontextlost', lost);
  return () => canvas.removeEventListener('webglcontextlost', lost);
}
