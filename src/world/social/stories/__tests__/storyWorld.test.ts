import { describe, expect, it } from 'vitest';
import { generateResidents } from '../../../../content';
import { hash01 } from '../../../../shared';
import { checkBooks } from '../../../index';
import { newStoryState } from '../../story';
import { socialWorld } from '../../../social/__tests__/socialFixture';
import { newWorld } from '../../../__tests__';
import { authoredStories } from '../authoredStories';
import { storyKinLinks } from '../storyKinLinks';
import { FakeHost, fixtureCast, fixtureHomes } from './storyFixture';
import { StoryDirector, type StoryHome } from '../StoryDirector';

describe('casting the stories on the town', () => {
  it('casts every story the same way in every world of the town, each role fitting its constraints', () => {
    const a = newWorld(1);
    const b = newWorld(2);
    a.director.castAll();
    b.director.castAll();
    expect(a.story.cast).toEqual(b.story.cast);
    const homes = new Map(a.storyHost.streetHomes().map((h) => [h.key, h]));
    const ids = Object.values(a.story.cast).flatMap((c) => Object.values(c));
    expect(new Set(ids).size).toBe(ids.length);
    for (const story of authoredStories) {
      const cast = a.story.cast[story.id];
      expect(cast, story.id).toBeDefined();
      for (const role of story.roles) {
        const resident = a.resident(cast[role.name])!;
        expect(a.director.fits(resident, role, cast, homes, (rid) => a.resident(rid)?.home ?? null), `${story.id}/${role.name}`).toBe(true);
      }
    }
    const kin = a.baseKin;
    const attic = a.story.cast.attic;
    if (kin.spouseOf(attic.cop) !== null) expect(attic.wife).toBe(kin.spouseOf(attic.cop));
  });

  it('links the cast roles to their relatives in the town\'s kinship', () => {
    const sim = newWorld();
    sim.director.castAll();
    const links = storyKinLinks(sim);
    const { mechanic, lover, gossip, apprentice } = sim.story.cast.attic;
    expect(links).toContainEqual([mechanic, lover, 'youngerSibling']);
    expect(links).toContainEqual([gossip, apprentice, 'grandchild']);
    expect(sim.kin.siblingsOf(mechanic)).toContain(lover);
    expect(sim.kin.grandchildrenOf(gossip)).toContain(apprentice);
  });

  it('casts on every town as a plain scan of every resident would, one role after another', () => {
    const shops = ['suaxe', 'gao', 'pho', 'pho'];
    for (const [blocks, seed] of [[2, 1], [4, 7], [6, 20260926], [9, 42], [14, 5]]) {
      const homes: StoryHome[] = [];
      for (let i = 0; i < blocks * 2; i++) homes.push({ key: `t${i >> 1}-${i & 1}`, door: 100 * i, shop: shops[(i + seed) % shops.length] });
      const residents = generateResidents(homes.map((h) => h.key), seed);
      const director = new StoryDirector(new FakeHost(residents, homes), newStoryState(), authoredStories);
      const byKey = new Map(homes.map((h) => [h.key, h]));
      const homeOf = (rid: number) => residents[rid - 1]?.home ?? null;
      const taken = new Set<number>();
      for (const story of authoredStories) {
        const plain: Record<string, number> = {};
        for (const role of story.roles) {
          const candidates = residents.filter((r) => !taken.has(r.id) && director.fits(r, role, plain, byKey, homeOf));
          if (candidates.length === 0) break;
          plain[role.name] = candidates[Math.floor(hash01(`${story.id}/${role.name}`) * candidates.length)].id;
          taken.add(plain[role.name]);
        }
        const cast = director.cast(story);
        const whole = Object.keys(plain).length === story.roles.length;
        expect(cast, `${blocks} blocks, ${story.id}`).toEqual(whole ? plain : null);
        if (cast) director.state.cast[story.id] = cast;
        else for (const id of Object.values(plain)) taken.delete(id);
      }
    }
  });

  it('never casts the repair-shop story in a town without a repair shop; the others wait on it', () => {
    const residents = Object.values(fixtureCast).flatMap((roles) => Object.values(roles));
    const host = new FakeHost(residents, fixtureHomes.map((h) => (h.shop === 'suaxe' ? { ...h, shop: 'pho' } : h)));
    const director = new StoryDirector(host, newStoryState(), authoredStories);
    director.castAll();
    expect(director.state.cast.attic).toBeUndefined();
    expect(director.ok('sisters', { beats: ['attic/gamblerNight'] })).toBe(false);
  });
});

