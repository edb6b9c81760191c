import { describe, expect, it } from 'vitest';
import type { StoryDirector } from '../StoryDirector';
import { castDirector, castId, playStories, type FakeHost } from './storyFixture';

describe('story director: staging and pacing', () => {
  it('stages one beat per check, 1.5 game hours apart over all stories and one per story a day', () => {
    const { host, director } = castDirector();
    host.day = 3;
    host.hour = 7.5;
    director.update(4, false);
    expect(host.live('customer').map((p) => p.rid)).toEqual([castId('attic', 'gossip')]);
    const first = host.live('customer')[0];
    first.state = 'gone';
    director.onServed(first.id);
    // An hour later nothing else comes, though other stories' beats are due.
    host.hour = 8.5;
    director.update(4, false);
    expect(host.live('customer')).toEqual([]);
    // At 1.5 hours the next story's beat comes, never attic's second beat the same day.
    host.hour = 9.1;
    director.update(4, false);
    const next = host.live('customer');
    expect(next.map((p) => p.rid)).toEqual([castId('sisters', 'elder')]);
    expect(director.state.tried['attic/copMorning']).toBeUndefined();
  });

  it.each([
    ['staged 1.6 hours later', (director: StoryDirector, host: FakeHost) => {
      host.hour = 8.6;
      director.update(4, false);
    }],
    ['brought by an invitation', (director: StoryDirector) => director.pull(castId('attic', 'cop'), 77)],
  ])('brings no second beat of a story while its first is still on the way: %s', (_case, next) => {
    const { host, director } = castDirector();
    host.day = 2;
    host.hour = 7; // gossipMeet and copMorning are both due
    director.update(4, false);
    const attic = () => director.watch.filter((w) => w.story === 'attic').map((w) => w.beat);
    expect(attic()).toEqual(['gossipMeet']);
    next(director, host);
    expect(attic()).toEqual(['gossipMeet']);
  });

  it('checks every 4 s, the first at once', () => {
    const { host, director } = castDirector();
    host.day = 3;
    host.hour = 7.5;
    director.update(1, false);
    expect(host.live('customer')).toHaveLength(1);
    host.live('customer')[0].state = 'gone';
    host.hour = 10;
    director.update(3.9, false);
    expect(host.live('customer')).toEqual([]);
    director.update(0.2, false);
    expect(host.live('customer')).toHaveLength(1);
  });

  it('retries a beat that could not be staged on the next day, not the same day', () => {
    const { host, director } = castDirector();
    host.hour = 8;
    host.refuseStaging = true;
    director.update(4, false);
    host.refuseStaging = false;
    director.update(4, false);
    expect(host.live('customer')).toEqual([]);
    host.day = 2;
    director.update(4, false);
    expect(host.live('customer').map((p) => p.rid)).toContain(castId('attic', 'gossip'));
  });

  it.each([
    ['door in view', 0, 1000, true],
    ['door just inside the 80 px margin', 330, 1000, true],
    ['door off screen', 400, 1400, false],
  ])('a visit is seen only when its door is in view: %s', (_name, left, right, seen) => {
    const { host, director } = castDirector();
    Object.assign(director.state.seen, { 'attic/copMorning': 1, 'attic/loverMeet': 1 });
    host.day = 3;
    host.hour = 21.2;
    host.viewLeft = left;
    host.viewRight = right;
    director.update(4, false);
    const [visitor] = host.live('visit');
    expect(visitor.rid).toBe(castId('attic', 'cop'));
    expect(host.said[0]).toMatchObject({ who: visitor.id, text: 'Alo… ờ, anh tới. Mở cửa hông cho anh.', delay: 0.5 });
    host.arrive(visitor);
    director.update(0, false);
    expect(director.seen('attic', 'nightVisit')).toBe(seen);
    expect(director.watch).toEqual([]);
  });

  it('an invited resident brings a beat of theirs outside its hour window, its other needs still holding', () => {
    const { host, director } = castDirector();
    host.day = 2;
    host.hour = 20; // copMorning wants 6.3–9.5
    director.pull(castId('attic', 'cop'), 77);
    director.onServed(77);
    expect(director.seen('attic', 'copMorning')).toBe(true);
    expect(host.said.map((l) => l.who)).toEqual([77, 'hero', 77]);
    expect(host.said[1].text).toBe('Anh làm ở phường hả anh?');
    // Day 1: copMorning needs day 2, so the invitation brings nothing.
    const other = castDirector();
    other.host.day = 1;
    other.director.pull(castId('attic', 'cop'), 78);
    expect(other.director.watch).toEqual([]);
  });

  it.each([
    ['a crash, raid, liquidation or ceremony', true, false],
    ['another story choice pending', false, true],
  ])('offers no choice during %s', (_name, busy, pending) => {
    const { host, director } = castDirector();
    for (const beat of ['oldmanDaily', 'oldmanClaim', 'grandsonDenies', 'peddlerRich', 'neighborTalk', 'peddlerBroke']) {
      director.state.seen[`ticket/${beat}`] = 1;
    }
    director.state.seen['attic/apprenticeTalk'] = 1;
    host.day = 9;
    host.hour = 23; // no staged beat can fit; only the choice is due
    if (pending) host.pending = { story: 'x', beat: { id: 'b', kind: 'choice', actor: 'a' }, options: [] };
    director.update(4, busy);
    expect(director.choosing).toBeNull();
    host.pending = null;
    director.update(4, false);
    expect(director.choosing).toEqual({ story: 'ticket', beat: 'justice' });
    expect(host.offered?.options.map((o) => o.id)).toEqual(['repay', 'police', 'quiet']);
  });

  it('keeps only the options whose needs hold', () => {
    const { host, director } = castDirector();
    for (const beat of ['attic', 'wifeAsks', 'gamblerConfess']) director.state.seen[`attic/${beat}`] = 1;
    host.day = 9;
    host.hour = 23;
    director.update(4, false);
    expect(host.pending?.options.map((o) => o.id)).toEqual(['silent']);
  });

  it('marks the interior beat once, when its last spot is searched', () => {
    const { host, director } = castDirector();
    director.state.flags.push('denKnown', 'blackmail');
    host.tiers = 2;
    host.hour = 23;
    director.update(4, false);
    expect(director.state.doors).toEqual({ 't1-0': 'attic/attic' });
    const view = director.interior('t1-0');
    expect(view?.host).toBe(director.text('attic', '{mechanic}'));
    expect(director.inspect('t1-0', 'ledger')).toMatch(/^Sổ ghi nợ của sòng: .+ 15 triệu/);
    expect(director.inspect('t1-0', 'nowhere')).toBeNull();
    director.inspect('t1-0', 'phone');
    expect(director.seen('attic', 'attic')).toBe(false);
    expect(director.interior('t1-0')?.viewed).toEqual(new Set(['ledger', 'phone']));
    director.inspect('t1-0', 'box');
    director.inspect('t1-0', 'box');
    expect(director.seen('attic', 'attic')).toBe(true);
    const notes = director.state.notes.attic;
    expect(notes.filter((n) => n.startsWith(director.text('attic', '{apprentice} lén')))).toHaveLength(1);
    expect(notes).toHaveLength(4);
    expect(host.events.filter(([name]) => name === 'storyBeat')).toEqual([['storyBeat', { story: 'attic', beat: 'attic' }]]);
    expect(director.state.doors).toEqual({});
    expect(director.interior('t1-0')).toBeNull();
    director.update(4, false);
    expect(director.state.doors).toEqual({});
  });

  it('closes the door of a room searched in a save from before doors closed', () => {
    const { director } = castDirector();
    director.state.seen['attic/attic'] = 3;
    director.state.doors['t1-0'] = 'attic/attic';
    director.update(4, false);
    expect(director.state.doors).toEqual({});
  });

  it('a marked beat applies its edge, trust, flag and note and hints the journal', () => {
    const { host, director } = castDirector();
    director.markSeen('attic', 'gossipRumor');
    director.markSeen('attic', 'gossipRumor');
    const cop = castId('attic', 'cop');
    const lover = castId('attic', 'lover');
    expect(Object.values(host.social.state.known)).toEqual(['bị đồn là bồ bịch']);
    expect(host.social.get(castId('attic', 'gossip'))?.k.talk).toBe(1);
    expect(director.state.notes.attic).toEqual([director.text('attic', '{gossip} đồn: {cop} có bồ là {lover}, tối nào cũng tới.')]);
    expect(host.hints).toEqual(['Sổ tay khu phố có điều mới']);
    expect(cop).not.toBe(lover);
  });

  it('fills placeholders with address forms, {me} with the player, unknown roles as bare words', () => {
    const { director } = castDirector();
    expect(director.text('attic', '{me} và {nobody}')).toBe('chủ quán và nobody');
    expect(director.text('attic', '{cop}')).not.toContain('{');
  });
});

