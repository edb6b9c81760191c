// What the social life asks of parts of the world not built yet, each a
// stand-in of the real operation's shape, to be replaced where it lands.

import type { Sim } from '../Sim';

/** Kin links the authored stories make: [a, b, kind], b being the kind of a. None until the stories land. */
export function storyKinLinks(_sim: Sim): Array<[number, number, string]> {
  return [];
}
