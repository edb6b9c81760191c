// The one way a concern file extends the world: it declares its fields and
// operations on `Sim` by declaration merging, then registers their initial
// values and bodies here. Every registration is checked against those
// declarations, so a body cannot drift from its declared signature.

import { fieldFactories } from './fieldRegistry';
import { Sim } from './Sim';

/** Registers fresh initial values, made anew for every world at construction. */
export function simFields<K extends keyof Sim>(make: () => Pick<Sim, K>): void {
  fieldFactories.push(make);
}

/**
 * Installs operations and getters on every world. An operation has one body:
 * a second registration of a name would silently win by import order, so it
 * is refused.
 */
export function simMethods<K extends keyof Sim>(methods: Pick<Sim, K> & ThisType<Sim>): void {
  const descriptors = Object.getOwnPropertyDescriptors(methods);
  for (const [name, d] of Object.entries(descriptors)) {
    if (Object.hasOwn(Sim.prototype, name)) throw new Error(`world method registered twice: ${name}`);
    // Not enumerable, like the methods of a class body.
    d.enumerable = false;
  }
  Object.defineProperties(Sim.prototype, descriptors);
}

/** Installs static tuning tables and hooks. */
export function simStatics<K extends keyof typeof Sim>(values: Pick<typeof Sim, K>): void {
  Object.assign(Sim, values);
}
