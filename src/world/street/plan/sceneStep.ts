// The big-scene step: the planned football, brawl and crash start when their
// hour has come and the street allows it, each plans its next start, and the
// running scenes (with the kids and the sell-off of a lot) are stepped.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import { SCENE_LATEST, type BigScene } from './scenePlan';

declare module '../../Sim' {
  interface Sim {
    updateScenes(dt: number): void;
  }
}

/** A planned match is dropped once the clock reaches this hour. */
const FOOTBALL_DROP = 18;
const NOON = 12;
/** How soon a scene that could not start is tried again (hours). */
const RETRY: Readonly<Record<BigScene, number>> = { football: 0.15, brawl: 0.25, crash: 0.25 };

interface Again {
  window: readonly [number, number];
  chance: number;
}

const FOOTBALL_MORNING: Again = { window: [5.5, 7], chance: 0.85 };
const FOOTBALL_AFTERNOON: Again = { window: [1.2, 2], chance: 0.5 };
const BRAWL_AGAIN: Again = { window: [2.5, 4.5], chance: 0.55 };
const CRASH_AGAIN: Again = { window: [3, 5], chance: 0.4 };

function due(sim: Sim, kind: BigScene): boolean {
  const at = sim.sceneAt[kind];
  return at >= 0 && sim.hour >= at;
}

/** Tries a due scene: on a start it plans the next one, else it retries a little later. */
function tryStart(sim: Sim, kind: BigScene, start: () => void, again: Again): void {
  start();
  if (sim[kind] !== null) {
    sim.sceneAgain(kind, again.window, SCENE_LATEST[kind], again.chance);
    return;
  }
  const h = sim.hour;
  sim.sceneAt[kind] = h > SCENE_LATEST[kind] ? -1 : h + RETRY[kind];
}

function startScenes(sim: Sim): void {
  if (!sim.football && sim.sceneAt.football >= 0 && sim.hour >= FOOTBALL_DROP) sim.sceneAt.football = -1;
  if (!sim.football && due(sim, 'football') && sim.sceneOk()) {
    const again = sim.hour < NOON ? FOOTBALL_MORNING : FOOTBALL_AFTERNOON;
    tryStart(sim, 'football', () => sim.startFootball(), again);
  }
  if (!sim.brawl && due(sim, 'brawl') && sim.sceneOk() && !sim.angelVisit) {
    tryStart(sim, 'brawl', () => sim.startBrawl(), BRAWL_AGAIN);
  }
  const crashFree = !sim.crash && !sim.brawl && !sim.liquidation && !sim.angelVisit;
  if (crashFree && due(sim, 'crash') && sim.sceneOk()) {
    tryStart(sim, 'crash', () => sim.startCrash(), CRASH_AGAIN);
  }
}

simMethods({
  updateScenes(dt: number): void {
    startScenes(this);
    if (this.football) this.updateFootball(dt);
    this.updateKids(dt);
    if (this.brawl) this.updateBrawl(dt);
    if (this.gangFight) this.updateGangFight(dt);
    if (this.crash) this.updateCrash(dt);
    this.guardLiquidation();
    this.updateLiquidation(dt);
    this.settleLiqWages();
    this.petGrumps();
  },
});
