import { describe, expect, it } from 'vitest';
import { defaultWorldConfig } from '../../shared';
import { Sim } from '../../world';
import type { Link } from '../journalModel';
import { storyDoorOf, storyEntries, type StoryEntry } from '../view';
import { MAP_W, storyMapLayout } from '../storyMap';

const SEED = 20260925;

function storiedWorld(): Sim {
  const sim = new Sim(defaultWorldConfig, SEED);
  sim.day = 9;
  sim.director.castAll();
  return sim;
}

const entry = (key: string, people: number[]): StoryEntry => ({ key, title: key, dots: '', details: [], open: false, people });
const distance = (a: { x: number; y: number }, b: { x: number; y: number }) => Math.hypot(a.x - b.x, a.y - b.y);

describe('the stories tab’s entries', () => {
  it('lists nothing in a world where nothing has happened yet', () => {
    expect(storyEntries(storiedWorld())).toEqual([]);
  });

  it('numbers the secrets with clues before the stories, each with the residents it is about', () => {
    const sim = storiedWorld();
    sim.director.markSeen('attic', 'gossipMeet');
    sim.director.markSeen('attic', 'copMorning');
    const secret = sim.allSecrets[0];
    sim.secrets[secret.id] = { found: [secret.clues[0].id] };

    const [first, second, ...rest] = storyEntries(sim);
    expect(rest).toEqual([]);
    expect(first).toMatchObject({
      key: `secret:${secret.id}`,
      title: secret.hint.replace(/…$/, ''),
      dots: '●' + '○'.repeat(secret.clues.length - 1),
      details: [secret.clues[0].note],
      open: false,
    });
    expect(first.people.sort()).toEqual([...new Set(Object.values(sim.secretCast[secret.id]))].sort());
    expect(second).toMatchObject({ key: 'story:attic', title: 'Tầng gác tiệm sửa xe', dots: '●●○○○○' });
    expect(second.details).toEqual(sim.story.notes.attic);
    expect(second.people.sort()).toEqual(Object.values(sim.story.cast.attic).sort());
  });

  it('opens a revealed secret that waits for a decision, and shows the chosen action once decided', () => {
    const sim = storiedWorld();
    const secret = sim.allSecrets[0];
    sim.secrets[secret.id] = { found: secret.clues.map((c) => c.id), revealed: 8 };
    expect(storyEntries(sim)[0]).toMatchObject({ title: secret.title, open: true, dots: '●'.repeat(secret.clues.length) });
    expect(storyEntries(sim)[0].details.at(-1)).toBe('Chưa quyết — người trong chuyện sẽ tìm gặp bạn');
    sim.secrets[secret.id].done = secret.actions[0].id;
    expect(storyEntries(sim)[0]).toMatchObject({ open: false });
    expect(storyEntries(sim)[0].details.at(-1)).toBe(secret.actions[0].label);
  });

  it('keeps a story’s dots to six, notes first', () => {
    const sim = storiedWorld();
    for (const beat of ['gossipMeet', 'copMorning', 'loverMeet', 'gamblerCredit', 'nightVisit', 'gossipRumor', 'collector']) {
      sim.director.markSeen('attic', beat);
    }
    const story = storyEntries(sim).find((e) => e.key === 'story:attic')!;
    expect(story.dots).toBe('●●●●●●');
    expect(story.details).toEqual(sim.story.notes.attic.slice(-6));
  });
});

