import { describe, expect, it } from 'vitest';
import { newSocialState, RelationshipBook, relationshipTiers, tierOfScore } from '../relations';
import { callName } from '../../../../content';
import { putPerson } from '../../../__tests__';
import { fixRandom } from '../../../business/leases/__tests__';
import { socialWorld, staffAtWork, standing } from '../../__tests__/socialFixture';

const DAY = 1;

function book(): RelationshipBook {
  return new RelationshipBook(newSocialState());
}

describe('the relationship book', () => {
  it('counts each repeat purchase for 1/√n of the first, and a favour in full every time', () => {
    const b = book();
    const buys = [1, 2, 3, 4].map(() => {
      const before = b.get(1)?.t ?? 0;
      b.gain(1, 'buy', 3, DAY);
      return b.get(1)!.t - before;
    });
    expect(buys.map((g) => Math.round(g * 100) / 100)).toEqual([3, 2.12, 1.73, 1.5]);
    b.gain(2, 'favor', 6, DAY);
    b.gain(2, 'favor', 6, DAY);
    expect(b.get(2)!.t).toBe(12);
  });

  it('needs variety as well as score: 50 from buys alone is tier 2, and a hurt adds a kind that lifts it to 4', () => {
    const b = book();
    b.state.rel[1] = { t: 50, k: { buy: 20 }, first: DAY, last: DAY };
    expect([b.tier(1), b.tierName(1)]).toEqual([2, 'Khách quen']);
    b.hurt(1, 2, DAY);
    expect([b.get(1)!.t, b.tier(1)]).toEqual([48, 4]);
  });

  it.each([
    [0, 0],
    [5.9, 0],
    [6, 1],
    [29.9, 2],
    [46, 4],
    [82, 6],
    [100, 6],
  ])('reads score %d alone as tier %d', (score, tier) => {
    expect(tierOfScore(score)).toBe(tier);
  });

  it('a gain returns the tier it reached only when it rose, and keeps counting at the cap', () => {
    const b = new RelationshipBook(newSocialState(), () => 10);
    expect(b.gain(1, 'favor', 7, DAY)).toBe(1);
    expect(b.gain(1, 'favor', 7, DAY)).toBe(-1);
    expect([b.get(1)!.t, b.get(1)!.k.favor]).toEqual([10, 2]);
  });

  it('hurting an introducer by 10 lowers everyone introduced by 5, never below 0, and leaves the last day alone', () => {
    const b = book();
    b.state.rel[1] = { t: 40, k: { buy: 1 }, first: DAY, last: DAY };
    expect(b.introduce(1, 2, DAY)).toBe(true);
    expect(b.introduce(1, 3, DAY)).toBe(true);
    b.get(3)!.t = 2;
    b.hurt(1, 10, 5);
    expect([b.get(1)!.t, b.get(2)!.t, b.get(3)!.t]).toEqual([30, 11, 0]);
    expect([b.get(1)!.last, b.get(1)!.k.hurt]).toEqual([DAY, 1]);
  });

  it.each<[string, (b: RelationshipBook) => boolean]>([
    ['oneself', (b) => b.introduce(1, 1, DAY)],
    ['someone introduced already by another', (b) => b.introduce(1, 4, DAY)],
    ['an introducer without a record', (b) => b.introduce(9, 2, DAY)],
    ['someone already at 40% of the introducer', (b) => b.introduce(1, 5, DAY)],
    ['someone whose score is capped below 100', (b) => b.introduce(1, 2600, DAY)],
  ])('refuses to introduce %s, changing nothing', (_name, attempt) => {
    const b = new RelationshipBook(newSocialState(), (id) => (id > 2500 ? 5.9 : 100));
    b.state.rel[1] = { t: 50, k: { buy: 1 }, first: DAY, last: DAY };
    b.state.rel[3] = { t: 50, k: { buy: 1 }, first: DAY, last: DAY };
    b.introduce(3, 4, DAY);
    b.state.rel[5] = { t: 20, k: { talk: 1 }, first: DAY, last: DAY };
    const before = JSON.stringify(b.state);
    expect(attempt(b)).toBe(false);
    expect(JSON.stringify(b.state)).toBe(before);
  });

  it('gives the highest tier whose score and kinds are both met, across scores and kinds of every tier', () => {
    const b = book();
    const kinds = ['buy', 'talk', 'help', 'favor', 'hurt'] as const;
    const scores = [...new Set(relationshipTiers.flatMap((row) => [row.score - 0.01, row.score, row.score + 0.5]))].filter((t) => t >= 0);
    let id = 0;
    for (const t of [...scores, 100]) {
      for (let n = 0; n <= kinds.length; n++) {
        const k = Object.fromEntries(kinds.map((kind, i) => [kind, i < n ? 1 : 0]));
        b.state.rel[++id] = { t, k, first: DAY, last: DAY };
        const plain = relationshipTiers.reduce((tier, row, i) => (t >= row.score && n >= row.kinds ? i : tier), 0);
        expect(b.tier(id), `score ${t}, ${n} kinds`).toBe(plain);
      }
    }
  });

  it('counts those at a tier or above and finds the top tier as a list of every record would', () => {
    const b = book();
    expect([b.countFrom(0), b.countFrom(1), b.topTier()]).toEqual([0, 0, 0]);
    const kinds = ['buy', 'talk', 'help', 'favor', 'hurt'] as const;
    for (let id = 1; id <= 60; id++) {
      const k = Object.fromEntries(kinds.slice(0, id % 6).map((kind, i) => [kind, (id + i) % 3]));
      b.state.rel[id * 7] = { t: (id * 37) % 101, k, first: DAY, last: DAY };
    }
    const tiers = b.ids().map((id) => b.tier(id));
    for (let tier = 0; tier <= 7; tier++) expect(b.countFrom(tier), `tier ${tier}`).toBe(tiers.filter((t) => t >= tier).length);
    expect(b.topTier()).toBe(Math.max(...tiers));
    expect(new Set(tiers).size).toBeGreaterThan(4);
  });

  it('gives the first n acquaintances in the order of the whole sorted list, ties by id', () => {
    for (const [records, spread] of [[0, 10], [5, 3], [80, 7], [300, 40], [300, 1000]]) {
      const b = book();
      for (let i = 0; i < records; i++) {
        const id = (i * 7919) % 5003;
        b.state.rel[id] = { t: ((i * 31) % spread) / 2, k: {}, first: DAY, last: DAY };
      }
      for (const n of [0, 1, 7, 60, 400]) expect(b.best(n), `${records} records, best ${n}`).toEqual(b.acquaintances().slice(0, n));
    }
  });

  it('keeps eight notes at most, without repeats, dropping the oldest', () => {
    const b = book();
    for (let i = 0; i < 9; i++) b.note(1, `n${i}`, DAY);
    b.note(1, 'n8', DAY);
    expect(b.get(1)!.notes).toEqual(['n1', 'n2', 'n3', 'n4', 'n5', 'n6', 'n7', 'n8']);
  });

  it('saves the best 4000 of 5000 and everyone an introduction, a note or a circle holds', () => {
    const b = book();
    for (let id = 1; id <= 5000; id++) b.state.rel[id] = { t: id / 100, k: { buy: 1 }, first: DAY, last: DAY };
    b.state.intros.push([4990, 3, DAY]);
    b.note(4, 'hay mua xôi', DAY);
    b.state.open = { 5: DAY };
    const kept = Object.keys(b.trimmed().rel).map(Number);
    expect(kept).toHaveLength(4003);
    expect(kept).toEqual(expect.arrayContaining([3, 4, 5, 1001, 5000]));
    expect(kept).not.toContain(1000);
    expect(b.trimmed()).toMatchObject({ seen: {}, ties: [] });
  });
});