describe('the world as the director\'s host', () => {
  it('builds a new director when the story state is replaced, as a load does', () => {
    const sim = newWorld();
    const first = sim.director;
    expect(sim.director).toBe(first);
    sim.story = newStoryState();
    expect(sim.director).not.toBe(first);
    expect(sim.director.state).toBe(sim.story);
  });

  it.each([
    ['a receipt', 1000, 300, 1300],
    ['a cost within the cash', 1000, -800, 200],
    ['a cost past the cash takes only the cash', 500, -800, 0],
    ['nothing', 1000, 0, 1000],
  ])('story money through the books: %s', (_name, start, amount, after) => {
    const sim = socialWorld(start);
    const earned: number[] = [];
    sim.bus.on({ verb: 'earned' }, (e) => earned.push(Number(e.data.amount)));
    sim.addCoins(amount, 'Tờ vé trúng bị đánh tráo: Bạn bù cho ông cụ 800k');
    expect(sim.coins).toBe(after);
    expect(sim.wageOwed).toBe(0);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
    expect(earned).toEqual(amount > 0 ? [amount] : []);
  });

  it('puts a choice on the card unless one is up or the street is busy, and answers it once', () => {
    const sim = socialWorld(1000);
    const beat = authoredStories[2].beats.find((b) => b.id === 'justice')!;
    sim.story.cast.ticket = { oldman: 1, grandson: 2, peddler: 3, neighbor: 4 };
    sim.liquidation = {} as never;
    expect(sim.offerChoice('ticket', beat, beat.options!)).toBe(false);
    sim.liquidation = null;
    expect(sim.offerChoice('ticket', beat, beat.options!)).toBe(true);
    expect(sim.offerChoice('ticket', beat, beat.options!)).toBe(false);
    const told: unknown[] = [];
    sim.bus.on({ verb: 'storyChoice' }, (e) => told.push([e.verb, e.data]));
    sim.resolveStoryChoice('repay');
    sim.resolveStoryChoice('repay');
    expect(sim.storyChoice).toBeNull();
    expect(sim.coins).toBe(200);
    expect(sim.story.seen['ticket/justice=repay']).toBe(sim.day);
    expect(told).toContainEqual(['storyChoice', { story: 'ticket', beat: 'justice', option: 'repay' }]);
  });

  it('sends a visitor to the home door and says the queued lines when they are due, dropping a gone speaker\'s', () => {
    const sim = socialWorld(1000, 21);
    const resident = sim.residents.find((r) => r.home && r.age === 'adult')!;
    const house = sim.houses(-Infinity, Infinity).find((h) => h.key === resident.home)!;
    const pid = sim.stageVisit(resident.id, house.key)!;
    const visitor = sim.personById(pid)!;
    expect(visitor).toMatchObject({ rid: resident.id, doorX: house.homeDoor ?? house.door, stopX: house.homeDoor ?? house.door });
    expect(sim.stageVisit(resident.id, house.key)).toBeNull();
    sim.storyHost.speak(pid, 'Suỵt… mở cửa, anh đây.', 0.5);
    sim.storyHost.speak('hero', 'Ủa?', 1);
    sim.storyHost.speak(99999, 'Không ai nói', 0);
    sim.flushStorySay();
    expect(visitor.say).toBeFalsy();
    sim.elapsed += 1;
    sim.flushStorySay();
    expect(visitor).toMatchObject({ say: 'Suỵt… mở cửa, anh đây.', sayKey: 'story' });
    expect(sim.hero.say).toBe('Ủa?');
    expect(sim.storySay).toEqual([]);
  });
});
