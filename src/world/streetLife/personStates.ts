// The behaviour of each person state, registered by the concern that owns
// the state; the people step looks the state up here.

import type { Sim } from '../Sim';
import type { Person } from '../records';

export type StateStep = (sim: Sim, person: Person, dt: number) => void;

const steps = new Map<string, StateStep>();

export function registerStates(table: Record<string, StateStep>): void {
  for (const [state, step] of Object.entries(table)) {
    if (steps.has(state)) throw new Error(`person state registered twice: ${state}`);
    steps.set(state, step);
  }
}

export function stateStep(state: string): StateStep | undefined {
  return steps.get(state);
}
