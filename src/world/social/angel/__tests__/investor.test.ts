import { describe, expect, it } from 'vitest';
import { STEP, newWorld } from '../../../__tests__';
import { balance, rows, stepUntil } from '../../../business/leases/__tests__';
import { socialWorld } from '../../__tests__/socialFixture';
import type { Sim } from '../../../index';
import { packageWeights } from '../angelDeal';
import { builtInShareLinks, linkId } from '../shareLinks';

function phaseOf(sim: Sim): string {
  return sim.angelVisit?.phase ?? 'none';
}

/** Plays the world until the investor's visit reaches the phase; true when it did. */
function playTo(sim: Sim, phase: string, seconds = 200): boolean {
  return stepUntil(sim, (dt) => sim.update(dt), () => phaseOf(sim) === phase, seconds);
}

function walkingVisit(): Sim {
  const sim = socialWorld(1000, 10);
  expect(sim.startAngelVisit('default')).toBe(true);
  expect(phaseOf(sim)).toBe('coming');
  return sim;
}

describe('the investor’s offer', () => {
  it.each([
    [0, [60, 28, 10, 3]],
    [4, [12, 44, 46, 26]],
    [6, [3, 52, 64, 38]],
    [9, [3, 52, 64, 38]],
  ])('weighs the packages after %d declines', (skips, weights) => {
    expect(packageWeights(skips)).toEqual(weights);
  });

  it.each([
    ['https://www.tiktok.com/@quenvale.game/video/7420193385526118', '7420193385526118'],
    ['https://quenvale.vn/tam-su/', 'tam-su'],
    ['https://x.vn/p/abcdefghijklmnopqrstuvwxyz0123', 'abcdefghijklmnopqrstuvwx'],
    [undefined, 'none'],
  ])('labels the link %s as %s', (url, id) => {
    expect(linkId(url)).toBe(id);
  });

  it('ends a visit still running when the day closes, the investor gone and the stage free', () => {
    const sim = walkingVisit();
    expect(playTo(sim, 'call')).toBe(true);
    const investor = sim.personById(sim.angelVisit!.personId)!;
    sim.endDay();
    expect(sim.angelVisit).toBeNull();
    expect(sim.angelLive()).toBe(false);
    expect(investor.state).toBe('gone');
  });

  it('plans no visit and starts none once every link was sent', () => {
    const sim = socialWorld(1000, 10);
    sim.angel.sent = [...builtInShareLinks];
    expect(sim.angelHasOffer()).toBe(false);
    sim.angel.nextDay = 1;
    sim.startDay();
    expect(sim.angel.at).toBe(-1);
    expect(sim.startAngelVisit()).toBe(false);
  });

  it('hands out the unsent links in turn, a decline moving to the next', () => {
    const sim = socialWorld(1000, 10);
    sim.angel.sent = [builtInShareLinks[0]];
    expect(sim.pickAngelUrl()).toBe(builtInShareLinks[1]);
    sim.angel.rot = 1;
    expect(sim.pickAngelUrl()).toBe(builtInShareLinks[2]);
  });

  it("hands out the page's share links, read at each pick", () => {
    let links: readonly string[] = ['https://x.vn/a', 'https://x.vn/b'];
    const sim = newWorld(undefined, { shareLinks: () => links });
    sim.angel.sent = ['https://x.vn/a'];
    expect(sim.pickAngelUrl()).toBe('https://x.vn/b');
    links = ['https://x.vn/c'];
    expect(sim.pickAngelUrl()).toBe('https://x.vn/c');
  });

  it.each<[string, (sim: Sim) => void, string]>([
    ['rain', (sim) => (sim.weather.rain = 0.5), 'rain'],
    ['a raid today', (sim) => (sim.angelTrouble = { day: sim.day, kind: 'raid' }), 'trouble'],
    ['agent debt', (sim) => (sim.agentDebt = 1200), 'debt'],
    ['the first days', () => {}, 'first'],
    ['the evening', (sim) => {
      sim.day = 9;
      sim.clock = sim.config.dayLength * 0.8;
    }, 'evening'],
  ])('comes for %s', (_what, set, ctx) => {
    const sim = socialWorld(1000, 10);
    set(sim);
    expect(sim.angelContext().ctx).toBe(ctx);
  });
});

