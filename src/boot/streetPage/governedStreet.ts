// The street harness under the game's own graphics start: its quality
// governor and the knobs it applies (render resolution, frame cap, the
// baker's scale and budget), for the benchmark that shows the governor
// stepping down on a slow renderer.

import { QualityManager } from '../perf';
import { startGraphics, type Graphics } from '../sequence';
import type { Street } from './streetHarness';

export function governStreet(street: Street): Graphics {
  return startGraphics(street.app, { gpuOutOfMemory: 0, gpuText: '' }, {
    windowSize: () => ({ width: street.app.screen.width, height: street.app.screen.height }),
    now: () => performance.now(),
    makeBaker: () => street.art,
    makeGovernor: (gl) => new QualityManager(gl),
    inShell: false,
  });
}