describe('story director: the three stories to their endings', () => {
  const endings: Array<[string, Record<string, string>, Record<string, string>]> = [
    ['report, meet, repay', { attic: 'report', sisters: 'meet', ticket: 'repay' }, { attic: 'afterRaid', sisters: 'reunion', ticket: 'oldmanThanks' }],
    ['turn, broker, police', { attic: 'turn', sisters: 'broker', ticket: 'police' }, { attic: 'afterTurn', sisters: 'reunion', ticket: 'police' }],
    ['silent, out, quiet', { attic: 'silent', sisters: 'out', ticket: 'quiet' }, { attic: 'silent', sisters: 'out', ticket: 'quiet' }],
  ];

  it.each(endings)('plays every story to its ending: %s', (_name, answers, ended) => {
    const { host, director } = castDirector();
    host.tiers = 4;
    playStories(host, director, answers, 40);
    expect(director.state.ended).toEqual(ended);
    // Every beat's story line had its speaker; no two beats of a story were seen on one day.
    for (const story of ['attic', 'sisters', 'ticket']) {
      const days = Object.entries(director.state.seen)
        .filter(([k]) => k.startsWith(`${story}/`) && !k.includes(':') && !k.includes('='))
        .map(([k, d]) => [k, d] as const);
      const staged = days.filter(([k]) => !k.endsWith('/attic') && !/decide|mediate|justice/.test(k));
      expect(new Set(staged.map(([, d]) => d)).size).toBe(staged.length);
    }
    const money = host.coins.map(([amount]) => amount);
    expect(money).toEqual(answers.attic === 'silent' ? [500] : answers.ticket === 'repay' ? [-800] : []);
  });

  it('plays the late-night visits in the open day\'s last hour, so the gambling den comes to light', () => {
    const { host, director } = castDirector();
    host.tiers = 4;
    playStories(host, director, { attic: 'silent', sisters: 'out', ticket: 'quiet' }, 12);
    const night = director.state.seen['attic/gamblerNight'];
    expect(night).toBeDefined();
    expect(director.state.flags).toContain('atticLight');
    expect(director.seen('sisters', 'husbandSeen')).toBe(true);
    expect(director.state.tried['attic/gamblerNight']).toBe(night);
  });

  it('lists the stories with notes for the journal, with the beats still missing', () => {
    const { host, director } = castDirector();
    host.tiers = 4;
    playStories(host, director, { attic: 'silent', sisters: 'out', ticket: 'quiet' }, 3);
    const journal = director.journal();
    expect(journal.map((j) => j.id)).toEqual(['attic', 'sisters', 'ticket']);
    expect(journal[0]).toMatchObject({ title: 'Tầng gác tiệm sửa xe', ended: false });
    expect(journal[0].missing).toBeLessThan(17);
  });
});
