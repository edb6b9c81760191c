// Social circles; their step comes with the social life.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    circleWorld: unknown;
    circleTimer: number;
    aloofAt: number;
    circleTick(dt: number): void;
  }
}

simFields(() => ({ circleWorld: null, circleTimer: 1, aloofAt: 0 }));

simMethods({
  circleTick(): void {},
});
