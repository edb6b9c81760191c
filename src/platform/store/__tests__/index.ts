// The fixtures of the tests in platform/store/ that are used outside it too.

export { MemoryStorage } from './memoryStorage';
