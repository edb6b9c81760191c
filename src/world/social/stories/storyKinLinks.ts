import type { Sim } from '../../Sim';
import { authoredStories } from './authoredStories';

/** Kin links the cast stories make, [a, b, kind] with b the kind of a: every cast role with a relation to another role. */
export function storyKinLinks(sim: Sim): Array<[number, number, string]> {
  const links: Array<[number, number, string]> = [];
  for (const story of authoredStories) {
    const cast = sim.story.cast[story.id];
    if (!cast) continue;
    for (const role of story.roles) {
      if (!role.rel) continue;
      const [other, relation] = role.rel;
      if (cast[other] !== undefined && cast[role.name] !== undefined) links.push([cast[other], cast[role.name], relation]);
    }
  }
  return links;
}
