// The operations through which pages, cards and the boot change the world.

import { describe, expect, it } from 'vitest';
import type { Sim } from '../index';
import { newWorld } from './worldFixture';

describe('restocking choice of the Books page', () => {
  it.each([
    { fill: null, on: false, kept: 75 },
    { fill: 50, on: true, kept: 50 },
    { fill: 100, on: true, kept: 100 },
  ])('set to $fill: on $on at $kept per cent', ({ fill, on, kept }) => {
    const sim = newWorld();
    sim.setAutoSupply(75);
    sim.setAutoSupply(fill);
    expect([sim.autoSupply, sim.supplyFill]).toEqual([on, kept]);
  });
});

// What a waiting request hands over is handed over once; asking again finds nothing.
describe.each<{ name: string; raise: (sim: Sim) => void; take: (sim: Sim) => unknown; given: unknown; none: unknown }>([
  {
    name: 'a delivery bill',
    raise: (sim) => (sim.billDue = { cost: 240, x: 900 }),
    take: (sim) => sim.takeBill(),
    given: { cost: 240, x: 900 },
    none: null,
  },
  {
    name: "the investor's offer",
    raise: (sim) => (sim.investorOffer = true),
    take: (sim) => sim.takeInvestorOffer(),
    given: true,
    none: false,
  },
  {
    name: "the Journal's person to open",
    raise: (sim) => sim.focusJournal(12),
    take: (sim) => sim.readJournalTab('people'),
    given: 12,
    none: null,
  },
])('$name', ({ raise, take, given, none }) => {
  it('is taken once', () => {
    const sim = newWorld();
    expect(take(sim)).toEqual(none);
    raise(sim);
    expect(take(sim)).toEqual(given);
    expect(take(sim)).toEqual(none);
  });
});

describe('drawing a Journal tab', () => {
  it("reads that tab's news and leaves the other tabs' marks", () => {
    const sim = newWorld();
    sim.markNews('people', [3]);
    sim.markNews('stories');
    sim.readJournalTab('people');
    expect([...sim.journalNews.keys()]).toEqual(['stories']);
    expect(sim.latestNewsTab()).toBe('stories');
  });
});

describe('records kept once per game', () => {
  it.each<{ name: string; note: (sim: Sim) => void; list: (sim: Sim) => readonly string[]; item: string }>([
    { name: 'a chapter shown', note: (sim) => sim.markChapterSeen('Màn 2'), list: (sim) => sim.storiesSeen, item: 'Màn 2' },
    { name: 'an update gift', note: (sim) => sim.noteGift('tet'), list: (sim) => sim.giftsGot, item: 'tet' },
  ])('$name is listed once however often it is noted', ({ note, list, item }) => {
    const sim = newWorld();
    const before = list(sim).length;
    note(sim);
    note(sim);
    expect(list(sim).length).toBe(before + 1);
    expect(list(sim).filter((x) => x === item)).toEqual([item]);
  });
});
