// What the secrets' teaser asks of the achievements' perks before they are
// built, with the signatures they will have.

import type { Sim } from '../../Sim';

/** An achievement perk whose action can be used now: its id and action label; none until the perks land. */
export function perkWait(_sim: Sim): { id: string; label: string } | null {
  return null;
}

/** A perk's worth as a text; empty until the perks land. */
export function perkValue(_sim: Sim, _id: string): string {
  return '';
}
