// Where each of the hero's tasks is done, and whether a task still makes
// sense (the buyer may have left, the cabinet run dry, staff taken the lot).

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { HeroTask, Person } from '../records';

declare module '../Sim' {
  interface Sim {
    /** Where the task is carried out, or null when its person is gone. */
    taskSpot(task: HeroTask): { x: number; y: number } | null;
    taskValid(task: HeroTask): boolean;
  }
}

const MOUNTED_DX = 130;
const WALKER_DX = 85;

/** The person a sell or receive task is about. */
export function taskPerson(sim: Sim, task: HeroTask): Person | undefined {
  return sim.personLive(task.personId);
}

function beside(sim: Sim, person: Person): { x: number; y: number } {
  const side = sim.hero.x >= person.x ? 1 : -1;
  if (person.mounted) return { x: person.x + side * MOUNTED_DX, y: sim.config.parkY - 100 };
  return { x: person.x + side * WALKER_DX, y: person.y - 10 };
}

simMethods({
  taskSpot(task: HeroTask): { x: number; y: number } | null {
    const cfg = this.config;
    const slot = task.slot === undefined ? undefined : this.slots[task.slot];
    switch (task.kind) {
      case 'stall':
        return slot ? { x: this.counterX(slot), y: cfg.stallY - 14 } : null;
      case 'home':
        return this.homeSpot();
      case 'call':
        return { x: this.hero.x, y: this.hero.y };
      case 'refill':
        return { x: cfg.standX - 95, y: cfg.stallY + 6 };
      case 'setup':
        return slot ? { x: this.counterX(slot) - 110, y: cfg.stallY + 18 } : null;
      case 'table': {
        if (!slot) return null;
        const place = this.tableAt(slot, slot.tablesOut);
        return { x: place.x + 50, y: place.y + 6 };
      }
      case 'sell':
      case 'receive': {
        const person = taskPerson(this, task);
        return person ? beside(this, person) : null;
      }
      default:
        return null;
    }
  },

  taskValid(task: HeroTask): boolean {
    switch (task.kind) {
      case 'stall': {
        const slot = task.slot === undefined ? undefined : this.slots[task.slot];
        return Boolean(slot?.stallId) && !this.slotManned(slot!.index);
      }
      case 'sell': {
        const buyer = taskPerson(this, task);
        const held = this.hero.carried.get(buyer?.goodsId ?? '') ?? 0;
        return Boolean(buyer) && (buyer!.state === 'waving' || buyer!.state === 'buying') && held > 0;
      }
      case 'receive':
        return taskPerson(this, task)?.state === 'delivering';
      case 'refill':
        return (this.stock.get(task.goodsId ?? '') ?? 0) > 0;
      default:
        return true;
    }
  },
});
