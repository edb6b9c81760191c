import type { Container } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import { dialogueLines, stallCatalog, tierDef } from '../../../content';
import { ParkMiller, type Look } from '../../../shared';
import type { Sim, Slot } from '../../../world';
import { pickOf, teeLook } from '../ambientLook';
import { randomLineText } from '../lineText';
import { noBossName, noColleagueName } from '../texts';
import { Tenant, type PairAct, type TowerAct } from './Tenant';
import { COLUMNS, paneFree, paneOf, panesOf, PANE_W, type Pane } from './towerPanes';
import { craftActs, towerFights, towerGossip, towerLines, towerQuarrels, type Exchange } from './towerTexts';

// The towers' lines join the dialogue lines when this module loads.
for (const [id, texts] of Object.entries(towerLines)) if (!dialogueLines.has(id)) dialogueLines.add({ id, texts: [...texts] });

export const TOWER_SEED = 98765;
const FIRST_AFTER = 2;
const EVERY = 3;
const EVERY_SPAN = 4;
/** Buildings this far outside the view still get tenants. */
const NEAR_VIEW = 250;
const MOST_TENANTS = 5;
const PER_TOWER = 3;
const PAIR_SECONDS = 14;
const PAIR_SPAN = 4;
const SOLO_SECONDS = 9;
const SOLO_SPAN = 7;
const SAY_FROM = 1;
const SAY_SPAN = 1.5;
const WORKER_LOOK = 0.7;
const PANTS = 0x3c3a38;
const COOK_SHIRT = 0xfffdf6;
const STAFF_ACCENT = 0xfffdf6;
const heads = ['hair', 'hairLong', 'cap'] as const;

/** What the staff do upstairs at each time of day, by hour. */
const actsByHour: ReadonlyArray<[before: number, acts: readonly TowerAct[]]> = [
  [10, ['phone', 'boxes', 'wipe', 'paper', 'chat', 'water', 'meet']],
  [14, ['eat', 'nap', 'meet', 'meet', 'paper', 'chat']],
  [18, ['meet', 'paper', 'phone', 'boxes', 'count', 'chat', 'meet']],
  [Number.POSITIVE_INFINITY, ['count', 'meet', 'meet', 'chat', 'nap', 'paper']],
];

const exchanges: Readonly<Record<PairAct, readonly Exchange[]>> = { meet: towerGossip, argue: towerQuarrels, fight: towerFights };
const isPair = (act: TowerAct): act is PairAct => act === 'meet' || act === 'argue' || act === 'fight';

/** The most tenants at once for this many buildings in view. */
export function tenantCap(towers: number): number {
  return Math.min(MOST_TENANTS, 2 * towers + 1);
}

const isBuilding = (slot: Slot) => slot.stallId !== null && tierDef(slot.tier).art === 'building';

/**
 * The staff upstairs in the player's office buildings: short scenes behind
 * the panes of each building in view, from counting money to fighting over a
 * raincoat, on a random source of their own.
 */
export class OfficeTowerLife {
  readonly tenants: Tenant[] = [];
  timer = FIRST_AFTER;
  time = 0;
  readonly seed = TOWER_SEED;
  private readonly random = new ParkMiller(TOWER_SEED);
  private readonly rand = () => this.random.next();
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private readonly back: Container;
  private readonly overlay: Container;

  constructor(art: ArtBaker, sim: Sim, back: Container, overlay: Container) {
    this.art = art;
    this.sim = sim;
    this.back = back;
    this.overlay = overlay;
  }

  update(dt: number, left: number, right: number): void {
    this.time += dt;
    this.timer -= dt;
    if (this.timer <= 0) {
      this.timer = EVERY + EVERY_SPAN * this.rand();
      this.spawn(left, right);
    }
    const time = this.time;
    for (let i = this.tenants.length - 1; i >= 0; i--) {
      const tenant = this.tenants[i];
      const slot = this.sim.slots[tenant.slot];
      if (!slot || !isBuilding(slot) || slot.stallId !== tenant.kind) tenant.leave();
      tenant.update(dt, time);
      if (!tenant.finished) continue;
      tenant.destroy();
      this.tenants.splice(i, 1);
    }
  }

