import { Container } from 'pixi.js';
import { recordCanvases, testArt } from '../../figures/__tests__';
import { Sim, type House } from '../../world';
import { ShopFront } from '../front/ShopFront';

export const FRAME = 1 / 60;

/** A world with the street opened and the whole street in view. */
export function shopWorld(seed = 77): Sim {
  recordCanvases();
  const sim = new Sim(undefined, seed);
  sim.questsDone.add('veso.man1');
  sim.viewLeft = 0;
  sim.viewRight = 8000;
  return sim;
}

/** Sets the world's clock to a game hour. */
export function atHour(sim: Sim, hour: number): void {
  const { dayStartHour, dayEndHour, dayLength } = sim.config;
  sim.clock = ((hour - dayStartHour) / (dayEndHour - dayStartHour)) * dayLength;
}

/** The first shop house of that interior kind (not vacant, not behind a stall). */
export function shopHouse(sim: Sim, interior: string): House {
  const house = sim
    .houses(0, 60000)
    .find((h) => h.shop.interior === interior && h.use !== 'home' && !h.vacant && !h.locked && !sim.houseRented(h));
  if (!house) throw new Error(`no ${interior} house`);
  return house;
}

/** A front over its own layers, and a driver that runs it for some seconds. */
export function frontOf(sim: Sim, house: House) {
  const back = new Container();
  const depth = new Container({ sortableChildren: true });
  let clock = 0;
  const front = new ShopFront(house, testArt(), sim, back, depth, () => clock);
  let t = 0;
  const run = (secs: number, each?: () => void) => {
    for (let n = Math.round(secs / FRAME); n > 0; n--) {
      t += FRAME;
      clock += FRAME * 1000;
      front.update(sim, t, FRAME);
      each?.();
    }
  };
  return { front, back, depth, run };
}
