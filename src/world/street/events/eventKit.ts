// What the random street events share: the extras they make.

import type { Person } from '../../records';
import type { StreetEvent } from '../streetEvents';

/** An extra the event made: in its cast, and gone when it ends. */
export function addTemp(ev: StreetEvent, p: Person): void {
  if (!ev.cast.includes(p.id)) ev.cast.push(p.id);
  ev.temp = [...(ev.temp ?? []), p.id];
}
