import { describe, it } from 'vitest';
import { DEFAULT_SEED } from '../../../index';
import { WHOLE_DAYS } from '../../../__tests__';
import { expectSoundStaff, soakStaff } from './staffSoak';

describe('staff through their first week', () => {
  it('never stick at a task, keep the books equal to the world and are paid once for every hour', () => {
    expectSoundStaff(soakStaff(DEFAULT_SEED, 1, 7));
  }, WHOLE_DAYS);
});
