// Residents in the street: their identities and the town's memory of them.

import './socialNeeds';
import './residentLookup';
import './assignResident';
import './townMemory';

export type { Speaker } from './speakers';
