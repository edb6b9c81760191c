// The doors people come out of and go into: home doors, open shop doors,
// shutters with somebody living behind them, and the mall.

import { goodsCatalog } from '../../content';
import type { House } from './houses';
import { CORNER_KEY } from './houses';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import { inView, outsideView } from '../core/view';

declare module '../Sim' {
  interface Sim {
    /** The corner house is still lived in: the ticket trade has not outgrown it. */
    cornerIsHome(): boolean;
    /** A closed shop front behind which people live. */
    shutterHome(house: House): boolean;
    visibleDoors(): number[];
    doorUsable(x: number, shopper?: boolean): boolean;
  }
}

const MALL_DOOR_OFFSET = 10240;
const NEAR_BIG_STALL = 256;
const DOOR_REACH = 600;

/** One of the player's building-tier stalls has its counter within 60 px of x. */
function buildingAt(sim: Sim, x: number): boolean {
  return sim.ownedSlots.some((slot) => sim.tierOf(slot).art === 'building' && Math.abs(sim.counterX(slot) - x) <= 60);
}

simMethods({
  cornerIsHome(): boolean {
    for (const goods of goodsCatalog.list()) {
      const art = this.levelOf(goods).art;
      if (art !== 'cabinet' && art !== 'umbrella') return false;
    }
    return true;
  },

  shutterHome(house: House): boolean {
    if (house.use === 'home' || house.homeDoor !== null || house.vacant || house.shopW <= 0) return false;
    if (this.houseRented(house) || this.shopOpen(house)) return false;
    if (house.locked && house.locked[1] - house.locked[0] >= house.shopW - 1) return false;
    return house.key === CORNER_KEY ? this.cornerIsHome() : true;
  },

  visibleDoors(): number[] {
    const h = this.hour;
    const bigStalls = this.ownedSlots
      .filter((slot) => {
        const art = this.tierOf(slot).art;
        return art === 'shop' || art === 'building';
      })
      .map((slot) => this.counterX(slot));
    const doors: number[] = [];
    for (const house of this.houses()) {
      let door: number | null = null;
      if (house.homeDoor !== null) door = house.homeDoor;
      else if (this.shopOpen(house) && (house.key !== CORNER_KEY || this.cornerIsHome())) door = house.door;
      else if (h >= 5.5 && h < 22 && this.shutterHome(house) && this.rand() < 0.35) door = house.door;
      if (door === null) continue;
      if (outsideView(this, door, 60)) continue;
      if (bigStalls.some((cx) => Math.abs(cx - door) <= NEAR_BIG_STALL)) continue;
      doors.push(door);
    }
    const mall = this.config.crossWidth + MALL_DOOR_OFFSET;
    if (h >= 8 && h < 21.5 && inView(this, mall)) doors.push(mall, mall);
    return doors;
  },

  doorUsable(x: number, shopper = false): boolean {
    // By index: walkers to doors ask every step, and a for-of loop makes an iterator while the code is cold.
    const near = this.houses(x - DOOR_REACH, x + DOOR_REACH);
    for (let i = 0; i < near.length; i++) {
      const house = near[i];
      if (Math.abs(house.center - x) > DOOR_REACH) continue;
      if (house.homeDoor !== null && Math.abs(house.homeDoor - x) <= 6) return !buildingAt(this, house.center);
      if (house.shopW > 0 && x >= house.shopX - 4 && x <= house.shopX + house.shopW + 4) {
        if (this.houseRented(house)) return false;
        if (house.locked && x >= house.locked[0] && x <= house.locked[1]) return false;
        if (!this.shopOpen(house) && !(shopper && this.shutterHome(house))) return false;
        return Math.abs(x - house.door) <= 6;
      }
    }
    return true;
  },
});
