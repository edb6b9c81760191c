// A goods buyer left waiting at a stall nobody serves waves again for
// someone to come.

import type { Sim } from '../../../Sim';

export function releaseUnclaimedBuyers(sim: Sim): void {
  const people = sim.people;
  for (let i = 0; i < people.length; i++) {
    const p = people[i];
    if (p.kind === 'goods' && p.state === 'buying' && !sim.claimed(p)) p.state = 'waving';
  }
}
