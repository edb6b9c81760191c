import { describe, expect, it } from 'vitest';
import { givenNameFor } from '../givenNames';
import { personCallName } from '../personCallName';
import { sayDuration } from '../sayDuration';
import { taskEquals } from '../taskEquals';

describe('givenNameFor', () => {
  // index = ((id × 2654435761) mod 2^32) mod 18
  it.each([
    [0, 'Lan', 'Tuấn'],
    [1, 'Ngọc', 'Long'],
    [2, 'Hằng', 'Sơn'],
    [7, 'Diễm', 'Thắng'],
    [1000, 'Hằng', 'Sơn'],
  ])('id %d gives %s or %s', (id, female, male) => {
    expect(givenNameFor(id, true)).toBe(female);
    expect(givenNameFor(id, false)).toBe(male);
  });
});

describe('personCallName', () => {
  const look = (head: string) => ({ head });
  it.each([
    ['no name', { name: '' }, ''],
    ['a flagged woman', { name: 'Lan', female: true, body: 'adult' }, 'chị Lan'],
    ['a man', { name: 'Nam', body: 'adult', look: look('hair') }, 'anh Nam'],
    ['a long-haired adult without a flag', { name: 'Mai', look: look('hairLong') }, 'chị Mai'],
    ['a sun-hat elder', { name: 'Hoa', body: 'elder', look: look('sunhat') }, 'bà Hoa'],
    ['an elder man', { name: 'Tư', body: 'elder', look: look('cap') }, 'ông Tư'],
    ['a flag that overrides the head', { name: 'Long', female: false, look: look('bun') }, 'anh Long'],
    ['a kid', { name: 'Vy', female: true, body: 'kid' }, 'bé Vy'],
  ])('%s', (_case, person, call) => {
    expect(personCallName(person)).toBe(call);
  });
});

describe('sayDuration', () => {
  it.each([
    ['', 2],
    ['x'.repeat(10), 2.2],
    ['x'.repeat(100), 6.5],
  ])('a line of %j stays %d s', (text, seconds) => {
    expect(sayDuration(text)).toBeCloseTo(seconds, 10);
  });
});

describe('taskEquals', () => {
  it.each([
    [{ kind: 'stall', slot: 1 }, { kind: 'stall', slot: 1 }, true],
    [{ kind: 'setup', slot: 1 }, { kind: 'setup', slot: 2 }, false],
    [{ kind: 'table', slot: 0 }, { kind: 'stall', slot: 0 }, false],
    [{ kind: 'refill', goodsId: 'veso' }, { kind: 'refill', goodsId: 'veso' }, true],
    [{ kind: 'trip', goodsId: 'veso' }, { kind: 'trip', goodsId: 'xoi' }, false],
    [{ kind: 'call', goodsId: 'veso', slot: 1 }, { kind: 'call', goodsId: 'veso', slot: 2 }, true],
    [{ kind: 'sell', personId: 4 }, { kind: 'sell', personId: 5 }, false],
    [{ kind: 'receive', personId: 4 }, { kind: 'receive', personId: 4 }, true],
    [{ kind: 'home' }, { kind: 'home', slot: 3 }, true],
    [null, { kind: 'home' }, false],
    [{ kind: 'home' }, undefined, false],
  ])('%o vs %o → %s', (a, b, same) => {
    expect(taskEquals(a, b)).toBe(same);
  });
});