describe('the story map', () => {
  it.each([
    [1, 200],
    [2, 200],
    [3, 330],
    [10, 330],
  ])('is %i entries on a map 340 px wide and %i px high', (count, height) => {
    const layout = storyMapLayout(Array.from({ length: count }, (_, i) => entry(`e${i}`, [])), new Set(), [])!;
    expect([layout.width, layout.height]).toEqual([MAP_W, height]);
    expect(layout.entries.map((e) => e.index)).toEqual(Array.from({ length: count }, (_, i) => i));
  });

  it('draws nothing without entries', () => {
    expect(storyMapLayout([], new Set(), [])).toBeNull();
  });

  it.each([2, 3, 7])('puts %i entries on a ring of radius 118 round the middle', (count) => {
    const layout = storyMapLayout(Array.from({ length: count }, (_, i) => entry(`e${i}`, [])), new Set(), [])!;
    const middle = { x: layout.width / 2, y: layout.height / 2 };
    for (const e of layout.entries) expect(distance(e, middle)).toBeCloseTo(118, 6);
    const apart = layout.entries.map((e, i) => distance(e, layout.entries[(i + 1) % count]));
    expect(Math.min(...apart)).toBeGreaterThan(60);
  });

  it('draws only the known people, counts the others, and sets people of two entries nearer the middle than either', () => {
    const known = new Set([1, 2, 3, 4, 5]);
    const layout = storyMapLayout([entry('a', [1, 2, 90]), entry('b', [2, 3, 91, 92]), entry('c', [4, 5])], known, [])!;
    expect(layout.entries.map((e) => e.unknown)).toEqual([1, 2, 0]);
    expect(layout.people.map((p) => p.id).sort()).toEqual([1, 2, 3, 4, 5]);
    const middle = { x: layout.width / 2, y: layout.height / 2 };
    const shared = layout.people.find((p) => p.id === 2)!;
    expect(shared.entries).toEqual([0, 1]);
    for (const e of layout.entries.slice(0, 2)) expect(distance(shared, middle)).toBeLessThan(distance(e, middle));
    expect(distance(shared, layout.entries[0])).toBeCloseTo(distance(shared, layout.entries[1]), 6);
  });

  it('fans a single entry’s people 52 px round it, apart from each other, inside the map', () => {
    const known = new Set([11, 12, 13, 14, 21, 22, 23]);
    const layout = storyMapLayout([entry('a', [11, 12, 13, 14]), entry('b', [21]), entry('c', [22, 23])], known, [])!;
    for (const p of layout.people) {
      expect(p.x).toBeGreaterThan(0);
      expect(p.x).toBeLessThan(layout.width);
      expect(p.y).toBeGreaterThan(0);
      expect(p.y).toBeLessThan(layout.height);
          }
    // The top entry's fan turns inward rather than leaving the map.
    for (const p of layout.people) expect(distance(p, layout.entries[p.entries[0]])).toBeCloseTo(52, 6);
    expect(layout.people.filter((p) => p.entries[0] === 0).every((p) => p.y > layout.entries[0].y - 52)).toBe(true);
    const fan = layout.people.filter((p) => p.entries[0] === 0);
    for (let i = 1; i < fan.length; i++) expect(distance(fan[i], fan[i - 1])).toBeGreaterThan(30);
  });

  it('keeps the known pairs whose both people are drawn', () => {
    const links: Link[] = [
      { a: 1, b: 2, label: 'vợ chồng' },
      { a: 2, b: 50, label: 'nợ tiền' },
      { a: 60, b: 61, label: 'bạn cũ' },
    ];
    const layout = storyMapLayout([entry('a', [1]), entry('b', [2, 50])], new Set([1, 2]), links)!;
    expect(layout.pairs).toEqual([links[0]]);
  });
});

describe('the person card’s way into a story room', () => {
  it.each([
    ['the home holds a story’s room', true, true],
    ['no story door on the street', false, false],
  ])('with %s, the mechanic’s card shows “Ghé nhà”: %s', (_case, door, shown) => {
    const sim = storiedWorld();
    const mechanic = sim.story.cast.attic.mechanic;
    const home = sim.resident(mechanic)!.home!;
    if (door) sim.story.doors[home] = 'attic/attic';
    expect(storyDoorOf(sim, mechanic)).toBe(shown ? home : null);
  });

  it('shows it only on the cards of people living behind that door', () => {
    const sim = storiedWorld();
    const mechanic = sim.story.cast.attic.mechanic;
    const home = sim.resident(mechanic)!.home!;
    sim.story.doors[home] = 'attic/attic';
    const housemates = sim.residents.filter((r) => r.home === home).map((r) => r.id);
    expect(housemates.length).toBeGreaterThan(1);
    const withButton = sim.residents.filter((r) => storyDoorOf(sim, r.id) !== null).map((r) => r.id);
    expect(withButton.sort()).toEqual(housemates.sort());
    expect(storyDoorOf(sim, 2501)).toBeNull();
  });
});
