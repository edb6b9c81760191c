// The world's side of the two courses: the food-safety course's fee and the
// papers the courses file. The classes themselves play outside the world.

import { simMethods } from '../extendSim';
import { ATTP_ID } from './papers';
import { courseTexts } from './texts';

declare module '../Sim' {
  interface Sim {
    /** Pays the food-safety course's fee; a refusal when the cash does not reach it. */
    enrolFoodSafety(): string | null;
    /** Files the food-safety paper of a finished class and ends any pending inspection plan. */
    finishFoodSafety(date: string, note: string): void;
    /** Files the accounting certificate among the papers, once. */
    fileCertificate(date: string, note: string): void;
  }
}

/** The food-safety course's fee (k). */
export const foodSafetyFee = 300;
export const CERT_ID = 'cert';

simMethods({
  enrolFoodSafety(): string | null {
    if (this.coins < foodSafetyFee) return courseTexts.needFee(foodSafetyFee);
    this.spend('course.attp', courseTexts.foodSafetyFee, foodSafetyFee, { account: '6422' });
    return null;
  },

  finishFoodSafety(date: string, note: string): void {
    this.addPaper({
      id: ATTP_ID,
      kind: 'attp',
      org: courseTexts.foodSafetyOrg,
      title: courseTexts.foodSafetyPaperTitle,
      day: this.day,
      date,
      note,
    });
    this.attpLearned();
  },

  fileCertificate(date: string, note: string): void {
    this.addPaper({ id: CERT_ID, kind: 'cert', org: courseTexts.certificateOrg, title: courseTexts.certificateTitle, day: 1, date, note });
  },
});
