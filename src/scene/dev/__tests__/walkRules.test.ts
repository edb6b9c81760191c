import { describe, expect, it } from 'vitest';
import { Sim, type Person } from '../../../world';
import { parseIntent } from '../parseIntent';
import { walkRuleNames, walkRules } from '../walkRules';

const look = { shirt: 0, pants: 0, head: 'cap', accent: 0, top: 'tee' };

function streetWith(x: number, y: number, state: Person['state'] = 'walking') {
  const sim = new Sim();
  sim.viewLeft = x - 500;
  sim.viewRight = x + 1000;
  sim.hero.x = 5000;
  const p = sim.newPerson('passer', null, look, x, y, 1);
  p.state = state;
  p.fade = 1;
  sim.people.push(p);
  return { sim, p };
}

describe('walkRules', () => {
  it.each([
    ['deep in a house front', 1500, 1184 - 200, walkRuleNames.wall],
    ['on the sidewalk', 1500, 1470, null],
    ['out on the roadway', 1800, 1658 + 150, walkRuleNames.road],
    ['on the zebra crossing', 500, 1658 + 150, null],
  ])('a walker %s', (_where, x, y, rule) => {
    const { sim } = streetWith(x, y);
    expect(walkRules(sim).map((b) => b.rule)).toEqual(rule ? [rule] : []);
  });

  it('names the walker, and leaves out the exempt and those far from the view', () => {
    const { sim, p } = streetWith(1500, 1000);
    expect(walkRules(sim)).toEqual([{ who: `#${p.id}`, kind: 'passer', state: 'walking', x: 1500, y: 1000, rule: 'tường' }]);
    p.state = 'crossWait';
    expect(walkRules(sim)).toEqual([]);
    p.state = 'walking';
    p.x = 3000;
    expect(walkRules(sim)).toEqual([]);
  });

  it('catches a step through the front of the stand', () => {
    const { sim, p } = streetWith(new Sim().config.standX, 1236 - 30);
    walkRules(sim);
    p.y = 1236 + 20;
    expect(walkRules(sim).map((b) => b.rule)).toEqual([walkRuleNames.counter]);
  });
});

describe('parseIntent', () => {
  it.each([
    ['§food|Ăn phở', 'food', 'Ăn phở'],
    ['Đi dạo', null, 'Đi dạo'],
    ['§bolt', 'bolt', ''],
  ])('%s', (text, icon, words) => {
    expect(parseIntent(text)).toEqual({ icon, text: words });
  });
});
