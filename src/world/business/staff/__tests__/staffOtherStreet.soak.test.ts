import { describe, it } from 'vitest';
import { WHOLE_DAYS } from '../../../__tests__';
import { expectSoundStaff, soakStaff } from './staffSoak';

describe('staff through a week on another street', () => {
  it('never stick at a task, keep the books equal to the world and are paid once for every hour', () => {
    expectSoundStaff(soakStaff(7, 1, 7));
  }, WHOLE_DAYS);
});
