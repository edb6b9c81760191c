// How full the street is and where newcomers enter; the spawners themselves
// and the customers' choices get their bodies with the moving street, and
// until then nobody new arrives.

import { customerKinds } from '../content';
import type { CustomerKind, GoodsDef } from '../content';
import { simMethods } from './extendSim';
import type { Look, Person, Slot } from './records';

declare module './Sim' {
  interface Sim {
    /** The density factor that divides every spawn interval. */
    crowd(): number;
    /** The hour's part of the density. */
    baseCrowd(): number;
    /** Entry or exit x on the side `dir`, well outside the view. */
    offscreenX(dir: number, x: number): number;
    spawnPasser(): void;
    spawnCat(): void;
    spawnRat(): void;
    spawnVendor(): void;
    spawnVisitor(): void;
    spawnNeighborVisit(): void;
    spawnResident(): void;
    spawnStallCustomer(slot: Slot, force?: boolean): Person | null;
    spawnGoodsBuyer(goods: GoodsDef, force?: boolean): Person | null;
    spawnWholesaler(goods: GoodsDef): void;
    /** A customer kind drawn by weight and the hour's demand among those the filter passes. */
    pickDef(filter?: (kind: CustomerKind) => boolean): CustomerKind;
    lookFor(kind: CustomerKind): Look;
    spawnPerson(
      kind: string,
      def: CustomerKind | null,
      look: Look,
      vehicleKind: string,
      fromRight: boolean,
      stopX: number | null,
      nearX: number,
    ): Person | null;
    sendAway(person: Person, angry: boolean): void;
    acqUpset(person: Person, amount: number): void;
  }
}

const OFFSCREEN_STEP = 700;
const OFFSCREEN_MARGIN = 380;

simMethods({
  crowd(): number {
    return this.baseCrowd() * this.perfCrowd * this.crowdTrim * (1 - 0.8 * this.tideLv);
  },

  baseCrowd(): number {
    if (this.demo) return 1;
    if (this.phase === 'summary') return 0.18;
    const h = this.hour;
    if (h < 6) return 0.45 + (h - 5) * 0.4;
    if (h < 18.5) return 1;
    if (h < 20) return 1 - ((h - 18.5) / 1.5) * 0.45;
    return Math.max(0.2, 0.55 - (h - 20) * 0.35);
  },

  offscreenX(dir: number, x: number): number {
    const n = x + OFFSCREEN_STEP * dir;
    if (dir > 0) return n > this.viewRight + OFFSCREEN_MARGIN ? n : this.viewRight + OFFSCREEN_MARGIN;
    return n < this.viewLeft - OFFSCREEN_MARGIN ? n : this.viewLeft - OFFSCREEN_MARGIN;
  },

  spawnPasser(): void {},
  spawnCat(): void {},
  spawnRat(): void {},
  spawnVendor(): void {},
  spawnVisitor(): void {},
  spawnNeighborVisit(): void {},
  spawnResident(): void {},
  spawnStallCustomer(): Person | null {
    return null;
  },
  spawnGoodsBuyer(): Person | null {
    return null;
  },
  spawnWholesaler(): void {},

  pickDef(filter: (kind: CustomerKind) => boolean = () => true): CustomerKind {
    // Without the weighted draw, the kind a fall-through would give.
    const kinds = customerKinds.list().filter(filter);
    return kinds[kinds.length - 1];
  },

  lookFor(kind: CustomerKind): Look {
    return { shirt: kind.color, pants: 0x4a4440, head: kind.heads?.[0] ?? 'hair', accent: 0xffffff, top: 'tee' };
  },

  spawnPerson(): Person | null {
    return null;
  },
  sendAway(): void {},
  acqUpset(): void {},
});
