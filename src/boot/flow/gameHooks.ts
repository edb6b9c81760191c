// The hooks a running game needs from the page: the HUD's pause button,
// Escape and back, the full-screen pages' host, the camera button and the
// before-leave save; and what the bug report reads of the page.

import { setPageHost, setPauseOpener, setPhotoHook, snapshotStage, photoDialog, closePageOnBack, openDebt, openSupply } from '../../hud';
import { setBeforeLeave, trackLinkClicks } from '../../platform/online';
import { BUILD_ID } from '../../platform/site';
import { devClock } from '../loop';
import type { PlayerServicesHost } from '../playerServices';
import type { BootParts, BootState } from '../sequence';
import { flowTexts } from './flowTexts';
import type { GameFlow } from './gameFlow';
import { openGiftCodes } from './openGiftCodes';
import { installPauseControls } from './pauseControls';

const UA_LENGTH = 160;

export function installGameHooks(state: BootState, parts: BootParts, flow: GameFlow): void {
  const { app, art, saves } = parts;
  const ticker = app.ticker;
  const resumeTicker = () => {
    if (state.pagePaused) return;
    parts.loop.accumulator = 0;
    ticker.start();
  };

  setPauseOpener(() => flow.openPauseMenu());
  setBeforeLeave(() => {
    if (!state.playing) return;
    saves.saveGame();
    flow.openPauseMenu();
  });
  trackLinkClicks();
  installPauseControls({
    playing: () => state.playing,
    menuOpen: () => state.pauseMenu !== null,
    toggleMenu: () => (state.pauseMenu ? flow.closePauseMenu() : flow.openPauseMenu()),
    pageTookBack: closePageOnBack,
    lastDragAt: () => state.scene?.lastDragAt ?? -Infinity,
    now: () => performance.now(),
  });

  setPageHost({
    chunks: { books: () => import('../../books'), journal: () => import('../../journal') },
    sim: () => {
      if (!state.sim) throw new Error('no world is shown');
      return state.sim;
    },
    art: () => art,
    pause(on) {
      if (!on && state.reloadOnPageClose) {
        saves.saveGame(true);
        location.reload();
        return;
      }
      if (state.scene) state.scene.hud.pageOpen = on;
      if (on) ticker.stop();
      else resumeTicker();
    },
    game(kind, slot) {
      const { scene, sim } = state;
      if (!scene || !sim) return;
      if (kind === 'debt') openDebt(scene.hud, null);
      else if (kind === 'supply') {
        scene.hud.supplySlot = slot ?? -1;
        openSupply(scene.hud);
      } else if (sim.promosOff()) scene.hud.toast(flowTexts.redeemNeedsCertificate);
      else openGiftCodes(state);
    },
    toast: (text) => state.scene?.hud.toast(text),
    interior: (homeKey, onClose) => state.scene?.openStoryDoor(homeKey, onClose),
  });

  let photoBusy = false;
  setPhotoHook(() => {
    const { scene, sim } = state;
    if (!state.playing || photoBusy || state.pauseMenu || !scene || !sim) return;
    photoBusy = true;
    try {
      const picture = snapshotStage(app, [scene.hud]);
      ticker.stop();
      photoDialog(picture, sim.playerName, () => {
        photoBusy = false;
        resumeTicker();
      });
    } catch (error) {
      console.warn(flowTexts.photoPlace, error);
      photoBusy = false;
    }
  });
}

/** What the bug report reads of the page: the world, the renderer's figures while a scene exists, and the HUD's open-report mark. */
export function pageReportHost(state: BootState, parts: BootParts): PlayerServicesHost {
  const { app, governor } = parts;
  return {
    world: () => state.sim,
    reportInfo: () =>
      state.scene
        ? {
            version: BUILD_ID,
            fps: app.ticker.FPS,
            timeScale: devClock.timeScale,
            ua: navigator.userAgent.replace(/\s+/g, ' ').slice(0, UA_LENGTH),
            screen: `${innerWidth}x${innerHeight}@${devicePixelRatio} vẽ@${app.renderer.resolution} người×${governor.knobs.crowd}`,
            perf: perfText(state, parts),
          }
        : null,
    reportOpen: {
      get: () => state.scene?.hud.reportOpen ?? false,
      set: (open) => {
        if (state.scene) state.scene.hud.reportOpen = open;
      },
    },
  };
}

function perfText(state: BootState, parts: BootParts): string {
  const lines = [
    `${parts.profiler.summary()} · hình ${parts.art.stats()} · ${state.sim?.guardian.summary() ?? ''}`,
    `GPU ${state.gpuText}${state.gpuOutOfMemory > 0 ? ` · HẾT BỘ NHỚ GPU ${state.gpuOutOfMemory} lần` : ''}`,
    parts.governor.summary(),
  ];
  if (parts.telemetry.last) lines.push(`mẫu hiệu năng gần nhất: ${JSON.stringify(parts.telemetry.last)}`);
  return lines.join('\n');
}
