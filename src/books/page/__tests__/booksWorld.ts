import { Sim } from '../../../world';

/** A new game's world, its books reconciled; as the start of a game does, the open period exists before the first entry. */
export function booksWorld(): Sim {
  const sim = new Sim();
  sim.playerName = 'Lan';
  sim.reconcileBooks();
  sim.bookPeriod();
  return sim;
}
