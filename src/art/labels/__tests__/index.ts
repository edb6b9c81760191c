// The fixtures of the tests in labels/ that are used outside it too.

export { fakeTextPainter } from './fakeTextPainter';
