import { describe, expect, it } from 'vitest';
import { defaultWorldConfig } from '../../../shared';
import { livelinessAt, Sim, type Person } from '../../index';
import { STEP, WHOLE_DAYS, worldState } from '../../__tests__';
import { openStall } from './sceneFixture';
import { smallSceneCast } from '../small/castHolders';
import { newReaction, type Reaction } from '../crowds';

// A busy street (liveliness level 2) run for four short days through the
// real update step, up to the end of the first flood (days 3 and 4), with
// football, crowds, kids, rain and the sweeper on the way: every scene that
// can leave a cast or a reaction behind. Every scene's people and every
// reaction must end with the scene that holds them, and two worlds of one
// seed must stay the same world. Every reaction keeps the one layout that
// all reactions are made with.

const SEED = 20260925;
const DAYS = 4;
/** Short days: every planned hour still comes, in a third of the steps. */
const DAY_LENGTH = 130;
const CHECK_EVERY = 0.4;
/** A watcher breaks off within 2.6 s of its hotspot's end, found by a crowd round at most 0.4 s late. */
const GATHER_OUTLIVES = 3.2;
/** A brawl's onlookers watch for 90 s at most. */
const LONGEST_REACTION = 90;
/** Once its work zone or stage is gone, a person stepping aside breaks off within this long. */
const ZONE_FLEE = 1.4;
const STAGE_FLEE = 1.6;

function busyWorld(): Sim {
  const sim = new Sim({ ...defaultWorldConfig, dayLength: DAY_LENGTH }, SEED, { lively: livelinessAt(2), viewLeft: 400, viewRight: 1480 });
  openStall(sim, 0, 'caphe', { stock: 300 });
  openStall(sim, 1, 'banhmi', { stock: 300 });
  return sim;
}

/** What holds a person that a scene claimed: the scene must still be there and list it. */
function castProblem(sim: Sim, p: Person): string | null {
  const match = sim.football;
  if (p.cast === 'football' && !(match && (match.kids.some((k) => k.id === p.id) || match.parent === p.id))) return 'football';
  const inClass = sim.people.some((s) => s.kf?.mode === 'class' && s.kf.kids.includes(p.id));
  if (p.cast === 'event' && !sim.ev?.cast.includes(p.id) && !inClass && !smallSceneCast(sim).includes(p.id)) return 'event';
  if (p.cast === 'tide' && !sim.tideFalls.some((f) => f.pid === p.id)) return 'tide';
  if (p.cast === 'angel' && sim.angelVisit?.personId !== p.id) return 'angel';
  return null;
}

const REACTION_FIELDS = fields(newReaction('watch', 1, 1));

function fields(r: Reaction): string {
  return Object.getOwnPropertyNames(r).join(',');
}

function reactionProblem(sim: Sim, p: Person, spotGoneFor: number): string | null {
  const r = p.react;
  if (!r) return null;
  if (fields(r) !== REACTION_FIELDS) return `${r.kind} laid out as ${fields(r)}`;
  if (r.kind === 'yield') {
    const held = r.zone === undefined ? sim.angelStageNow !== null : sim.workZonesNow.some((z) => z.key === r.zone);
    return !held && r.t > (r.zone === undefined ? STAGE_FLEE : ZONE_FLEE) ? 'yield' : null;
  }
  if (r.t > LONGEST_REACTION) return `${r.kind} of ${r.t} s`;
  if (r.kind === 'gather' && spotGoneFor > GATHER_OUTLIVES) return 'gather';
  if (r.kind === 'kid' && r.n === 104 && !sim.football) return 'kid 104';
  return null;
}

describe('four days on a busy street', () => {
  it('lets no cast or reaction outlive its scene, and two worlds of one seed stay the same', () => {
    const a = busyWorld();
    const b = busyWorld();
    const problems = new Set<string>();
    const seen = new Set<string>();
    a.bus.on({ subject: 'game' }, (e) => seen.add(e.verb));
    const spotGoneAt = new Map<number, number>();
    let nextCheck = 0;
    let highestFlood = 0;
    const days: string[] = [];
    while (a.day <= DAYS) {
      a.update(STEP);
      b.update(STEP);
      if (a.elapsed >= nextCheck) {
        nextCheck += CHECK_EVERY;
        highestFlood = Math.max(highestFlood, a.tideLv);
        const live = new Set(a.hotspotsNow.map((s) => s.key));
        for (const p of a.people) {
          if (p.state === 'gone') continue;
          if (p.react) seen.add(`react:${p.react.kind}`);
          const gone = p.react?.kind === 'gather' && !live.has(p.react.hot ?? '');
          if (gone && !spotGoneAt.has(p.id)) spotGoneAt.set(p.id, a.elapsed);
          if (!gone) spotGoneAt.delete(p.id);
          const problem = castProblem(a, p) ?? reactionProblem(a, p, a.elapsed - (spotGoneAt.get(p.id) ?? a.elapsed));
          if (problem) problems.add(`day ${a.day}: ${p.kind}#${p.id} ${problem}`);
        }
      }
      if (a.phase !== 'summary') continue;
      days.push(worldState(a) === worldState(b) ? 'same' : `day ${a.day} differs`);
      a.startDay();
      b.startDay();
    }
    expect([...problems]).toEqual([]);
    expect(days).toEqual(new Array(DAYS).fill('same'));
    expect(highestFlood).toBe(1);
    for (const thing of ['football', 'kidTouch', 'react:gather', 'react:shelter', 'react:pet', 'react:kid']) expect(seen).toContain(thing);
  }, WHOLE_DAYS);
});
