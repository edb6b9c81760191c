import type { Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { ParkMiller } from '../../shared';
import type { Sim } from '../../world';
import { pickOf } from './ambientLook';
import { manCall, womanCall } from './texts';
import { BuildingLife } from './balcony/BuildingLife';
import { OfficeTowerLife } from './towers/OfficeTowerLife';
import { BirdFlocks } from './windows/BirdFlocks';
import { BlockProps } from './windows/BlockProps';
import { CaughtGuest } from './windows/CaughtGuest';
import { DayGuest, type Nearby } from './windows/DayGuest';
import { FrostGuest } from './windows/FrostGuest';
import { NightGuest } from './windows/NightGuest';
import { TossedClothes } from './windows/TossedClothes';
import { visibleWindows, type HalfWindow } from './windows/visibleWindows';
import type { GuestContext, WindowGuest } from './windows/WindowGuest';

export const WINDOWS_SEED = 12345;
const GUEST_FIRST = 3;
const GUEST_EVERY = 4;
const GUEST_SPAN = 6;
const NIGHT_FIRST = 20;
const NIGHT_EVERY = 35;
const NIGHT_SPAN = 40;
/** Night acts start at 19:18. */
const NIGHT_FROM = 19.3;
const FROST_SHARE = 0.45;
const NIGHT_SHARE = 0.3;
const GUESTS = 2;
const GUESTS_ASKED = 4;
/** Two vignettes never share a window: nothing within this of another. */
const SAME_WINDOW = 10;
/** A complaint comes from a window at least this far from the noisy one. */
const NEAR_DX = 150;
const NEAR_DSILL = 30;
const COMPLAIN_SECONDS = 5;
const DAY_SECONDS = 8;
const DAY_SPAN = 8;

/** The acts of the day's vignettes, by the hour they start before. */
const dayActs: ReadonlyArray<[before: number, acts: readonly string[]]> = [
  [9, ['laundry', 'water', 'stretch', 'blanket', 'chat']],
  [17, ['chat', 'laundry', 'water', 'chat']],
  [Number.POSITIVE_INFINITY, ['karaoke', 'chat', 'karaoke', 'chat']],
];

export interface GuestOptions {
  act?: string;
  near?: Nearby;
}

/**
 * The street's ambient layer: the blocks' trees, hydrants and pots, short
 * scenes in the tube houses' windows (by day chores and chat, at night
 * couples, a caught lover and steamed-up glass that bring complaints from
 * the neighbours), birds crossing the sky, and the balcony and office-tower
 * lives it drives. Its own choices draw from a Park–Miller generator of its
 * own, never from the world's.
 */
export class CityWindowsLife {
  readonly art: ArtBaker;
  readonly sim: Sim;
  readonly guests: WindowGuest[] = [];
  readonly balcony: BuildingLife;
  readonly tower: OfficeTowerLife;
  readonly blocks: BlockProps;
  readonly birds: BirdFlocks;
  readonly tossed: TossedClothes;
  guestTimer = GUEST_FIRST;
  nightTimer = NIGHT_FIRST;
  readonly seed = WINDOWS_SEED;
  time = 0;
  private readonly random = new ParkMiller(WINDOWS_SEED);
  private readonly rand = () => this.random.next();
  private readonly context: GuestContext;

  constructor(art: ArtBaker, sim: Sim, back: Container, depth: Container, overlay: Container, sky: Container) {
    this.art = art;
    this.sim = sim;
    this.blocks = new BlockProps(art, sim, back, depth);
    this.balcony = new BuildingLife(art, sim, back, overlay, depth);
    this.tower = new OfficeTowerLife(art, sim, back, overlay);
    this.birds = new BirdFlocks(sky, this.rand);
    this.tossed = new TossedClothes(overlay, this.rand);
    this.context = {
      art,
      back,
      overlay,
      rand: this.rand,
      toss: (kind, color, x, y) => this.tossed.toss(kind, color, x, y),
    };
  }

  update(dt: number, left: number, right: number): void {
    const sim = this.sim;
    this.time += dt;
    this.ensureProps(left, right);
    this.blocks.update(this.time, left, right);
    this.guestTimer -= dt;
    if (this.guestTimer <= 0) {
      this.guestTimer = GUEST_EVERY + GUEST_SPAN * this.rand();
      this.spawnGuest(left, right);
    }
    this.nightTimer -= dt;
    if (this.nightTimer <= 0) {
      this.nightTimer = NIGHT_EVERY + NIGHT_SPAN * this.rand();
      const night = sim.hour >= NIGHT_FROM || sim.phase === 'summary';
      if (night && !sim.demo) {
        const r = this.rand();
        this.spawnGuest(left, right, { act: r < FROST_SHARE ? 'frost' : r < FROST_SHARE + NIGHT_SHARE ? 'night' : 'caught' });
      }
    }
    for (let i = this.guests.length - 1; i >= 0; i--) {
      const guest = this.guests[i];
      guest.update(dt, this.time);
      if (!guest.complained && guest.life >= guest.complainAt) {
        guest.complained = true;
        this.spawnGuest(left, right, { act: 'complain', near: { x: guest.x, sill: guest.sill, names: guest.names } });
      }
      if (!guest.finished) continue;
      guest.destroy();
      this.guests.splice(i, 1);
    }
    this.tossed.update(dt);
    this.birds.update(dt, left, right);
    this.balcony.update(dt, left, right);
    this.tower.update(dt, left, right);
  }

  ensureProps(left: number, right: number): void {
    this.blocks.ensureProps(left, right);
  }

  /** Starts a vignette in a free half window in view; null when there is none or enough run already. */
  spawnGuest(left: number, right: number, options?: GuestOptions): WindowGuest | null {
    if (this.guests.length >= (options ? GUESTS_ASKED : GUESTS)) return null;
    const near = options?.near;
    let free = visibleWindows(this.sim, left, right).filter(
      (w) => !this.guests.some((g) => Math.abs(g.x - w.x) < SAME_WINDOW && Math.abs(g.sill - w.sill) < SAME_WINDOW),
    );
    if (near) free = free.filter((w) => Math.abs(w.x - near.x) >= NEAR_DX || Math.abs(w.sill - near.sill) >= NEAR_DSILL);
    if (free.length === 0) return null;
    const spot = near ? nearest(free, near) : pickOf(free, this.rand);
    const act = options?.act ?? pickOf(dayActs.find(([before]) => this.sim.hour < before)![1], this.rand);
    const guest = this.guestFor(act, spot, near);
    this.guests.push(guest);
    return guest;
  }

  private guestFor(act: string, spot: HalfWindow, near?: Nearby): WindowGuest {
    const names = this.namesAt(spot.x);
    switch (act) {
      case 'night':
        return new NightGuest(this.context, spot, names);
      case 'caught':
        return new CaughtGuest(this.context, spot, names);
      case 'frost':
        return new FrostGuest(this.context, spot, names);
      case 'complain':
        return new DayGuest(this.context, spot, act, COMPLAIN_SECONDS, names, near);
      default:
        return new DayGuest(this.context, spot, act, DAY_SECONDS + DAY_SPAN * this.rand(), names);
    }
  }

  /** How the house's grown-ups are called: the first woman, then the first man. */
  private namesAt(x: number): string[] {
    const adults = this.sim.residentsAtX(x).filter((r) => r.age === 'adult');
    const woman = adults.find((r) => r.female);
    const man = adults.find((r) => !r.female);
    return [...(woman ? [womanCall(woman.name)] : []), ...(man ? [manCall(man.name)] : [])];
  }
}

function nearest(windows: readonly HalfWindow[], near: Nearby): HalfWindow {
  let best = windows[0];
  let bestD = Number.POSITIVE_INFINITY;
  for (const w of windows) {
    const d = Math.hypot(w.x - near.x, w.sill - near.sill);
    if (d < bestD) {
      best = w;
      bestD = d;
    }
  }
  return best;
}

