import { describe, expect, it } from 'vitest';
import { cyrb53, fnv1a, hash01 } from '../hashes';

// Expected values were computed independently over UTF-16 code units.
const precomposed = 'Tiếng Việt';
const combining = 'Tie\u0302\u0301ng Vie\u0323\u0302t';
const surrogatePair = '\u{1F600}';

describe('text hashes', () => {
  it.each([
    ['', 2166136261, 0.9921139925718307, 'l2zo54xc84'],
    ['a', 3826002220, 0.7373203823808581, '22tf8hpghn'],
    ['quenvale', 1631845906, 0.5880707213655114, '1s8fnzhez3d'],
    [precomposed, 4272636418, 0.3915561593603343, '12eboeau9kg'],
    [combining, 3455596266, 0.4738461740780622, '9dkeodxyz1'],
    [surrogatePair, 3409036472, 0.4396099734585732, '1dvpvmfs1wx'],
  ])('%j → fnv1a %d, hash01 %d, cyrb53 %s', (text, fnv, unit, cyrb) => {
    expect(fnv1a(text)).toBe(fnv);
    expect(hash01(text)).toBe(unit);
    expect(cyrb53(text)).toBe(cyrb);
  });

  it('hashes the two surrogate units of a character outside the basic plane', () => {
    expect(fnv1a(surrogatePair)).toBe(fnv1a('\uD83D\uDE00'));
    expect(fnv1a(surrogatePair)).not.toBe(fnv1a(String.fromCharCode(0x1f600 & 0xffff)));
  });

  it('hash01 stays in [0, 1) and cyrb53 below 2^53 for many texts', () => {
    for (let i = 0; i < 2000; i++) {
      const text = `t${i}-${i % 2}`;
      const unit = hash01(text);
      expect(unit).toBeGreaterThanOrEqual(0);
      expect(unit).toBeLessThan(1);
      expect(parseInt(cyrb53(text), 36)).toBeLessThan(2 ** 53);
    }
  });
});
