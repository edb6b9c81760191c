// Neighbourhood secrets; their steps come with the social life.

import { simFields } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    secrets: Record<string, unknown>;
    secretT: number;
    secretPullAt: Record<string, number>;
    secretCastCache: unknown;
    allSecretsCache: unknown;
  }
}

simFields(() => ({ secrets: {}, secretT: 4, secretPullAt: {}, secretCastCache: null, allSecretsCache: null }));
