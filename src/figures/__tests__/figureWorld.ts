import { Container } from 'pixi.js';
import { Sim, type Person, type Worker } from '../../world';

const look = { shirt: 0x3f7fb5, pants: 0x2e2a28, head: 'hair', accent: 0xffffff, top: 'tee' };

/** A world in the morning's open trade, with the whole street in view. */
export function figureWorld(): Sim {
  const sim = new Sim(undefined, 77);
  sim.viewLeft = 0;
  sim.viewRight = 6000;
  return sim;
}

/** A person of that kind and state standing at x on the walk line. */
export function personAt(sim: Sim, x: number, fields: Partial<Person> = {}): Person {
  const p = sim.newPerson('npc', null, { ...look }, x, sim.config.walkY, 1);
  Object.assign(p, fields);
  sim.people.push(p);
  return p;
}

/** A ticket seller on shift at the stand. */
export function sellerAt(sim: Sim, x: number): Worker {
  const worker: Worker = {
    id: 'goods-veso-0',
    slot: null,
    goodsId: 'veso',
    index: 0,
    x,
    y: sim.config.stallY,
    dir: 1,
    pose: 'idle',
    task: null,
    work: null,
    servingId: null,
    dishId: null,
    look: { ...look },
    name: 'Lan',
    rid: 0,
    hunger: 0,
    tired: 0,
    shift: 'working',
    shiftTimer: 0,
  };
  sim.workers.push(worker);
  return worker;
}

/** The scene's two layers of figures. */
export function layers() {
  return { depth: new Container({ sortableChildren: true }), overlay: new Container() };
}
