// The lottery prize ceremony; its step comes with the social life.

import { simFields, simMethods } from '../extendSim';

export interface Ceremony {
  mode: 'tower' | 'agent';
  t: number;
  x: number;
  arrived?: number;
  agentId?: number;
  winnerId: number;
  reward: number;
  prize: string;
  paid: boolean;
}

declare module '../Sim' {
  interface Sim {
    ceremony: Ceremony | null;
    updateCeremony(dt: number): void;
  }
}

simFields(() => ({ ceremony: null }));

simMethods({
  updateCeremony(): void {},
});
