// Who is whose family among the residents: households by home (or, for
// those without one, consecutive groups), family units within a household,
// and within a unit the couples, parents, children and siblings its ages
// and sexes suggest. Stories may rewire it afterwards.

import type { AgeGroup, Resident } from '../../../content';
import { Lcg } from '../../../shared';
import { kinPair, kinTerm } from './kinTerm';
import { ReverseIndex } from './ReverseIndex';
import { RevisionedMap } from './RevisionedMap';

export type KinKind = 'spouse' | 'sibling' | 'olderSibling' | 'youngerSibling' | 'child' | 'grandchild';

export const KIN_SEED = 777;
/** A household this big or smaller is one family unit. */
const ONE_UNIT_MAX = 7;
const GROUP_MIN = 2;
const GROUP_SPREAD = 5;
const UNIT_MIN = 3;
const UNIT_SPREAD = 4;
/** The key of the households of residents without a home. */
export const ALLEY_PREFIX = 'a';

const AGE_RANK: Readonly<Record<AgeGroup, number>> = { kid: 0, adult: 1, elder: 2 };

/** The unit key's characters folded into a number that picks which adult is the elders' child. */
function keyFold(key: string): number {
  let k = 7;
  for (let i = 0; i < key.length; i++) k = k * 31 + key.charCodeAt(i);
  return k % 2 ** 32;
}

export class Kinship {
  readonly res: readonly Resident[];
  readonly spouse: Map<number, number>;
  readonly parents: RevisionedMap<number, number[]>;
  readonly grand: RevisionedMap<number, number[]>;
  readonly sib: Map<number, Set<number>>;
  /** Facts "a>b": a is older than b, whatever their ages. */
  readonly order: Set<string>;
  readonly household: Map<number, string>;
  readonly members: Map<string, number[]>;
  readonly unit: Map<number, string>;
  readonly #children: ReverseIndex;
  readonly #grandchildren: ReverseIndex;

  /**
   * Built from the residents, or a copy of `base` (built from the same
   * residents) to link on: its facts in their insertion order, the parents'
   * lists shared (they are replaced, never changed in place), and sibling sets
   * of its own, as a build would give. Households, members and units are only
   * made by a build and links never change them, so a copy shares its base's.
   */
  constructor(residents: readonly Resident[], base?: Kinship) {
    this.res = residents;
    this.spouse = new Map(base?.spouse);
    this.parents = new RevisionedMap(base?.parents);
    this.grand = new RevisionedMap(base?.grand);
    this.sib = new Map(base ? Array.from(base.sib, ([id, set]): [number, Set<number>] => [id, new Set(set)]) : undefined);
    this.order = new Set(base?.order);
    this.household = base?.household ?? new Map();
    this.members = base?.members ?? new Map();
    this.unit = base?.unit ?? new Map();
    this.#children = new ReverseIndex(this.parents);
    this.#grandchildren = new ReverseIndex(this.grand);
    if (base) return;
    const rand = new Lcg(KIN_SEED);
    const households = new Map<string, number[]>();
    for (const r of residents) {
      if (r.home === null) continue;
      const list = households.get(r.home);
      if (list) list.push(r.id);
      else households.set(r.home, [r.id]);
    }
    const homeless = residents.filter((r) => r.home === null).map((r) => r.id);
    for (let at = 0, n = 0; at < homeless.length; n++) {
      const size = GROUP_MIN + Math.floor(rand.next() * GROUP_SPREAD);
      households.set(`${ALLEY_PREFIX}${n}`, homeless.slice(at, at + size));
      at += size;
    }
    // Built once per town before the engine has optimised anything: callbacks and indexes, not iterators.
    households.forEach((ids, key) => {
      this.members.set(key, ids);
      for (let i = 0; i < ids.length; i++) this.household.set(ids[i], key);
      if (ids.length <= ONE_UNIT_MAX) {
        this.#addUnit(ids, `${key}#0`);
        return;
      }
      for (let at = 0, i = 0; at < ids.length; i++) {
        const size = Math.min(ids.length - at, UNIT_MIN + Math.floor(rand.next() * UNIT_SPREAD));
        this.#addUnit(ids.slice(at, at + size), `${key}#${i}`);
        at += size;
      }
    });
  }

  get(id: number): Resident | null {
    return this.res[id - 1] ?? null;
  }

  /** Couples, parents and siblings of one unit, its members in resident order. */
  arrange(ids: readonly number[], key: string): void {
    // One pass: the first elder and adult of each sex, the adults and the kids in member order.
    let elderMan: Resident | undefined;
    let elderWoman: Resident | undefined;
    let man: Resident | undefined;
    let woman: Resident | undefined;
    const adults: number[] = [];
    const kids: number[] = [];
    for (let i = 0; i < ids.length; i++) {
      const r = this.get(ids[i]);
      if (r === null) continue;
      if (r.age === 'elder') {
        if (r.female) elderWoman ??= r;
        else elderMan ??= r;
      } else if (r.age === 'adult') {
        if (r.female) woman ??= r;
        else man ??= r;
        adults.push(r.id);
      } else if (r.age === 'kid') {
        kids.push(r.id);
      }
    }
    const lone = elderMan ?? elderWoman;
    let elders: number[] = [];
    if (elderMan && elderWoman) {
      this.#marry(elderMan.id, elderWoman.id);
      elders = [elderMan.id, elderWoman.id];
    } else if (lone) {
      elders = [lone.id];
    }
    const couple = man && woman ? [man.id, woman.id] : null;
    if (couple) this.#marry(couple[0], couple[1]);
    const others = couple ? adults.filter((id) => !couple.includes(id)) : adults;
    const pivotAt = keyFold(key) % 2;

    if (elders.length > 0) {
      for (const id of others) this.parents.set(id, [...elders]);
      if (couple) this.parents.set(couple[pivotAt], [...elders]);
    } else {
      const pivot = couple ? couple[pivotAt] : others[0];
      // Without a couple the pivot is the first of the others; with neither there is no one.
      const siblings = pivot === undefined ? [] : [pivot, ...others.filter((id) => id !== pivot)];
      for (let i = 0; i < siblings.length; i++) {
        for (let j = i + 1; j < siblings.length; j++) this.addSib(siblings[i], siblings[j]);
      }
    }

    const kidParents = couple ?? (adults.length > 0 ? [adults[0]] : null);
    for (const kid of kids) {
      if (kidParents) this.parents.set(kid, [...kidParents]);
      else if (elders.length > 0) this.grand.set(kid, [...elders]);
    }
  }

