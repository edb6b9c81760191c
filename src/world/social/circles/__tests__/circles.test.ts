import { describe, expect, it } from 'vitest';
import { callName } from '../../../../content';
import { checkBooks, Sim } from '../../../index';
import { Lcg } from '../../../../shared';
import { fixRandom } from '../../../business/leases/__tests__';
import { circleDefs } from '../circleTable';
import { circleMetas, generateCircles, type CircleMeta } from '../generateCircles';
import { socialWorld, standing } from '../../__tests__/socialFixture';

function metas(sim: Sim, test: (m: CircleMeta) => boolean): CircleMeta[] {
  return Object.values(sim.circles.meta).filter(test);
}

function letIn(sim: Sim, id: number): void {
  (sim.social.open ??= {})[id] = sim.day;
}

/** A sponsor at a tier: a resident by score and kinds, a circle person let in as well. */
function atTier(sim: Sim, id: number, tier: 2 | 3 | 4 | 5): void {
  const rows = { 2: [20, ['buy']], 3: [35, ['buy', 'talk']], 4: [50, ['buy', 'talk']], 5: [70, ['buy', 'talk', 'help']] } as const;
  const [t, kinds] = rows[tier];
  if (id > 2500) letIn(sim, id);
  standing(sim, id, t, [...kinds]);
}

function tick(sim: Sim): void {
  sim.circleTimer = 0;
  sim.circleTick(0);
}

describe('the circles world', () => {
  it('is drawn alike on every build without touching the world’s chance: 450 people, the finance circle 7 at depth 1', () => {
    const a = socialWorld();
    const b = socialWorld();
    const built = a.circles;
    expect(generateCircles(a.residents, (id) => a.jobs.job[id] ?? '')).toEqual(built);
    expect(a.rand()).toBe(b.rand());
    expect(built.people).toHaveLength(450);
    expect([built.people[0].id, built.people[449].id]).toEqual([2501, 2950]);
    for (const def of circleDefs) {
      expect(metas(a, (m) => m.circle === def.id && m.depth === 1)).toHaveLength(def.id === 'tien' ? 7 : 13);
    }
  });

  it('gives women’s circles only women, the heads two sponsors a depth up, and ties from depth 2', () => {
    const sim = socialWorld();
    const world = sim.circles;
    for (const r of world.people) if (world.meta[r.id].circle === 'hui') expect(r.female).toBe(true);
    for (const m of metas(sim, (x) => x.depth >= 2)) {
      for (const s of m.sponsors) expect(sim.circleOf(s)?.depth).toBe(m.depth - 1);
    }
    for (const tie of world.ties) expect(sim.circleOf(tie.a)!.depth).toBeGreaterThanOrEqual(2);
  });
});

describe('the places in id order', () => {
  it('are every person’s place as the record lists them, for a drawn world and for one loaded from a save', () => {
    const sim = socialWorld();
    const loaded = new Sim();
    loaded.load(JSON.parse(JSON.stringify(sim.save())) as object);
    for (const world of [sim.circles, loaded.circles]) {
      expect(circleMetas(world)).toEqual(Object.values(world.meta));
      expect(circleMetas(world).map((m) => m.rid)).toEqual(world.people.map((r) => r.id));
      expect(circleMetas(world)[0]).toBe(world.meta[world.people[0].id]);
    }
  });
});

