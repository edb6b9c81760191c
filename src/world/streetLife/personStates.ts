// The behaviour of each person state, registered by the concern that owns
// the state; the people step looks the state up here.

import type { Sim } from '../Sim';
import type { Person, PersonState } from '../records';

export type StateStep = (sim: Sim, person: Person, dt: number) => void;

const steps = new Map<PersonState, StateStep>();

/** Registers the steps of states; a state is named in `PersonStates` by the concern that owns it. */
export function registerStates(table: { [S in PersonState]?: StateStep }): void {
  for (const [state, step] of Object.entries(table) as Array<[PersonState, StateStep]>) {
    if (steps.has(state)) throw new Error(`person state registered twice: ${state}`);
    steps.set(state, step);
  }
}

export function stateStep(state: PersonState): StateStep | undefined {
  return steps.get(state);
}
