import { describe, expect, it } from 'vitest';
import { checkBooks, type Sim } from '../../../index';
import { adults, atTier, socialWorld } from '../../__tests__/socialFixture';
import { achievementById } from '../achievementTable';

function unlockedAfter(sim: Sim, secs: number): string[] {
  const got: string[] = [];
  sim.bus.on({ subject: 'game', verb: 'achievement' }, (e) => got.push(String(e.id)));
  for (let t = 0; t < secs; t += 0.5) sim.updateAchievements(0.5);
  return got;
}

const fixtures: Array<[string, (sim: Sim) => void]> = [
  ['know20', (sim) => adults(sim, 20).forEach((id) => atTier(sim, id, 1))],
  ['friend', (sim) => atTier(sim, adults(sim, 1)[0], 4)],
  ['family', (sim) => atTier(sim, adults(sim, 1)[0], 6)],
  ['links10', (sim) => { for (let i = 0; i < 10; i++) sim.social.known[`${i}-${i + 100}`] = 'bạn'; }],
  ['intro', (sim) => sim.social.intros.push([1, 2, 1])],
  ['attic_report', (sim) => (sim.story.seen['attic/decide=report'] = 1)],
  ['attic_turn', (sim) => (sim.story.seen['attic/decide=turn'] = 1)],
  ['attic_silent', (sim) => (sim.story.ended.attic = 'silent')],
  ['sisters_meet', (sim) => (sim.story.seen['sisters/mediate=broker'] = 1)],
  ['ticket_repay', (sim) => (sim.story.seen['ticket/justice=repay'] = 1)],
  ['ticket_police', (sim) => (sim.story.ended.ticket = 'police')],
  ['secret_hutieu', (sim) => (sim.secrets.hutieu = { found: [], revealed: 3 })],
  ['secret_siblings', (sim) => (sim.secrets.siblings = { found: [], revealed: 3, done: 'meet' })],
  ['rumor10', (sim) => { for (let i = 0; i < 10; i++) sim.emit('game', 'rumorHeard', 0, {}); }],
  ['days7', (sim) => (sim.day = 7)],
  ['inner1', (sim) => (sim.social.open = { 2501: 1 })],
];

describe('achievements', () => {
  it.each(fixtures)('%s unlocks within 3 s of its condition, with its event', (id, arrange) => {
    const sim = socialWorld(1000, 10);
    expect(unlockedAfter(sim, 3)).not.toContain(id);
    arrange(sim);
    expect(unlockedAfter(sim, 3)).toContain(id);
    expect(sim.achieved[id]).toBe(sim.day);
  });

  it('judges nothing in the opening tutorial and stays unlocked once reached', () => {
    const sim = socialWorld(1000, 10);
    sim.day = 7;
    sim.intro = { phase: 'walk', t: 0 } as unknown as Sim['intro'];
    expect(unlockedAfter(sim, 6)).toEqual([]);
    sim.intro = null;
    expect(unlockedAfter(sim, 3)).toContain('days7');
    sim.day = 1;
    expect(unlockedAfter(sim, 3)).not.toContain('days7');
    expect(sim.perk('days7')).toBe(true);
  });

  it('the stories’ choices that leave a later beat to end the story unlock only with their mend', () => {
    const sim = socialWorld(1000, 10);
    sim.story.ended.attic = 'afterRaid';
    sim.story.ended.ticket = 'oldmanThanks';
    sim.story.ended.sisters = 'reunion';
    expect(unlockedAfter(sim, 3).filter((id) => /attic|sisters|ticket/.test(id))).toEqual([]);
    sim.story.seen['attic/decide=report'] = 2;
    sim.story.seen['ticket/justice=repay'] = 2;
    sim.story.seen['sisters/mediate=meet'] = 2;
    expect(unlockedAfter(sim, 3).sort()).toEqual(['attic_report', 'sisters_meet', 'ticket_repay']);
  });

  it.each([
    ['know20', 34, [34, 20]],
    ['know50', 60, [50, 50]],
  ] as const)('%s with %i acquaintances shows progress %j', (id, n, progress) => {
    const sim = socialWorld(1000, 10);
    adults(sim, n).forEach((rid) => atTier(sim, rid, 1));
    expect(achievementById(id)!.progress!(sim)).toEqual(progress);
  });
});

