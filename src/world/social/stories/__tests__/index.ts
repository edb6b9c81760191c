// The fixtures of the tests in world/social/stories/ that are used outside it too.

export { castDirector } from './storyFixture';
