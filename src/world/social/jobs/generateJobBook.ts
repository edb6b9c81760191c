import type { Resident } from '../../../content';
import { Lcg } from '../../../shared';
import {
  elderJobs,
  elderStreetJobs,
  jobTexts,
  kidJobs,
  menJobs,
  streetJobs,
  womenJobs,
  YOUNG_KIDS,
  type JobSex,
} from './jobTables';

/** The occupations: each resident's job, and the holders of each street job in the order they were picked. */
export interface JobBook {
  job: Record<number, string>;
  pool: Record<string, number[]>;
}

export const JOB_SEED = 4242;
/** The street jobs' cursor walks the candidates in steps of this. */
const CURSOR_STEP = 37;

function sexFits(sex: JobSex, r: Resident): boolean {
  return sex === 'any' || (sex === 'women') === r.female;
}

/**
 * The same residents always get the same jobs: shop keepers by their house's
 * shop, street jobs by a cursor through those without a home, then a draw
 * for everyone else. `shopName` names a house's shop, or null for a home.
 */
export function generateJobBook(
  residents: readonly Resident[],
  shopName: (houseKey: string) => string | null,
  seed = JOB_SEED,
): JobBook {
  const rand = new Lcg(seed);
  const job: Record<number, string> = {};
  const pool: Record<string, number[]> = {};

  const adultsByHome = new Map<string, Resident[]>();
  for (const r of residents) {
    if (r.home === null || r.age !== 'adult') continue;
    const list = adultsByHome.get(r.home) ?? [];
    list.push(r);
    adultsByHome.set(r.home, list);
  }
  for (const [home, adults] of adultsByHome) {
    const shop = shopName(home);
    if (shop === null) continue;
    job[adults[0].id] = jobTexts.keeper(shop);
    if (adults[1]) job[adults[1].id] = jobTexts.helper(shop);
  }

  const candidates = residents.filter((r) => r.home === null && r.age !== 'kid' && job[r.id] === undefined);
  const n = candidates.length;
  let cursor = Math.floor(rand.next() * n);
  for (const row of streetJobs) {
    const picked: number[] = [];
    for (let tries = 0; tries < n && picked.length < row.people; tries++) {
      cursor = (cursor + CURSOR_STEP) % n;
      const c = candidates[cursor];
      if (job[c.id] !== undefined || !sexFits(row.sex, c)) continue;
      if (c.age === 'elder' && !elderStreetJobs.has(row.key)) continue;
      job[c.id] = row.job;
      picked.push(c.id);
    }
    pool[row.key] = picked;
  }

  for (const r of residents) {
    if (job[r.id] !== undefined) continue;
    const u = rand.next();
    if (r.age === 'kid') {
      job[r.id] = u < YOUNG_KIDS ? kidJobs.young : kidJobs.school;
    } else {
      const list = r.age === 'elder' ? elderJobs : r.female ? womenJobs : menJobs;
      job[r.id] = list[Math.floor(u * list.length)];
    }
  }
  return { job, pool };
}
