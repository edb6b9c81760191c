// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest';
import type { Sim } from '../../../world';
import { castDirector } from '../../../world/social/stories/__tests__';
import { INTERIOR_ID, openInterior } from '..';

/** The attic story's mechanic's room, its door open. */
function atticRoom(): Sim {
  const { host, director } = castDirector();
  director.state.flags.push('denKnown', 'blackmail');
  host.tiers = 2;
  host.hour = 23;
  director.update(4, false);
  return { director } as unknown as Sim;
}

const spot = (label: string) => document.querySelector<HTMLButtonElement>(`#${INTERIOR_ID} button[aria-label="${label}"]`)!;
const caption = () => document.querySelector(`#${INTERIOR_ID}`)!.children[2].textContent;

describe('openInterior', () => {
  afterEach(() => document.body.replaceChildren());

  it('shows what a spot held again after the last search closed the door', () => {
    const sim = atticRoom();
    expect(openInterior(sim, 't1-0', () => {})).toBe(true);
    const labels = [...document.querySelectorAll(`#${INTERIOR_ID} button[aria-label]`)].map((b) => b.getAttribute('aria-label')!);
    spot(labels[0]).click();
    const first = caption();
    for (const label of labels.slice(1)) spot(label).click();
    expect(sim.director.interior('t1-0')).toBeNull();
    spot(labels[0]).click();
    expect(caption()).toBe(first);
    expect(first).toContain(labels[0]);
  });

  it('opens nothing for a door without a room, or over an open one', () => {
    const sim = atticRoom();
    expect(openInterior(sim, 'no-such-home', () => {})).toBe(false);
    expect(openInterior(sim, 't1-0', () => {})).toBe(true);
    expect(openInterior(sim, 't1-0', () => {})).toBe(false);
    expect(document.querySelectorAll(`#${INTERIOR_ID}`)).toHaveLength(1);
  });
});