describe('readiness', () => {
  it('lets a depth-1 person in at the first tick after an anchor is a regular, never above 5.9 before', () => {
    const sim = socialWorld();
    const meta = metas(sim, (m) => m.depth === 1 && m.sponsors.length === 1)[0];
    for (let i = 0; i < 4; i++) sim.soc.gain(meta.rid, 'favor', 5, sim.day);
    tick(sim);
    expect([sim.soc.get(meta.rid)!.t, sim.social.open?.[meta.rid]]).toEqual([5.9, undefined]);
    atTier(sim, meta.sponsors[0], 2);
    const opened: unknown[] = [];
    sim.bus.on({ verb: 'circleOpen' }, (e) => opened.push([e.id, e.data]));
    tick(sim);
    expect(sim.social.open?.[meta.rid]).toBe(sim.day);
    const sponsor = callName(sim.resident(meta.sponsors[0])!);
    const circle = circleDefs.find((c) => c.id === meta.circle)!.name;
    const who = callName(sim.resident(meta.rid)!);
    expect(opened).toEqual([
      [
        String(meta.rid),
        { text: `${sponsor[0].toUpperCase()}${sponsor.slice(1)} dẫn mối: ${who} · ${meta.title} (${circle} · tầng 1)` },
      ],
    ]);
    expect(sim.soc.get(meta.rid)).toMatchObject({ by: meta.sponsors[0], k: { favor: 4, intro: 1 } });
    expect(sim.social.intros).toContainEqual([meta.sponsors[0], meta.rid, sim.day]);
  });

  it('a depth-4 person vouched for by two needs both at tier 4', () => {
    const sim = socialWorld();
    const meta = { ...metas(sim, (m) => m.depth === 4 && m.vouch === 2)[0] };
    const [a, b] = meta.sponsors;
    atTier(sim, a, 4);
    atTier(sim, b, 3);
    expect(sim.circleReady(meta)).toEqual({ ok: false, by: [a] });
    atTier(sim, b, 4);
    expect(sim.circleReady(meta).ok).toBe(true);
    expect(sim.circleReady({ ...meta, sponsors: [a], vouch: 1 }).ok).toBe(true);
  });

  it('a head whose sponsors qualify stays closed until three of the circle’s ties are known', () => {
    const sim = socialWorld();
    const head = metas(sim, (m) => m.depth === 5)[0];
    for (const s of head.sponsors) atTier(sim, s, 5);
    const ties = sim.circles.ties.map((t, i) => [t, i] as const).filter(([t]) => t.circle === head.circle);
    sim.social.ties = ties.slice(0, 2).map(([, i]) => i);
    expect(sim.circleReady(head).ok).toBe(false);
    sim.social.ties.push(ties[2][1]);
    expect(sim.circleReady(head).ok).toBe(true);
  });

  it('lets in the first person in id order a scan of everyone would, over many standings of the sponsors', () => {
    const rand = new Lcg(11);
    const base = socialWorld();
    const sponsors = [...new Set(Object.values(base.circles.meta).flatMap((m) => m.sponsors))];
    let opened = 0;
    for (let round = 0; round < 40; round++) {
      const sim = socialWorld();
      const share = rand.next() * 0.04;
      for (const s of sponsors) {
        const draw = rand.next();
        if (draw < share) atTier(sim, s, ([2, 3, 4, 5] as const)[Math.floor(rand.next() * 4)]);
        else if (draw < 2 * share) standing(sim, s, 3, ['buy']);
      }
      sim.social.ties = sim.circles.ties.map((_t, i) => i).filter(() => rand.next() < 0.5);
      const open = { ...sim.social.open };
      const reachable = (s: number) => (s <= 2500 ? sim.soc.tier(s) >= 1 : open[s] !== undefined);
      const plain = Object.values(sim.circles.meta).find((m) => open[m.rid] === undefined && m.sponsors.some(reachable) && sim.circleReady(m).ok);
      tick(sim);
      const now = Object.keys(sim.social.open ?? {}).map(Number).filter((id) => open[id] === undefined);
      expect(now, `round ${round}`).toEqual(plain ? [plain.rid] : []);
      if (plain) opened++;
    }
    expect(opened).toBeGreaterThan(10);
    expect(opened).toBeLessThan(40);
  });

  it('lets in one person a second, even when several are ready', () => {
    const sim = socialWorld();
    const ready = metas(sim, (m) => m.depth === 1 && m.sponsors.length > 0).slice(0, 3);
    for (const m of ready) for (const s of m.sponsors) atTier(sim, s, 2);
    const open = () => ready.filter((m) => sim.social.open?.[m.rid] !== undefined).length;
    tick(sim);
    expect(open()).toBe(1);
    sim.circleTick(0.5);
    expect(open()).toBe(1);
    sim.circleTick(0.5);
    expect(open()).toBe(2);
  });

  it('brings a hidden tie to light once the player is in deep enough, at 2% a second', () => {
    const sim = socialWorld();
    const index = sim.circles.ties.findIndex((t) => t.depth === 2);
    const tie = sim.circles.ties[index];
    letIn(sim, tie.a);
    const told: unknown[] = [];
    sim.bus.on({ verb: 'circleTie' }, (e) => told.push(e.data));
    fixRandom(sim, [0.5]);
    tick(sim);
    expect(sim.social.ties ?? []).not.toContain(index);
    fixRandom(sim, [0.01]);
    tick(sim);
    expect(sim.social.ties).toContain(index);
    const [a, b] = [sim.resident(tie.a)!, sim.resident(tie.b)!];
    expect(told).toContainEqual({ text: `Lộ chuyện: ${callName(a)} là ${tie.label} của ${callName(b)}` });
    expect(sim.social.known[tie.a < tie.b ? `${tie.a}-${tie.b}` : `${tie.b}-${tie.a}`]).toBe(tie.label);
  });
});

