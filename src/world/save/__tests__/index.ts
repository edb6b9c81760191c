// The fixtures of the tests in world/save/ that are used outside it too.

export { loaded, runAlike, stored, storedSnapshot } from './saveFixture';
