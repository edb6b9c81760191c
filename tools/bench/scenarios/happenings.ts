// The street's happenings on one busy day: the street scenario at the
// liveliest level with every random event, the noodle cart, the power job
// and the small scenes planned early, so the step pays for all of them.

import { livelinessAt } from '../../../src/world/index';
import type { SimScenario } from '../simBench';
import { busyStreet } from './street';

const base = busyStreet('happenings', livelinessAt(2));
/** Game hours at which each happening is due. */
const DUE = { snatch: 9, stall: 10, lion: 9.5, wedding: 11, tiktok: 12, noodle: 13.5, power: 8.5 };
const SMALL_SCENES_AFTER = 20;
const SHOWN = ['game/lionDone', 'game/viral', 'game/noodleArrive', 'game/powerOut', 'game/dogSplash', 'game/bonk'];

export const happenings: SimScenario = {
  ...base,
  setup(sim) {
    base.setup?.(sim);
    sim.evAt = { snatch: DUE.snatch, stall: DUE.stall, lion: DUE.lion, wedding: DUE.wedding, tiktok: DUE.tiktok };
    sim.noodleAt = DUE.noodle;
    sim.powerAt = DUE.power;
    sim.fenderTimer = SMALL_SCENES_AFTER;
    sim.dogPairTimer = SMALL_SCENES_AFTER;
    sim.lodeTimer = SMALL_SCENES_AFTER;
  },
  finish(sim) {
    const lines = base.finish?.(sim) ?? [];
    return [...lines, SHOWN.map((key) => `${key.slice(5)} ${sim.count(key)}`).join(' · ')];
  },
};
