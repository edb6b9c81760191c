// The fixtures of the tests in world/business/ that are used outside it too.

export { lotWorker, openStall, person, STREET_QUEST, tradeWorld } from './tradeFixture';
export { watchBooks } from './bookWatch';