describe('a full circle', () => {
  /** Everyone of the first circle let in, then `drop` of them taken out, plus one person of the next circle. */
  const letIn = (sim: Sim, drop: number): void => {
    const [first, second] = [...new Set(Object.values(sim.circles.meta).map((m) => m.circle))];
    const of = (circle: string) => Object.values(sim.circles.meta).filter((m) => m.circle === circle).map((m) => m.rid);
    const open: Record<number, number> = {};
    for (const rid of of(first).slice(drop)) open[rid] = 1;
    open[of(second)[0]] = 1;
    sim.social.open = open;
  };

  it.each([
    ['every person of one circle', 0, true],
    ['all but one of a circle', 1, false],
  ] as const)('%s let in: done %s', (_name, drop, done) => {
    const sim = socialWorld(1000, 10);
    expect(achievementById('inner_full')!.done(sim)).toBe(false);
    letIn(sim, drop);
    expect(achievementById('inner_full')!.done(sim)).toBe(done);
  });
});

describe('perks and favours', () => {
  it.each([
    [1, 400],
    [12, 2400],
    [20, 3000],
  ])('with %i acquaintances at tier 3 the neighbours give %ik', (n, gift) => {
    const sim = socialWorld(1000, 10);
    adults(sim, n).forEach((id) => atTier(sim, id, 3));
    expect(sim.perkGiftAmount()).toBe(gift);
  });

  it('sets the supply discount by maximum: friend after family leaves 0.18', () => {
    const sim = socialWorld(1000, 10);
    sim.applyPerk('family');
    sim.applyPerk('friend');
    expect(sim.discount.supply).toBe(0.18);
    sim.applyPerk('links10');
    expect(sim.discount.veso).toBe(0.06);
  });

  it('refuses favours in order and changes nothing', () => {
    const sim = socialWorld(1000, 10);
    atTier(sim, adults(sim, 1)[0], 4);
    expect(sim.usePerk('know20')).toBe('Chưa mở khóa');
    expect(sim.usePerk('friend')).toBe('Chưa mở khóa');
    sim.achieved.friend = 1;
    sim.achieved.attic_turn = 1;
    sim.perkUsed.friend = 1;
    expect(sim.usePerk('friend')).toBe('Đã nhờ rồi — đang có hiệu lực');
    sim.perkUsed.attic_turn = sim.day - 1;
    expect([sim.perkWait('attic_turn'), sim.usePerk('attic_turn')]).toEqual([2, 'Còn 2 ngày nữa mới nhờ tiếp được']);
    sim.perkUsed = {};
    sim.phase = 'closing';
    expect(sim.usePerk('attic_turn')).toBe('Chờ sáng mai mở hàng');
    sim.phase = 'open';
    sim.ev = { type: 'lion', phase: 'come', t: 0, x: 0, cast: [], helpers: [] };
    expect(sim.usePerk('attic_turn')).toBe('Ngoài phố đang có chuyện, lát nữa nha');
    expect(sim.perkUsed).toEqual({});
  });

  it('plays the favour: the neighbour comes, the gift is booked, the scene ends', () => {
    const sim = socialWorld(1000, 10);
    const rid = adults(sim, 1)[0];
    atTier(sim, rid, 3);
    sim.achieved.attic_report = 1;
    const told: string[] = [];
    sim.bus.on({ subject: 'game', verb: 'perkUsed' }, (e) => told.push(String(e.data.text)));
    const before = sim.coins;
    expect(sim.usePerk('attic_report')).toBeNull();
    expect(sim.ev?.type).toBe('perk');
    expect(sim.personById(sim.ev!.actor!)!.rid).toBe(rid);
    for (let i = 0; i < 60 * 60 && sim.ev; i++) sim.updateEvents(1 / 60);
    expect(sim.ev).toBeNull();
    expect(told).toEqual(['Bà con góp 400k']);
    expect(sim.coins - before).toBe(400);
    expect(sim.perkWait('attic_report')).toBe(5);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('does the favour at once when its neighbour has left the street', () => {
    const sim = socialWorld(1000, 10);
    sim.achieved.attic_turn = 1;
    sim.raidPlan = { day: sim.day, at: 15, warned: false };
    expect(sim.usePerk('attic_turn')).toBeNull();
    sim.personById(sim.ev!.actor!)!.state = 'gone';
    sim.updateEvents(1 / 60);
    expect([sim.ev, sim.raidPlan, sim.planRaidQuiet]).toEqual([null, null, sim.day + 1]);
  });
});
