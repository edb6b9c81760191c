// The fixtures of the tests in figures/ that are used outside it too.

export { recordCanvases, testArt, testRig } from './figureFixture';
export { figureWorld, layers, personAt, sellerAt } from './figureWorld';
