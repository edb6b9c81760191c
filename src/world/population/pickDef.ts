// Which kind of person comes next: drawn by each kind's weight and how much
// the hour favours it.

import { curveAt, customerKinds } from '../../content';
import type { CustomerKind } from '../../content';
import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** A customer kind drawn by weight and the hour's demand among those the filter passes. */
    pickDef(filter?: (kind: CustomerKind) => boolean): CustomerKind;
  }
}

simMethods({
  pickDef(filter: (kind: CustomerKind) => boolean = () => true): CustomerKind {
    const kinds = customerKinds.list().filter(filter);
    const h = this.hour;
    const weights = kinds.map((k) => k.weight * curveAt(k.demand, h));
    const total = weights.reduce((a, b) => a + b, 0);
    let u = this.rand() * total;
    for (let i = 0; i < kinds.length; i++) {
      u -= weights[i];
      if (u < 0) return kinds[i];
    }
    return kinds[kinds.length - 1];
  },
});
