// The folder as the player sees it: the stored papers and those that follow
// from the state of the business (lease contracts, closure notes of towed
// lots, tax receipts, capital notes), newest day first.

import { formatK, roundHalfUp } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Paper } from './index';
import { paperTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    allPapers(): Paper[];
  }
}

const NOTE_SEPARATOR = ' · ';
const INVESTOR_ACCOUNT = '4111';

function shown(paper: Paper): Paper {
  if (paper.kind !== 'fine' || !paper.title.startsWith(T.fineHead)) return paper;
  return { ...paper, title: T.fineDecision + paper.title.slice(T.fineHead.length) };
}

simMethods({
  allPapers(): Paper[] {
    const today = this.day;
    const list = this.papers.map(shown);

    for (const place of this.leasePlaces()) {
      const rent = this.leaseRent(place);
      if (!(rent > 0)) continue;
      const from = this.leases.from[place] ?? today;
      list.push({
        id: `hd.${place}`,
        kind: 'lease',
        org: T.landlordOrg,
        title: T.leaseTitle,
        day: Math.min(today, Math.max(1, from)),
        amount: rent,
        note: T.leaseNote(this.leaseName(place)),
      });
    }

    for (const tow of this.papers.filter((p) => p.kind === 'tow')) {
      const cut = tow.note?.indexOf(NOTE_SEPARATOR) ?? -1;
      const place = tow.note === undefined ? T.towPlaceFallback : cut < 0 ? tow.note : tow.note.slice(0, cut);
      list.push({
        id: `close.${tow.id}`,
        kind: 'close',
        org: T.wardOrg,
        title: T.closeTitle,
        day: tow.day,
        note: T.towCloseNote(place),
      });
    }

    for (const r of this.taxes.history) {
      let note = T.taxNote(formatK(r.vat), formatK(r.cit), formatK(r.pit));
      if (r.late > 0) note += T.taxLate(formatK(r.late), r.lateDays);
      list.push({
        id: `tax.${r.k}`,
        kind: 'tax',
        org: T.taxOrg,
        title: T.taxTitle(r.k),
        day: r.day,
        amount: roundHalfUp(r.vat + r.cit + r.pit + r.late),
        note,
      });
    }

    let n = 0;
    for (const line of this.books.capital) {
      if (!(line.amount > 0)) continue;
      n += 1;
      list.push({
        id: `cap.${n}`,
        kind: 'capital',
        org: line.acc === INVESTOR_ACCOUNT ? T.investorOrg : T.otherCapitalOrg,
        title: T.capitalTitle,
        day: line.day,
        amount: line.amount,
        note: line.source,
      });
    }

    // A stable sort keeps papers of one day in the order they were filed.
    return list.sort((a, b) => b.day - a.day);
  },
});