  addSib(a: number, b: number): void {
    if (a === b) return;
    this.#sibSet(a).add(b);
    this.#sibSet(b).add(a);
  }

  /** Makes b the `kind` of a. */
  link(a: number, b: number, kind: KinKind | string): void {
    if (a === b) return;
    const aSpouse = this.spouseOf(a);
    const bParents = this.parentsOf(b).filter((p) => p !== a && p !== aSpouse);
    if (bParents.length !== this.parentsOf(b).length) this.parents.set(b, bParents);
    if (this.parentsOf(a).includes(b)) this.parents.set(a, this.parentsOf(a).filter((p) => p !== b));
    if (aSpouse === b && kind !== 'spouse') {
      this.spouse.delete(a);
      this.spouse.delete(b);
    }
    if (kind === 'olderSibling' || kind === 'youngerSibling') {
      this.order.delete(`${a}>${b}`);
      this.order.delete(`${b}>${a}`);
      this.order.add(kind === 'olderSibling' ? `${b}>${a}` : `${a}>${b}`);
      kind = 'sibling';
    }
    if (kind === 'spouse') {
      this.#marry(a, b);
    } else if (kind === 'sibling') {
      const parents = this.parentsOf(a);
      if (parents.length > 0) this.parents.set(b, [...parents]);
      else this.addSib(a, b);
    } else {
      const pair = this.spouseOf(a) === null ? [a] : [a, this.spouseOf(a) as number];
      if (kind === 'child') this.parents.set(b, pair);
      else this.grand.set(b, pair);
    }
  }

  unitOf(id: number): string | null {
    return this.unit.get(id) ?? null;
  }

  spouseOf(id: number): number | null {
    return this.spouse.get(id) ?? null;
  }

  parentsOf(id: number): number[] {
    return this.parents.get(id) ?? [];
  }

  childrenOf(id: number): number[] {
    return this.#children.of(id);
  }

  /** Recorded siblings, then the other children of the parents in the order of the parents map. */
  siblingsOf(id: number): number[] {
    const parents = this.parentsOf(id);
    if (parents.length === 0) return [...(this.sib.get(id) ?? [])];
    const found = new Set(this.sib.get(id) ?? []);
    const shared = new Set<number>();
    for (const p of parents) for (const c of this.childrenOf(p)) if (c !== id) shared.add(c);
    const ordered = [...shared].sort((x, y) => this.#children.position(x) - this.#children.position(y));
    for (const c of ordered) found.add(c);
    return [...found];
  }

  /** Whether `siblingsOf(id)` is not empty, without building it. */
  hasSiblings(id: number): boolean {
    if ((this.sib.get(id)?.size ?? 0) > 0) return true;
    return this.parentsOf(id).some((p) => this.childrenOf(p).some((c) => c !== id));
  }

  grandparentsOf(id: number): number[] {
    const found = new Set(this.grand.get(id) ?? []);
    for (const p of this.parentsOf(id)) for (const g of this.parentsOf(p)) found.add(g);
    return [...found];
  }

  grandchildrenOf(id: number): number[] {
    const found = new Set(this.#grandchildren.of(id));
    for (const c of this.childrenOf(id)) for (const g of this.childrenOf(c)) found.add(g);
    return [...found];
  }

  /** Whether a is older than b: a story's fact first, then the age groups, then the smaller id. */
  older(a: number, b: number): boolean {
    if (this.order.has(`${a}>${b}`)) return true;
    if (this.order.has(`${b}>${a}`)) return false;
    const ra = this.get(a);
    const rb = this.get(b);
    if (!ra || !rb || AGE_RANK[ra.age] === AGE_RANK[rb.age]) return a < b;
    return AGE_RANK[ra.age] > AGE_RANK[rb.age];
  }

  /** The kin word a uses for b, or null. */
  term(a: number, b: number): string | null {
    return kinTerm(this, a, b);
  }

  /** The pair's relation as one text, or null. */
  pair(a: number, b: number): string | null {
    return kinPair(this, a, b);
  }

  #addUnit(ids: readonly number[], key: string): void {
    for (let i = 0; i < ids.length; i++) this.unit.set(ids[i], key);
    this.arrange(ids, key);
  }

  #sibSet(id: number): Set<number> {
    let set = this.sib.get(id);
    if (!set) {
      set = new Set();
      this.sib.set(id, set);
    }
    return set;
  }

  /** The previous partners of both lose their back-links. */
  #marry(a: number, b: number): void {
    for (const id of [a, b]) {
      const was = this.spouse.get(id);
      if (was !== undefined && this.spouse.get(was) === id) this.spouse.delete(was);
    }
    this.spouse.set(a, b);
    this.spouse.set(b, a);
  }
}
