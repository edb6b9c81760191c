import { callName } from '../../content';
import type { Sim } from '../../world';

/**
 * A story's text with its cast roles ({cop}, {elder} ...) filled with the
 * cast residents' address forms; every other placeholder stays for the
 * nudge's own values.
 */
export function fillStoryText(world: Sim, story: string, text: string): string {
  return text.replace(/\{(\w+)\}/g, (whole, role: string) => {
    const rid = world.director.rid(story, role);
    const resident = rid === null ? null : world.resident(rid);
    return resident ? callName(resident) : whole;
  });
}
