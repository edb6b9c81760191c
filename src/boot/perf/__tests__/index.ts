// The fixtures of the tests in boot/perf/ that are used outside it too.

export { brokenStorage, desktopProfile, governorEnv, memoryStorage } from './perfFixtures';
