// A new person record with its civilian identity; the caller puts it on the street.

import { givenNameFor, trafficPoliceLook } from '../../shared';
import type { CustomerKind } from '../../content';
import { simFields, simMethods } from '../extendSim';
import { LaterFields, widenFields, type OptionalField } from './layout';
import type { Look, Person, PersonKind } from '../records';

/** What a person is before it takes an identity: a vendor, an animal, a child. */
export type PersonTraits = Partial<Pick<Person, 'vendor' | 'species' | 'breed' | 'body'>>;

declare module '../Sim' {
  interface Sim {
    /** A person of this world has had its fields widened (see `newPerson`). */
    peopleWidened: boolean;
    newPerson(
      kind: PersonKind,
      def: CustomerKind | null,
      look: Look,
      x: number,
      y: number,
      dir: -1 | 1,
      traits?: PersonTraits,
    ): Person;
  }
}

/** Kinds whose people borrow a resident's identity. */
const civilians: ReadonlySet<PersonKind> = new Set(['passer', 'resident', 'stall', 'goods', 'visitor', 'atm', 'bus']);
/** Kinds bound to a resident of the same occupation. */
const trades: ReadonlySet<PersonKind> = new Set(['sweeper', 'electric', 'supplier']);
/** Without a customer kind a person waits this long. */
const DEFAULT_PATIENCE = 30;

/** The optional fields of a person: those a concern adds for its own steps. */
export type LaterPersonField = OptionalField<Person>;

const laterFields = new LaterFields<LaterPersonField>('person');

/** Registers optional person fields of a concern, which every new person then starts with, unset. */
export function laterPersonFields(...fields: LaterPersonField[]): void {
  laterFields.register(fields);
}

simFields(() => ({ peopleWidened: false }));

simMethods({
  newPerson(
    kind: PersonKind,
    def: CustomerKind | null,
    look: Look,
    x: number,
    y: number,
    dir: -1 | 1,
    traits: PersonTraits = {},
  ): Person {
    const grumpy = this.rand() < (def?.grumpy ?? 0);
    const id = this.nextId++;
    const patience = (def?.patience ?? DEFAULT_PATIENCE) * (grumpy ? 0.75 : 1);
    const person: Person = {
      id,
      name: givenNameFor(id, look.head === 'hairLong'),
      kind,
      defId: def?.id ?? null,
      look,
      state: 'walking',
      x,
      y,
      dir,
      vehicleId: null,
      mounted: false,
      mountT: 0,
      slotIndex: -1,
      dishId: null,
      goodsId: null,
      holding: null,
      patience,
      patienceMax: patience,
      stopX: 0,
      qty: 0,
      angry: false,
      tipRate: def?.tipRate ?? 0,
      exitX: 0,
      doorX: null,
      fade: 1,
      body: def?.body ?? 'adult',
      gait: def?.gait ?? 'walk',
      species: null,
      followId: null,
      say: null,
      sayTimer: 0,
      grumpy,
      seated: false,
      wait: 0,
      complained: false,
      vendor: null,
      breed: null,
      action: null,
      roam: 0,
      ...laterFields.unset,
      ...traits,
    };
    // Every person is made by this literal with the same fields in the same
    // order, so all share one layout: widening the first widens that layout
    // for all who follow, and widening each again would only cost time.
    if (!this.peopleWidened) {
      widenFields(person);
      this.peopleWidened = true;
    }
    if (civilians.has(kind) && !person.species && !person.vendor) this.assignResident(person);
    else if (trades.has(kind)) this.bindRole(person, kind);
    else if (kind === 'police') this.bindRole(person, look.shirt === trafficPoliceLook.shirt ? 'csgt' : 'cop');
    return person;
  },
});