  /** The buildings in or near the view. */
  private towers(left: number, right: number): Slot[] {
    return this.sim.ownedSlots.filter((slot) => isBuilding(slot) && slot.x >= left - NEAR_VIEW && slot.x <= right + NEAR_VIEW);
  }

  private spawn(left: number, right: number): void {
    const towers = this.towers(left, right);
    if (towers.length === 0 || this.tenants.length >= tenantCap(towers.length)) return;
    const rand = this.rand;
    const tower = pickOf(towers, rand);
    if (this.tenants.filter((t) => t.slot === tower.index).length >= PER_TOWER) return;
    const stall = stallCatalog.get(tower.stallId!);
    const craft = craftActs[stall.id];
    const r = rand();
    let act: TowerAct;
    if (craft && r < 0.32) act = 'craft';
    else if (r < 0.42) act = 'selfie';
    else if (r < 0.5) act = 'argue';
    else if (r < 0.55) act = 'fight';
    else act = pickOf(actsByHour.find(([before]) => this.sim.hour < before)![1], rand);
    const free = panesOf(tower.x).filter((pane) => paneFree(pane, this.tenants));
    if (free.length === 0) return;
    const pane = pickOf(free, rand);
    const pair = isPair(act) && this.pairFits(pane, tower.x);
    const looks = [this.lookFor(act, tower, stall.awning)];
    if (pair) looks.push(this.lookFor(act, tower, stall.awning));
    const fill = this.blanks(stall.short);
    let say: string;
    let reply: string | null = null;
    if (pair) {
      const [line, answer] = pickOf(exchanges[act as PairAct], rand);
      say = fill(line);
      reply = fill(answer);
    } else {
      const text = act === 'craft' ? pickOf(craft!.texts, rand) : randomLineText(`tower.${isPair(act) ? 'chat' : act}`, rand);
      say = fill(text ?? '');
    }
    this.tenants.push(
      new Tenant(
        this.art,
        {
          kind: stall.id,
          slot: tower.index,
          act,
          x: pair ? pane.x + PANE_W / 2 : pane.x,
          top: pane.top,
          pair,
          looks,
          facing: rand() < 0.5 ? 1 : -1,
          total: pair ? PAIR_SECONDS + PAIR_SPAN * rand() : SOLO_SECONDS + SOLO_SPAN * rand(),
          sayAt: SAY_FROM + SAY_SPAN * rand(),
          say,
          reply,
          craft: act === 'craft' && craft ? { prop: craft.prop, stall: stall.id } : null,
        },
        { back: this.back, overlay: this.overlay },
        rand,
      ),
    );
  }

  /** A pair needs the pane and its right neighbour; the last column has none. */
  private pairFits(pane: Pane, x: number): boolean {
    return pane.column < COLUMNS - 1 && paneFree(paneOf(x, pane.floor, pane.column + 1), this.tenants);
  }

  private lookFor(act: TowerAct, tower: Slot, awning: number): Look {
    const rand = this.rand;
    if (act === 'craft') return teeLook(COOK_SHIRT, PANTS, 'cap', awning);
    const staff = this.sim.workers.filter((w) => w.slot === tower.index);
    if (staff.length > 0 && rand() < WORKER_LOOK) return pickOf(staff, rand).look;
    return teeLook(awning, PANTS, pickOf(heads, rand), STAFF_ACCENT);
  }

  /** Fills a line's blanks: the stall, the boss and a colleague. */
  private blanks(short: string): (text: string) => string {
    const boss = this.sim.playerName || noBossName;
    const names = this.sim.workers.map((w) => w.name).filter((name) => name);
    const colleague = names.length > 0 ? pickOf(names, this.rand) : noColleagueName;
    const stall = short.toLocaleLowerCase('vi');
    return (text) => text.replaceAll('{s}', stall).replaceAll('{boss}', boss).replaceAll('{co}', colleague);
  }
}
