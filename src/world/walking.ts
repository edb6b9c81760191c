// Walking and path finding keep their obstacle boxes here (rebuilt each step, never saved).

import { simFields } from './extendSim';

declare module './Sim' {
  interface Sim {
    hardCache: unknown;
  }
}

simFields(() => ({ hardCache: null }));
