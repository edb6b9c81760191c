// What the course button on the street does: every second it issues the
// accounting certificate the prologue earned and says whether it shows and
// how full its ring is; every two seconds it files the certificate among
// the papers; a press opens the course card. Boot makes the button, draws
// its face and runs its timers.

import type { Application } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { track } from '../../platform/analytics';
import { readText } from '../../platform/pageStorage';
import { CERT_ID, foodSafetyFee, type Sim } from '../../world';
import { certificateImage } from '../../hud/papers';
import { photoDialog } from '../../hud/photo';
import { issueCertificate, storedCertificate } from './certificate';
import { enrolFoodSafetyCourse } from './enrolFoodSafety';
import { foodSafetyLessons } from './foodSafetyLessons';
import { foodSafetyPaper } from './foodSafetyClass';
import { closeCourseCard, showCourseCard, type CourseEntry } from './showCourseCard';
import { courseCardTexts as T } from './texts';

/** What boot gives the course button. */
export interface CourseHost {
  /** The running game's world; null while no game runs. */
  game(): Sim | null;
  app(): Application;
  art(): ArtBaker;
  /** The prologue runs. */
  inPrologue(): boolean;
  /** No prologue, opening tutorial, HUD modal, full-screen page or pause menu is up. */
  free(): boolean;
  /** The HUD's `investOpen`: while set, the world's cards wait. */
  setInvestOpen(on: boolean): void;
  /** Saves at once. */
  save(): void;
  toast(text: string): void;
}

export const PROLOGUE_DONE_KEY = 'quenvale/prologue-done';
const ATTP_ID = 'attp';

export interface CourseButtonState {
  shown: boolean;
  /** Both certificates are held: the ring is green and full. */
  complete: boolean;
}

/** The once-a-second check: issues a missing certificate once the prologue is done, and the button's state. */
export function refreshCourseButton(host: CourseHost): CourseButtonState {
  const sim = host.game();
  if (!sim) return { shown: false, complete: false };
  let certificate = storedCertificate();
  if (!certificate && !host.inPrologue() && readText(PROLOGUE_DONE_KEY) === '1' && sim.playerName) {
    certificate = issueCertificate(sim.playerName);
  }
  return { shown: host.free(), complete: certificate !== null && sim.papers.some((p) => p.id === ATTP_ID) };
}

/** The two-second check: a stored certificate is filed among the papers once. */
export function fileCertificatePaper(host: CourseHost): void {
  const sim = host.game();
  if (!sim || host.inPrologue()) return;
  const certificate = storedCertificate();
  if (certificate && !sim.papers.some((p) => p.id === CERT_ID)) sim.fileCertificate(certificate.date, certificate.remark);
}

function courses(sim: Sim): CourseEntry[] {
  const attpDone = sim.papers.some((p) => p.id === ATTP_ID);
  return [
    {
      id: 'ketoan',
      title: T.accounting,
      place: T.accountingPlace,
      done: storedCertificate() !== null,
      locked: T.accountingLock,
    },
    {
      id: 'attp',
      title: T.foodSafety,
      place: T.foodSafetyPlace,
      note: T.foodSafetyNote,
      done: attpDone,
      locked: !attpDone && foodSafetyLessons.length === 0 ? T.foodSafetyLock : null,
      fee: foodSafetyFee,
    },
  ];
}

async function showPicture(host: CourseHost, name: string, picture: Promise<HTMLCanvasElement>): Promise<void> {
  photoDialog(await picture, name, () => host.setInvestOpen(false));
}

function view(host: CourseHost, sim: Sim, id: string): void {
  closeCourseCard();
  const name = sim.playerName || T.owner;
  const certificate = storedCertificate();
  const paper = sim.papers.find((p) => p.id === ATTP_ID);
  if (id === 'ketoan' && certificate) {
    track('cert_reopen');
    void showPicture(host, name, certificateImage(certificate.name, certificate.remark, certificate.date));
  } else if (id === 'attp' && paper) {
    void showPicture(host, name, certificateImage(name, paper.note ?? '', paper.date, foodSafetyPaper));
  } else {
    host.setInvestOpen(false);
  }
}

/** The press: holds the world's cards back and shows the course card. */
export function openCourses(host: CourseHost): void {
  const sim = host.game();
  if (!sim) return;
  host.setInvestOpen(true);
  showCourseCard(courses(sim), {
    view: (id) => view(host, sim, id),
    enroll: (id) => {
      closeCourseCard();
      if (id === 'attp') enrolFoodSafetyCourse(host, sim);
      else host.setInvestOpen(false);
    },
    close: () => host.setInvestOpen(false),
  });
}
