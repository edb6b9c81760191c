// Operations of the social life that the street scenes call before they are
// built, with the signatures they will have. Replace the body here when the
// real operation lands; the callers stay as they are.

import type { Sim } from '../../Sim';

/** The secret scene in the shared event slot (social life: neighbourhood secrets). */
export function updateSecretScene(_sim: Sim, _dt: number): void {}