describe('the world over the book', () => {
  it('caps an unopened circle person at 5.9, tier 0, until let in', () => {
    const sim = socialWorld();
    for (let i = 0; i < 5; i++) sim.soc.gain(2600, 'favor', 6, sim.day);
    expect([sim.soc.get(2600)!.t, sim.soc.tier(2600)]).toEqual([5.9, 0]);
    sim.social.open = { 2600: sim.day };
    sim.soc.gain(2600, 'favor', 6, sim.day);
    expect(sim.soc.get(2600)!.t).toBeCloseTo(11.9);
  });

  it('a purchase that lifts a regular to tier 3 has the buyer say so, and may bring a friend along', () => {
    const sim = socialWorld();
    const regular = sim.residents.find((r) => r.friends.length > 0)!;
    const buyer = putPerson(sim, 'stall', { rid: regular.id });
    standing(sim, regular.id, 29, ['talk', 'buy']);
    const events: Array<[string, string, unknown]> = [];
    sim.bus.on({ subject: 'game' }, (e) => events.push([e.verb, e.id, e.data]));
    fixRandom(sim, [0]);
    sim.relate(buyer, 'buy', 3);
    const friend = regular.friends[0];
    expect(events).toEqual([
      ['relTier', String(regular.id), { tier: 3 }],
      ['introduced', String(regular.id), { to: friend }],
    ]);
    expect(buyer.sayKey).toBe('rel.intro');
    expect(sim.soc.get(friend)).toMatchObject({ by: regular.id, k: { intro: 1 } });
    expect(sim.soc.get(friend)!.t).toBeCloseTo(0.4 * sim.soc.get(regular.id)!.t);
  });

  it('a person without a resident identity gains nothing', () => {
    const sim = socialWorld();
    sim.relate(putPerson(sim, 'stall', { rid: undefined }), 'buy', 3);
    expect(sim.soc.acquaintances()).toEqual([]);
  });

  it('builds a new book when the social record is replaced', () => {
    const sim = socialWorld();
    const first = sim.soc;
    expect(sim.soc).toBe(first);
    sim.social = newSocialState();
    expect(sim.soc).not.toBe(first);
    expect(sim.soc.state).toBe(sim.social);
  });

  it.each([
    [3, false],
    [4, true],
  ])('a relation last renewed %d days ago cools: %s', (daysAgo, cools) => {
    const sim = socialWorld();
    sim.day = 10;
    standing(sim, 12, 20, ['buy'], sim.day - daysAgo);
    sim.coolRelations();
    // Tier 2 loses 0.8 + 0.45 × 2 a day, and falls to tier 1.
    expect(sim.soc.get(12)!.t).toBeCloseTo(cools ? 18.3 : 20);
  });

  it('marks the people tab and tells how many cooled below their tier, naming the first; the staff stay warm', () => {
    const sim = socialWorld();
    sim.day = 10;
    const told: unknown[] = [];
    sim.bus.on({ verb: 'secretDone' }, (e) => told.push(e.data));
    standing(sim, 12, 16.5, ['buy'], 2);
    standing(sim, 13, 16.5, ['buy'], 2);
    staffAtWork(sim, { rid: 13 });
    sim.coolRelations();
    const first = callName(sim.resident(12)!);
    expect(told).toEqual([
      { story: 'cool', text: `Lâu không gặp: 1 người nguội đi (${first}…) — mời nước, hỏi thăm để hâm lại` },
    ]);
    expect(sim.journalNews.get('people')?.ids).toEqual(new Set([12]));
    expect(sim.soc.get(13)!.t).toBe(16.5);
  });

  it('knows people by tier, notes, known links and sightings, only those that resolve', () => {
    const sim = socialWorld();
    standing(sim, 1, 10);
    standing(sim, 2, 3);
    sim.soc.note(3, 'bán xôi', sim.day);
    sim.soc.discover(4, 5, 'bạn bè');
    sim.social.seen = { 9001: sim.day, 7000: sim.day };
    expect([...sim.knownIds()].sort((a, b) => a - b)).toEqual([1, 3, 4, 5, 9001]);
  });

  it('carries ties into a new world: the town memory, the book, the clues and the stories', () => {
    const old = socialWorld();
    standing(old, 21, 40, ['buy', 'talk']);
    old.memOf(21).fam = 4;
    old.deals.clues[21] = 2;
    old.story.flags.push('met');
    const ties = old.keepTies();
    const fresh = socialWorld();
    fresh.applyTies(JSON.parse(JSON.stringify(ties)));
    expect(fresh.soc.tier(21)).toBe(3);
    expect(fresh.memOf(21).fam).toBe(4);
    expect(fresh.deals.clues[21]).toBe(2);
    expect(fresh.story).toMatchObject({ flags: ['met'], lastStage: -99 });
    old.social.rel[21].t = 0;
    expect(fresh.soc.get(21)!.t).toBe(40);
  });
});