describe('the investor’s visit', () => {
  it('walks up, offers, and once accepted pays the package in person once, as owner’s capital', () => {
    const sim = walkingVisit();
    const url = sim.angelVisit!.url!;
    expect(playTo(sim, 'offer')).toBe(true);
    expect(sim.angelOffer).toBe(true);
    const pkg = sim.angelPackage()!;
    const coins = sim.coins;
    sim.acceptAngel();
    expect(sim.angel.sent).toEqual([url]);
    expect(sim.angelOffer).toBe(false);
    expect(playTo(sim, 'none', 500)).toBe(true);
    const paid = rows(sim, 'angel');
    expect(paid).toEqual([expect.objectContaining({ amount: pkg.amount, text: `Nhà đầu tư Tavinor rót vốn · ${pkg.name}` })]);
    expect(balance(sim, '4111')).toBeGreaterThanOrEqual(pkg.amount);
    expect(sim.coins).toBeGreaterThanOrEqual(coins + pkg.amount - 50);
    expect([sim.angel.deals, sim.angel.pending, sim.angelStageNow]).toEqual([1, null, null]);
    expect(sim.social.open?.[9002]).toBe(sim.day);
  });

  it('pays an accepted package by transfer when the visit is cut short', () => {
    const sim = walkingVisit();
    expect(playTo(sim, 'offer')).toBe(true);
    sim.acceptAngel();
    sim.personById(sim.angelVisit!.personId)!.state = 'gone';
    const transfers: number[] = [];
    sim.bus.on({ subject: 'game', verb: 'angelTransfer' }, (e) => transfers.push(Number(e.data.amount)));
    sim.update(STEP);
    expect(sim.angelVisit).toBeNull();
    expect(sim.angel.pending).not.toBeNull();
    stepUntil(sim, (dt) => sim.update(dt), () => sim.angel.pending === null, 3);
    expect(rows(sim, 'angel').map((r) => r.text)).toEqual([expect.stringMatching(/ \(chuyển khoản\)$/)]);
    expect(transfers).toHaveLength(1);
  });

  it('waits while the card is up and, left unanswered, leaves 25 s later with a decline', () => {
    const sim = walkingVisit();
    expect(playTo(sim, 'offer')).toBe(true);
    sim.angelCardUp = true;
    stepUntil(sim, (dt) => sim.update(dt), () => false, 40);
    expect(phaseOf(sim)).toBe('offer');
    sim.angelCardUp = false;
    expect(stepUntil(sim, (dt) => sim.update(dt), () => phaseOf(sim) === 'leaving', 26)).toBe(true);
    const p = sim.personById(sim.angelVisit!.personId)!;
    expect(p.sayKey).toBe('angel.busy');
    expect([sim.angel.skips, sim.angel.rot, sim.angel.pending]).toEqual([1, 1, null]);
    expect(sim.angel.nextDay - sim.day).toBeGreaterThanOrEqual(3);
  });

  it('drives up by car for a crowd and holds the stage from the quiet spot', () => {
    const sim = walkingVisit();
    sim.angelVisit = null;
    expect(sim.startAngelVisit('crowd')).toBe(true);
    expect(phaseOf(sim)).toBe('arrive');
    const car = sim.vehicleById(sim.angelVisit!.car!)!;
    expect(car.defId).toBe('xesang');
    expect(playTo(sim, 'call', 120)).toBe(true);
    expect(sim.angelLive()).toBe(true);
    expect(sim.angelStageNow).not.toBeNull();
  });

  it('opens the investor’s circle, one member of the bankers after the first deal', () => {
    const sim = socialWorld(1000, 10);
    sim.tavinOpens(1);
    const opened = Object.keys(sim.social.open ?? {}).map(Number).filter((id) => sim.circleOf(id));
    expect(opened).toHaveLength(1);
    expect(sim.circleOf(opened[0])!.circle).toBe('tien');
    sim.tavinOpens(6);
    expect(Object.keys(sim.social.open ?? {})).toHaveLength(2);
  });
});
