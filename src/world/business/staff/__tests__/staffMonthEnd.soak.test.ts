import { describe, expect, it } from 'vitest';
import { WHOLE_DAYS } from '../../../__tests__';
import { expectSoundStaff, soakStaff } from './staffSoak';

describe('staff through the end of a month', () => {
  it('keep the books equal to the world across the period close and the first tax payment', () => {
    const run = soakStaff(11, 26, 6);
    expectSoundStaff(run);
    expect(run.sim.books.periods?.map((p) => p.to)).toEqual([30]);
    expect(run.sim.taxes.paid).toBeGreaterThan(0);
  }, WHOLE_DAYS);
});
