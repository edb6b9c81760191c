// Neighbourhood secrets; their step comes with the social life.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    secrets: Record<string, unknown>;
    secretT: number;
    secretPullAt: Record<string, number>;
    secretCastCache: unknown;
    allSecretsCache: unknown;
    /** Steps the neighbourhood secrets every 4 s of the open day. */
    updateSecrets(dt: number): void;
  }
}

simFields(() => ({ secrets: {}, secretT: 4, secretPullAt: {}, secretCastCache: null, allSecretsCache: null }));

simMethods({
  updateSecrets(): void {},
});
