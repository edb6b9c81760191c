// The fixtures of the tests in world/ that are used outside it too.

export { newWorld, plainLook, putPerson, runToSummary, setHour, STEP, stepFor, WHOLE_DAYS, worldAt, worldState } from './worldFixture';
export { tendStall } from './tendStall';
export { dailyBookCheck } from './playerRun';
