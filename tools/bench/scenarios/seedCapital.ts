import type { Sim } from '../../../src/world/index';

/** The investor's seed money, paid in and booked as the opening of a game books it. */
export function seedCapital(sim: Sim, amount: number): void {
  sim.receive('invest', 'Nhà đầu tư rót vốn · Vốn mồi khởi nghiệp', amount);
}
