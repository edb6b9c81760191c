import { describe, expect, test } from 'vitest';
import { productionHostFor } from '../productionHosts';

const at = (hostname: string, protocol = 'https:') => ({ protocol, hostname });

describe('production hosts', () => {
  test.each([
    ['the shell’s page', at('localhost', 'qnvl:'), '', false, true],
    ['the shell’s page over http', at('qnvl.localhost', 'http:'), '', false, true],
    ['a named host, any case', at('Quenvale.VN'), 'quenvale.vn, www.quenvale.vn', true, true],
    ['a host the shipped build does not name', at('staging.quenvale.vn'), 'quenvale.vn', true, false],
    ['any host of a shipped build that names none', at('anything.example'), ' , ', true, true],
    ['a development build that names none', at('localhost', 'http:'), '', false, false],
  ])('%s', (_case, where, setting, shipped, production) => {
    expect(productionHostFor(where, setting, shipped)).toBe(production);
  });
});
