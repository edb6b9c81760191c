// Contacts and staff errands; their steps come with the social life.

import { simFields } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    contactDone: Record<string, number>;
    jobBook: unknown;
  }
}

simFields(() => ({ contactDone: {}, jobBook: null }));
