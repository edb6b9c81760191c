// Occupations of the residents, drawn once per world, and the identities the
// street's working people take from the holders of their job.

import { castRoles, type Resident } from '../../../content';
import { houseUse } from '../../../shared';
import { shortOrName, stallOf } from '../../business/stallNames';
import { pick } from '../../core/pick';
import { simFields, simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { identitiesOut } from '../../residents/assignResident';
import { generateJobBook, type JobBook } from './generateJobBook';
import { jobTexts } from './jobTables';

export type { JobBook } from './generateJobBook';

declare module '../../Sim' {
  interface Sim {
    jobBook: JobBook | null;
    /** The occupation book, drawn on first use and then kept. */
    readonly jobs: JobBook;
    /** What the person does, as the Journal and the visits show it. */
    jobOf(id: number): string;
    /** Gives the person the identity of a free resident holding that street job, when there is one. */
    bindRole(person: Person, role: string): void;
  }
}

simFields(() => ({ jobBook: null }));

simMethods({
  get jobs(): JobBook {
    this.jobBook ??= generateJobBook(this.residents, (key) =>
      houseUse(key) === 'home' ? null : jobTexts.shopName(this.shopFor(key).sign),
    );
    return this.jobBook;
  },

  jobOf(id: number): string {
    const worker = this.workers.find((w) => w.rid === id);
    if (worker) {
      return worker.slot === null ? jobTexts.ticketStaff : jobTexts.staff(shortOrName(stallOf(this.slots[worker.slot])));
    }
    if (id > 0 && this.noodleFamily().owner?.id === id) return jobTexts.noodleSeller;
    if (castRoles[id] !== undefined) return castRoles[id];
    const circle = this.circleOf(id);
    if (circle) return circle.title;
    return this.jobs.job[id] ?? '';
  },

  bindRole(person: Person, role: string): void {
    const out = identitiesOut(this);
    const free = (this.jobs.pool[role] ?? []).filter((rid) => !out.has(rid));
    if (free.length === 0) return;
    const resident: Resident | null = this.resident(pick(this, free));
    if (!resident) return;
    person.rid = resident.id;
    person.name = resident.name;
    person.female = resident.female;
    this.memOf(resident.id).lastDay = this.day;
  },
});
