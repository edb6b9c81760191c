// The hero's optional fields, registered unset by the concerns that write
// them, so that the hero is made with all of them and keeps one layout (he is
// read on every step).

import { LaterFields, type OptionalField } from '../core/layout';
import type { Hero } from '../records';

export const laterHeroFields = new LaterFields<OptionalField<Hero>>('hero');
