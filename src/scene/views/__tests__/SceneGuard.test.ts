import { describe, expect, it } from 'vitest';
import { MAX_FAULTS, SceneGuard } from '../SceneGuard';

const boom = () => {
  throw new Error('hỏng');
};

describe('SceneGuard', () => {
  it('reports a label once and goes on with the frame', () => {
    const reported: string[] = [];
    const guard = new SceneGuard((error) => reported.push(error.message));
    let after = 0;
    for (let frame = 0; frame < 3; frame++) {
      guard.run('xe#7', boom);
      guard.run('xe#8', () => after++);
    }
    expect(reported).toEqual(['xe#7: hỏng']);
    expect(after).toBe(3);
  });

  it('reports at most 21 labels in a scene’s life', () => {
    const reported: string[] = [];
    const guard = new SceneGuard((error) => reported.push(error.message));
    for (let i = 0; i < 30; i++) guard.run(`người#${i}`, boom);
    expect(reported).toHaveLength(MAX_FAULTS);
    expect(reported[20]).toBe('người#20: hỏng');
  });
});
