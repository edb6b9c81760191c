// The fixtures of the tests in art/ that are used outside it too.

export { fakeArtHost } from './fakeArtHost';
export { recordingCanvas } from './recordingCanvas';
