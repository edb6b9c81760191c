// How Vietnamese speakers name a relative: the word a person uses for
// another, by the first of seventeen rules that applies.

import type { Kinship } from './Kinship';
import { kinText, kinWords } from './texts';

type Words = readonly [female: string, male: string];

function word(words: Words, female: boolean): string {
  return female ? words[0] : words[1];
}

function isParentOf(k: Kinship, parent: number, child: number): boolean {
  return k.parentsOf(child).includes(parent);
}

/** The word a uses for b, or null when they are not kin (or either is nobody). */
export function kinTerm(k: Kinship, a: number, b: number): string | null {
  const ra = k.get(a);
  const rb = k.get(b);
  if (a === b || !rb) return null;
  const female = rb.female;
  const femaleId = (id: number) => k.get(id)?.female ?? false;
  const spouse = k.spouseOf(a);
  const parents = k.parentsOf(a);
  const siblings = k.siblingsOf(a);

  if (spouse === b) return word(kinWords.spouse, female);
  if (parents.includes(b)) return word(kinWords.parent, female);
  if (isParentOf(k, a, b)) return word(kinWords.child, female);
  if (siblings.includes(b)) {
    return word(k.older(b, a) ? kinWords.olderSibling : kinWords.youngerSibling, female);
  }
  const viaParent = parents.find((p) => k.parentsOf(p).includes(b));
  if (viaParent !== undefined) {
    return `${word(kinWords.grandparent, female)} ${femaleId(viaParent) ? kinText.maternal : kinText.paternal}`;
  }
  if ((k.grand.get(a) ?? []).includes(b)) return word(kinWords.grandparent, female);
  const viaChild = k.childrenOf(a).find((c) => isParentOf(k, c, b));
  if (viaChild !== undefined) return kinText.grandchildOf(femaleId(viaChild));
  if ((k.grand.get(b) ?? []).includes(a)) return word(kinWords.grandchildRecorded, female);
  const aSide = ra?.female ? kinText.husbandSide : kinText.wifeSide;
  if (spouse !== null && isParentOf(k, b, spouse)) return `${word(kinWords.parentInLaw, female)} ${aSide}`;
  if (k.childrenOf(a).some((c) => k.spouseOf(c) === b)) return word(kinWords.childInLaw, female);
  const sibling = siblings.find((s) => k.spouseOf(s) === b);
  if (sibling !== undefined) {
    return word(k.older(sibling, a) ? kinWords.olderSiblingInLaw : kinWords.youngerSiblingInLaw, female);
  }
  if (spouse !== null && k.siblingsOf(spouse).includes(b)) {
    const w = k.older(b, spouse) ? word(kinWords.spouseSibling, female) : kinText.youngerSpouseSibling;
    return `${w} ${aSide}`;
  }
  const parentSibling = parents.find((p) => k.siblingsOf(p).includes(b));
  if (parentSibling !== undefined) {
    const viaMother = femaleId(parentSibling);
    if (female) return viaMother ? kinText.maternalAunt : kinText.paternalAunt;
    if (viaMother) return kinText.maternalUncle;
    return k.older(b, parentSibling) ? kinText.paternalOlderUncle : kinText.paternalYoungerUncle;
  }
  if (siblings.some((s) => isParentOf(k, s, b))) return kinText.nephew;
  if (parents.some((p) => k.siblingsOf(p).some((s) => isParentOf(k, s, b)))) {
    return k.older(b, a) ? word(kinWords.olderCousin, female) : kinText.youngerCousin;
  }
  const unit = k.unitOf(a);
  if (unit !== null && unit === k.unitOf(b)) return kinText.sameUnit;
  const home = k.household.get(a);
  if (home !== undefined && home === k.household.get(b)) return kinText.sameHousehold;
  return null;
}

const SIBLING_WORD = /^(anh|chị|em)( gái| trai)?$/;

/** The relation of the pair as one text: "vợ chồng", "chị em gái", "ba – con trai" ... or null. */
export function kinPair(k: Kinship, a: number, b: number): string | null {
  const forB = kinTerm(k, a, b);
  if (forB === null) return null;
  if (forB === kinText.sameUnit || forB === kinText.sameHousehold) return forB;
  if (forB === kinWords.spouse[0] || forB === kinWords.spouse[1]) return kinText.couple;
  if (SIBLING_WORD.test(forB)) {
    const fa = k.get(a)?.female ?? false;
    const fb = k.get(b)?.female ?? false;
    if (fa && fb) return kinText.sisters;
    if (!fa && !fb) return kinText.brothers;
    return kinText.siblings;
  }
  const forA = kinTerm(k, b, a);
  const words = k.older(a, b) ? [forA, forB] : [forB, forA];
  return words.filter((w): w is string => w !== null).join(kinText.pairJoin);
}
