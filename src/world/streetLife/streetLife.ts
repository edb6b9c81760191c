// Street life: every person's step and state, the city's own life around
// the street, and the intent labels of people.

import './tradeCalls';
import './residentCalls';
import './houseDoors';
import './stops';
import './walkingState';
import './suppliers';
import './updatePeople';
import './cityLife';
import './intentOf';

export { registerStates, stateStep } from './personStates';
export type { StateStep } from './personStates';
export { moverLabels, streetTexts } from './streetTexts';
