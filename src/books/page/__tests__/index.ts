// The fixtures of the tests in books/page/ that are used outside it too.

export { worldReaders } from './worldReaders';
