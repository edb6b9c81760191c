import { Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { houseNumberPlate } from '../../ui';
import type { House, Sim } from '../../world';
import { DoorLeaf } from './DoorLeaf';
import { FrontPeople } from './FrontPeople';
import { ShopFront } from './ShopFront';

/** Houses this far beyond the view get their fronts. */
const VIEW_PAD = 600;
const PLATE_SCALE = 0.72;
const CORNER_KEY = 'c';

function pageClock(): number {
  return typeof performance === 'undefined' ? Date.now() : performance.now();
}

/** Where a house's number plate hangs. */
export function platePlace(h: House, rented: boolean): { x: number; y: number } {
  if (!rented && h.use === 'home') return { x: h.x + h.w / 2, y: 864 };
  if (!rented && h.use === 'mixed') return { x: h.x + h.w - 84, y: 868 };
  const rightSide = h.key.startsWith('t') && !h.key.startsWith('t0-') && h.key.endsWith('-0');
  return { x: rightSide ? h.x + h.w - 110 : h.x + 58, y: 934 };
}

/**
 * The street's house fronts in and near the view: one shop front per shop
 * house, one door leaf per home door and one number plate per house, made
 * and destroyed as the camera moves.
 */
export class FrontRow {
  readonly fronts = new Map<string, ShopFront>();
  readonly homeDoors = new Map<string, DoorLeaf>();
  readonly plates = new Map<string, Container>();
  readonly plateRented = new Map<string, boolean>();
  readonly plateLayer = new Container();
  private readonly people = new FrontPeople();

  constructor(
    readonly art: ArtBaker,
    readonly sim: Sim,
    readonly back: Container,
    readonly depth: Container,
    private readonly now: () => number = pageClock,
  ) {
    back.addChild(this.plateLayer);
  }

  addFront(house: House): ShopFront {
    const front = new ShopFront(house, this.art, this.sim, this.back, this.depth, this.now);
    this.fronts.set(house.key, front);
    this.back.addChild(this.plateLayer);
    return front;
  }

  update(t: number, dt: number): void {
    const sim = this.sim;
    const seen = new Set<string>();
    const people = this.people.gather(sim);
    for (const house of sim.houses(sim.viewLeft - VIEW_PAD, sim.viewRight + VIEW_PAD)) {
      const key = house.key;
      seen.add(key);
      const rented = sim.houseRented(house);
      if (rented) {
        this.dropFront(key);
        this.dropDoor(key);
      } else if (house.use !== 'home') {
        let front = this.fronts.get(key) ?? this.addFront(house);
        if (front.starved) {
          this.dropFront(key);
          front = this.addFront(house);
        }
        front.refresh(house);
        front.update(sim, t, dt, people);
      }
      if (house.homeDoor !== null && !rented) {
        let door = this.homeDoors.get(key);
        if (!door) {
          door = new DoorLeaf(house, this.back);
          this.homeDoors.set(key, door);
        }
        door.update(sim, dt);
      }
      this.updatePlate(house, rented);
    }
    for (const key of [...this.fronts.keys()]) if (!seen.has(key)) this.dropFront(key);
    for (const key of [...this.homeDoors.keys()]) if (!seen.has(key)) this.dropDoor(key);
    for (const key of [...this.plates.keys()]) if (!seen.has(key)) this.dropPlate(key);
  }

  private updatePlate(house: House, rented: boolean): void {
    const key = house.key;
    if (this.plates.has(key) && this.plateRented.get(key) !== rented) this.dropPlate(key);
    if (this.plates.has(key) || (key === CORNER_KEY && rented)) return;
    const plate = houseNumberPlate(house.no);
    plate.scale.set(PLATE_SCALE);
    const at = platePlace(house, rented);
    plate.position.set(at.x, at.y);
    this.plateLayer.addChild(plate);
    this.plates.set(key, plate);
    this.plateRented.set(key, rented);
  }

  private dropFront(key: string): void {
    this.fronts.get(key)?.destroy();
    this.fronts.delete(key);
  }

  private dropDoor(key: string): void {
    this.homeDoors.get(key)?.destroy();
    this.homeDoors.delete(key);
  }

  private dropPlate(key: string): void {
    this.plates.get(key)?.destroy({ children: true });
    this.plates.delete(key);
    this.plateRented.delete(key);
  }

  destroy(): void {
    for (const key of [...this.fronts.keys()]) this.dropFront(key);
    for (const key of [...this.homeDoors.keys()]) this.dropDoor(key);
    for (const key of [...this.plates.keys()]) this.dropPlate(key);
  }
}
