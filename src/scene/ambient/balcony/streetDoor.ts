import type { Sim } from '../../../world';
import type { Balcony } from './balconies';

/** Where the balcony's house lets its people out onto the street: its home door, else its door, else below the balcony. */
export function streetDoorOf(sim: Sim, balcony: Balcony): number {
  const house = sim.houses(balcony.left, balcony.right).find((h) => h.key === balcony.house);
  return house?.homeDoor ?? house?.door ?? (balcony.left + balcony.right) / 2;
}

/** A figure passing through a street door keeps it open this long, renewed every frame. */
export const DOOR_HELD = 1.2;

/** Keeps a house's street door open while a figure passes through it. */
export function holdDoor(sim: Sim, door: number): void {
  sim.doors.set(door, DOOR_HELD);
}
