// What the figures read of the world that no concern of it declares yet: the
// fields and operations of the social life and the street events still to
// be built. Each is read here, optional, so the views draw the plain case
// until the concern that owns it adds the real one to the world.

import type { Person, Worker } from '../../world';

interface LaterPerson {
  /** Running flat out. */
  dash?: boolean | number;
}

interface LaterWorker {
  /** Litter carried to a bin. */
  trash?: number | boolean;
}

interface LaterScene {
  /** The arm that the directive's `reach` moves. */
  which?: 'front' | 'back';
}

export const laterPerson = (person: Person) => person as Person & LaterPerson;
export const laterWorker = (worker: Worker) => worker as Worker & LaterWorker;
export const laterScene = (scene: NonNullable<Person['scene']>) => scene as NonNullable<Person['scene']> & LaterScene;
