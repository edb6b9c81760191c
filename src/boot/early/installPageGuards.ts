import { pageAudio } from '../../art/audio';
import { fetchBridge } from '../../platform/online/fetchBridge';
import { flushArchive } from '../../platform/store';
import { keepInstallPrompt } from '../gate/installPrompt';
import { guardDestroyedPositions, installCanvasGuard, provideRoundRect } from '../render';

/**
 * What the page needs before anything else runs: the canvas guard, the guard
 * against moving destroyed objects, the install prompt kept for the gate, the
 * fetch bridge before any request, the journal archive flushed when the page
 * goes, and the music started by the first gesture (browsers allow sound
 * only after one).
 */
export function installPageGuards(): void {
  installCanvasGuard();
  provideRoundRect();
  guardDestroyedPositions();
  keepInstallPrompt();
  fetchBridge();
  window.addEventListener('pagehide', () => void flushArchive().catch(() => {}));
  const startMusic = () => {
    const { music } = pageAudio();
    if (music.enabled && !music.playing) music.start();
  };
  for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, startMusic, { capture: true });
}
