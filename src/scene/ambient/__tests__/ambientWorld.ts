import { Container } from 'pixi.js';
import { ArtBaker } from '../../../art';
import { fakeArtHost } from '../../../art/__tests__';
import { Sim } from '../../../world';

/** Puts a world's clock at a game hour of its day. */
export function atHour(sim: Sim, hour: number): Sim {
  const { dayStartHour, dayEndHour, dayLength } = sim.config;
  sim.clock = ((hour - dayStartHour) * dayLength) / (dayEndHour - dayStartHour);
  return sim;
}

/** A world at the hour, its view over the blocks 1 and 2 of the street. */
export function ambientWorld(hour: number, seed = 31): Sim {
  const sim = atHour(new Sim(undefined, seed), hour);
  sim.viewLeft = VIEW_LEFT;
  sim.viewRight = VIEW_RIGHT;
  return sim;
}

/** Blocks 1 and 2 (block 1 starts at 1960). */
export const VIEW_LEFT = 1900;
export const VIEW_RIGHT = 4100;

export function testArt(): ArtBaker {
  return new ArtBaker(fakeArtHost());
}

/** The scene's layers an ambient view draws into. */
export function ambientLayers() {
  return { back: new Container(), depth: new Container({ sortableChildren: true }), overlay: new Container(), sky: new Container() };
}

/** Counts the world's random draws from now on. */
export function countDraws(sim: Sim): { count: number } {
  const counter = { count: 0 };
  const draw = sim.rand;
  Object.defineProperty(sim, 'rand', {
    value: () => {
      counter.count++;
      return draw();
    },
  });
  return counter;
}

/** Makes the slot (added when the world has none yet) a grown building of the stall. */
export function building(sim: Sim, index: number, stallId = 'xoi'): void {
  while (sim.slots.length <= index) sim.addSlot();
  const slot = sim.slots[index];
  slot.stallId = stallId;
  slot.tier = 4;
}

/** A fixed sequence of random values, repeating. */
export function sequence(...values: number[]): () => number {
  let i = 0;
  return () => values[i++ % values.length];
}
