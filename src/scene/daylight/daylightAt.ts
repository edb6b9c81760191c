import { daylightKeys, type Daylight } from './daylightKeys';
import { mixColour } from './mixColour';

/** The light at an hour: the first key until 5:00, the last after 21:00, mixed between keys. */
export function daylightAt(hour: number): Daylight {
  const first = daylightKeys[0];
  const last = daylightKeys[daylightKeys.length - 1];
  if (hour <= first.hour) return { sky: first.sky, tint: first.tint, alpha: first.alpha };
  if (hour > last.hour) return { sky: last.sky, tint: last.tint, alpha: last.alpha };
  const i = daylightKeys.findIndex((key) => hour <= key.hour);
  const a = daylightKeys[i - 1];
  const b = daylightKeys[i];
  const u = (hour - a.hour) / (b.hour - a.hour);
  return { sky: mixColour(a.sky, b.sky, u), tint: mixColour(a.tint, b.tint, u), alpha: a.alpha + (b.alpha - a.alpha) * u };
}
