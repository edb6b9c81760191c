import { describe, expect, it } from 'vitest';
import { Sim } from '../../index';
import { socialWorld, standing } from './socialFixture';

describe('the social life in a save', () => {
  it('comes back whole: the book, the day’s contacts and errands, the news, the occupations and the circles', () => {
    const sim = socialWorld(500);
    standing(sim, 12, 20, ['buy', 'talk']);
    sim.soc.note(12, 'hay mua xôi', sim.day);
    sim.contact('treat', 12);
    sim.bulk = { day: sim.day, uses: 2, coolUntil: 0 };
    sim.markNews('people', [12]);
    sim.circleOpenUp(sim.circles.people[0].id, []);
    const saved = JSON.parse(JSON.stringify(sim.save())) as object;
    const loaded = new Sim();
    loaded.load(saved);
    expect(loaded.soc.get(12)).toEqual(sim.soc.get(12));
    expect(loaded.social.open).toEqual(sim.social.open);
    expect(loaded.contactDone).toEqual(sim.contactDone);
    expect(loaded.bulk).toEqual({ day: sim.day, uses: 2, coolUntil: 0 });
    expect(loaded.journalNews.get('people')?.ids).toEqual(new Set([12]));
    expect(loaded.jobBook).toEqual(sim.jobs);
    expect(loaded.circleWorld).toEqual(sim.circles);
    expect(loaded.jobOf(sim.circles.people[0].id)).toBe(sim.circleOf(sim.circles.people[0].id)!.title);
  });
});
