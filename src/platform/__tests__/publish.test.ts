import { afterEach, describe, expect, test, vi } from 'vitest';
import { publish, publishHooks } from '../publish';

afterEach(() => {
  vi.unstubAllEnvs();
});

describe('console hooks', () => {
  test.each([
    ['a development build', true, {}, true],
    ['a shipped build', false, {}, false],
    ['a shipped build under a test rig', false, { __testHooks: true }, true],
    ['a shipped build with the flag set to something else', false, { __testHooks: 'yes' }, false],
  ])('%s', (_case, development, page, published) => {
    vi.stubEnv('DEV', development);
    const target: Record<string, unknown> = { ...page };
    publishHooks({ startGame: () => {} }, target);
    expect('startGame' in target).toBe(published);
  });

  test('the bridges other programs call are published in every build', () => {
    vi.stubEnv('DEV', false);
    const target: Record<string, unknown> = {};
    publish({ __push: { deviceId: () => 'd' } }, target);
    expect(typeof target.__push).toBe('object');
  });
});
