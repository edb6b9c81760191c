// Every person's behaviour on the street and the city's own life. The steps
// get their bodies with the moving street; until then people stand still.

import { simMethods } from './extendSim';

declare module './Sim' {
  interface Sim {
    updatePeople(dt: number): void;
    updateCityLife(dt: number): void;
  }
}

simMethods({
  updatePeople(): void {},
  updateCityLife(): void {},
});
