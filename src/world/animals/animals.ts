// The street's animals: cats and stray dogs roaming the sidewalk (their
// spawns, instincts and wandering) and rats coming up from the drains.

import './spawnAnimals';
import './animalLife';

export { animalStep } from './animalLife';
export { ratOut } from './rats';
