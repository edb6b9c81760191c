// The street's bins and litter, how clean the street's habits are, and the
// garbage truck that comes for a full bin in view.

import { blockLeft, blockWidth } from '../../shared';
import { simFields, simMethods } from '../extendSim';
import type { Look } from '../records';
import type { Sim } from '../Sim';
import { sendSupplier } from '../business/supplierVehicles';

export interface Bin {
  id: number;
  /** x where it stands. */
  home: number;
  x: number;
  y: number;
  /** 0..1.3 */
  fill: number;
  carriedBy: number | null;
}

export interface Litter {
  id: number;
  x: number;
  y: number;
  kind: number;
  /** A sweeper is on its way. */
  claimed: boolean;
}

declare module '../Sim' {
  interface Sim {
    bins: Bin[];
    litter: Litter[];
    garbageTruck: number | null;
    ensureBins(): void;
    /** The bin not being carried that stands closest to x. */
    nearestBin(x: number): Bin | undefined;
    /** Puts something into the bin, up to what it holds. */
    fillBin(bin: Bin, amount: number): void;
    /** 0..0.7: how much the street keeps itself clean. */
    cleanHabit(): number;
    /** Whether a person drops litter, given the chance p before the street's habits. */
    litters(p: number): boolean;
    dropLitter(x: number, y: number): void;
    maybeGarbageTruck(): void;
  }
}

simFields(() => ({ bins: [], litter: [], garbageTruck: null }));

/** Bins stand in every block this far into the block, and one beside the stand. */
const BLOCK_BIN_X = 470;
const STAND_BIN_DX = 175;
/** Bins are placed this far beyond the view on either side. */
const BIN_MARGIN = 600;
const MAX_LITTER = 30;
const FULL_BIN = 0.75;
/** What a bin holds at most, overflowing. */
const BIN_CAPACITY = 1.3;
const garbageLook: Look = { shirt: 0xf08a2e, pants: 0x3c3a38, head: 'cap', accent: 0xf08a2e, top: 'shirt' };

/** A bin for this home, unless one stands there already. */
function placeBin(sim: Sim, home: number): void {
  // By index: asked for every block in view every step, and a for-of loop makes an iterator while the code is cold.
  const bins = sim.bins;
  for (let i = 0; i < bins.length; i++) if (bins[i].home === home) return;
  const fill = 0.15 + 0.4 * sim.rand();
  sim.bins.push({ id: sim.nextId++, home, x: home, y: sim.config.curbY - 34, fill, carriedBy: null });
}

simMethods({
  ensureBins(): void {
    const cfg = this.config;
    placeBin(this, cfg.standX + STAND_BIN_DX);
    const first = Math.max(0, Math.floor((this.viewLeft - BIN_MARGIN - cfg.crossWidth) / blockWidth));
    for (let r = first; blockLeft(cfg, r) < this.viewRight + BIN_MARGIN; r++) placeBin(this, blockLeft(cfg, r) + BLOCK_BIN_X);
  },

  nearestBin(x: number): Bin | undefined {
    let best: Bin | undefined;
    for (const bin of this.bins) {
      if (bin.carriedBy !== null) continue;
      if (!best || Math.abs(bin.x - x) < Math.abs(best.x - x)) best = bin;
    }
    return best;
  },

  fillBin(bin: Bin, amount: number): void {
    bin.fill = Math.min(BIN_CAPACITY, bin.fill + amount);
  },

  cleanHabit(): number {
    const lying = this.litter.length;
    const tidy = lying <= 2 ? 0.15 : lying <= 6 ? 0.07 : 0;
    const swept = this.sweptAt >= 0 && this.hour >= this.sweptAt ? 0.2 : 0;
    return Math.min(0.7, Math.min(0.35, this.day * 0.012) + tidy + swept);
  },

  litters(p: number): boolean {
    return this.rand() < p * (1 - this.cleanHabit());
  },

  dropLitter(x: number, y: number): void {
    if (this.litter.length > MAX_LITTER) return;
    const lx = x + (this.rand() - 0.5) * 40;
    const ly = y + 10 + this.rand() * 20;
    const kind = Math.floor(this.rand() * 3);
    this.litter.push({ id: this.nextId++, x: lx, y: ly, kind, claimed: false });
  },

  maybeGarbageTruck(): void {
    if (this.garbageTruck !== null) {
      const truck = this.vehicleById(this.garbageTruck);
      if (truck && truck.state !== 'gone') return;
      this.garbageTruck = null;
    }
    const bin = this.bins.find(
      (b) => b.fill >= FULL_BIN && b.carriedBy === null && this.viewLeft < b.x && b.x < this.viewRight,
    );
    if (!bin) return;
    const sent = sendSupplier(this, {
      vehicleKind: 'xerac',
      model: 'garbage',
      look: garbageLook,
      from: this.offscreenX(1, bin.x),
      park: (start, length) => this.parkSpot(bin.x + 80, length, start),
      slotIndex: -2,
      qty: bin.id,
    });
    if (sent) this.garbageTruck = sent.vehicle.id;
  },
});