describe('meeting for a fee', () => {
  const depth = (sim: Sim, d: number) => metas(sim, (m) => m.depth === d)[0];

  it.each<[string, (sim: Sim) => number, string]>([
    ['a resident', () => 12, ''],
    ['a depth-3 person', (sim) => depth(sim, 3).rid, 'Tiền không mở được — phải có người giới thiệu'],
    ['a depth-2 person before anyone of depth 1', (sim) => depth(sim, 2).rid, 'Phải quen một người tầng 1 trong hội trước'],
    [
      'a depth-2 person with 250k',
      (sim) => {
        const m = depth(sim, 2);
        letIn(sim, metas(sim, (x) => x.circle === m.circle && x.depth === 1)[0].rid);
        return m.rid;
      },
      'Không đủ 300k',
    ],
    [
      'someone let in already',
      (sim) => {
        letIn(sim, depth(sim, 1).rid);
        return depth(sim, 1).rid;
      },
      'Đã quen rồi',
    ],
  ])('refuses %s and takes nothing', (_name, target, answer) => {
    const sim = socialWorld(250);
    const id = target(sim);
    const opened = Object.keys(sim.social.open ?? {}).length;
    expect(sim.circleMeet(id)).toBe(answer);
    expect([sim.coins, Object.keys(sim.social.open ?? {}).length]).toEqual([250, opened]);
  });

  it('meets a depth-1 person for 100k, booked as social spending', () => {
    const sim = socialWorld(250);
    const m = depth(sim, 1);
    const who = callName(sim.resident(m.rid)!);
    expect(sim.circleMeet(m.rid)).toBe(`Đã làm quen ${who} (−100k)`);
    expect(sim.coins).toBe(150);
    expect(sim.ledger.at(-1)).toMatchObject({ kind: 'chi', key: 'social', text: `Làm quen ${who}`, amount: 100, dr: '6422' });
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
    expect(sim.circleStatus(m.rid)).toMatchObject({ open: true, fee: 0 });
  });

  it('tells what a person needs and who may vouch', () => {
    const sim = socialWorld();
    const m = metas(sim, (x) => x.depth === 4 && x.sponsors.length === 2)[0];
    atTier(sim, m.sponsors[0], 4);
    expect(sim.circleStatus(m.rid)).toMatchObject({
      depth: 4,
      open: false,
      need: 'Cần 2 người tầng 3 thân mức Bạn giới thiệu',
      fee: 0,
      sponsors: [
        { rid: m.sponsors[0], ok: true, known: true },
        { rid: m.sponsors[1], ok: false, known: false },
      ],
    });
    expect(sim.circleStatus(depth(sim, 5).rid)!.need).toMatch(/ \+ biết 3 chuyện kín trong hội$/);
    expect(sim.circleStatus(depth(sim, 1).rid)).toMatchObject({ fee: 100, need: expect.stringMatching(/^Cần (2 )?người quen trong xóm thân mức Khách quen giới thiệu$/) });
    expect(sim.circleStatus(12)).toBeNull();
  });
});
