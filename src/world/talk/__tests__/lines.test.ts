import { describe, expect, it } from 'vitest';
import { dialogueLines } from '../../../content';
import { fillLine } from '../fillLine';
import { talkWorld, walker } from './talkFixture';

dialogueLines.add({ id: 'test.twice', texts: ['{n} ơi, {n} à, {s} có {d} {a}'] });
dialogueLines.add({ id: 'test.mixed', texts: ['{n} ơi mua đi', 'Mua đi nè'] });

describe('filling a line', () => {
  it.each([
    ['{n} ơi, ghé quán đi', 'chủ quán', {}, 'Chủ quán ơi, ghé quán đi'],
    ['{n} ơi, ghé quán đi', '', {}, ' ơi, ghé quán đi'],
    ['quán {s} có {d} từ {a}', '', {}, 'Quán quán này có món từ hôm bữa'],
    ['quán {s} có {d} từ {a}', '', { s: 'Bánh Mì', d: 'Phở Bò', a: 'Hôm Qua' }, 'Quán bánh mì có phở bò từ Hôm Qua'],
    ['trả {a}k', '', { a: 30 }, 'Trả 30k'],
    ['ừ', 'anh Nam', {}, 'Ừ'],
  ])('%j to "%s" with %j reads %j', (text, address, vars, said) => {
    expect(fillLine(text, address, vars)).toBe(said);
  });
});

describe('saying a line', () => {
  it('sayLine fills every blank; talk fills only the first name', () => {
    const sim = talkWorld();
    const a = walker(sim, 500, null);
    const b = walker(sim, 560, null);
    b.name = 'Nam';
    expect(sim.sayLine(a, 'test.twice', b, { s: 'Chè' })).toBe(true);
    expect([a.say, a.sayKey, a.sayTimer]).toEqual(['Anh Nam ơi, anh Nam à, chè có món hôm bữa', 'test.twice', 2.4]);
    sim.talk(a, 'test.twice', 1, 2.2, b);
    expect([a.say, a.sayTimer]).toEqual(['anh Nam ơi, {n} à, {s} có {d} {a}', 2.2]);
  });

  it('talk to nobody picks only texts that name no listener', () => {
    const sim = talkWorld();
    const a = walker(sim, 500, null);
    for (let i = 0; i < 20; i++) {
      sim.talk(a, 'test.mixed');
      expect(a.say).toBe('Mua đi nè');
    }
  });

  it('a key the table lacks says nothing', () => {
    const sim = talkWorld();
    const a = walker(sim, 500, null);
    expect(sim.sayLine(a, 'khong.co', null, {})).toBe(false);
    sim.talk(a, 'khong.co');
    expect(a.say).toBeNull();
  });

  it('the demo world keeps everybody but the hero quiet', () => {
    const sim = talkWorld();
    sim.demo = true;
    const a = walker(sim, 500, null);
    expect(sim.sayLine(a, 'test.mixed', null, {})).toBe(false);
    sim.talk(a, 'test.mixed');
    expect(a.say).toBeNull();
    expect(sim.sayLine(sim.hero, 'test.mixed', a, {})).toBe(true);
  });

  it('a line later is said when due, to nobody once its listener has left', () => {
    const sim = talkWorld();
    const a = walker(sim, 500, null);
    const b = walker(sim, 560, null);
    b.name = 'Lan';
    b.female = true;
    sim.sayLater(a, 'test.twice', 2, b, { s: 'chè' });
    sim.sayLater(a, 'test.twice', 3, b);
    sim.elapsed += 1.9;
    sim.flushSayQueue(a);
    expect(a.say).toBeNull();
    sim.elapsed += 0.2;
    sim.flushSayQueue(a);
    expect(a.say).toBe('Chị Lan ơi, chị Lan à, chè có món hôm bữa');
    b.state = 'gone';
    sim.elapsed += 1;
    sim.flushSayQueue(a);
    expect(a.say).toBe(' ơi,  à, quán này có món hôm bữa');
    expect(a.sayQueue).toEqual([]);
  });
});
