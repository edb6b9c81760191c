// Clues about who decides a lot, told by customers the player knows after a
// served meal: a go-between of a deal person tells most readily.

import { capitalise } from '../../talk/fillLine';
import { speak } from '../../talk/speak';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { pick } from '../../core/pick';
import { CLUE_SAY, dealClueChance, dealClueLines, FACE_KNOWN } from './dealTable';
import { dealFill } from './dealFill';
import { clueTexts as T, dealTexts } from './texts';
import { callNameOf } from '../callNameOf';

declare module '../../Sim' {
  interface Sim {
    /** A known customer just served may tell who decides the lot pursued. */
    dealClue(person: Person): void;
  }
}

const CLOSE_TELLER = 2;
const FAR_CAP = 1;
const NEAR_CAP = 3;
const KNOWN_CHANCE = 0.055;
const STRANGER_CHANCE = 0.022;

function pronoun(sim: Sim, rid: number): string {
  const r = sim.resident(rid);
  const elder = r?.age === 'elder';
  return r?.female ? (elder ? 'bả' : 'chỉ') : elder ? 'ổng' : 'ảnh';
}

simMethods({
  dealClue(person: Person): void {
    const informant = person.rid;
    if (informant === undefined || informant === null || this.soc.tier(informant) < 1 || this.prologue) return;
    const target = this.dealFocus();
    if (!target) return;
    const close = this.soc.tier(informant) >= CLOSE_TELLER;
    const cap = close ? NEAR_CAP : FAR_CAP;
    const people = this.dealPeople(target);
    const leads = this.dealLeads(target);
    const clue = (rid: number) => this.dealClueOf(rid);
    const led = people.find((p) => clue(p.rid) < cap && leads.get(p.rid)?.some((l) => l.rid === informant));
    const chance = led ? 2 * dealClueChance : close ? KNOWN_CHANCE : STRANGER_CHANCE;
    if (this.rand() >= chance) return;
    const others = people.filter((p) => p.rid !== informant);
    const subject = led ?? others.find((p) => clue(p.rid) < Math.min(cap, FACE_KNOWN)) ?? others.find((p) => clue(p.rid) < cap);
    if (!subject) return;
    const lead = leads.get(subject.rid)?.find((l) => l.rid === informant);
    const relation = lead && (lead.label === dealTexts.oldFriend || lead.label.includes('hội') ? lead.label : (this.kin.pair(subject.rid, informant) ?? lead.label));
    if (relation) this.soc.discover(subject.rid, informant, relation);
    const level = clue(subject.rid) + 1;
    this.deals.clues[subject.rid] = level;
    const no = this.houseNoOfSlot(target.slot);
    const who = callNameOf(this, subject.rid);
    let line: string;
    if (lead && level <= FACE_KNOWN) {
      const rel = this.kin.term(informant, subject.rid) ?? (lead.label.includes('hội') ? dealTexts.circleSponsor : dealTexts.oldFriend);
      const part = subject.role === 'owner' ? T.decides(pronoun(this, subject.rid)) : T.hasShare(pronoun(this, subject.rid));
      line = T.leadLine(capitalise(who), rel, no, part);
    } else {
      const lines = dealClueLines[Math.min(3, level) as 1 | 2 | 3];
      line = dealFill(this, pick(this, lines), target.slot, subject.rid);
    }
    speak(person, capitalise(line), CLUE_SAY.key, CLUE_SAY.secs);
    const text = level === 1 ? T.level1(no) : level === 2 ? T.level2(who, no) : T.level3(capitalise(who), this.habitOf(subject.rid));
    this.emit('game', 'secretDone', 'deal', { story: 'deal', text });
  },
});
