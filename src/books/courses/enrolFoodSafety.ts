// Enrolling in the food-safety course: the fee, the class with a lesson card
// after each lesson, and at the end the paper, the certificate's picture and
// the prompt to show it in the community post.

import { track } from '../../platform/analytics';
import type { Sim } from '../../world';
import { ClassroomScene } from '../classroom';
import { showLessonCard, showSharePrompt } from '../../hud/notices';
import { certificateImage } from '../../hud/papers';
import { photoDialog } from '../../hud/photo';
import { todayText } from './certificate';
import type { CourseHost } from './courseButton';
import { foodSafetyClass, foodSafetyPaper } from './foodSafetyClass';
import { foodSafetyLessons } from './foodSafetyLessons';
import { foodSafetyRemark } from './remarks';
import { courseCardTexts as T } from './texts';

export function enrolFoodSafetyCourse(host: CourseHost, sim: Sim): void {
  const lessons = foodSafetyLessons;
  if (lessons.length === 0) {
    host.setInvestOpen(false);
    return;
  }
  const refusal = sim.enrolFoodSafety();
  if (refusal) {
    host.setInvestOpen(false);
    host.toast(refusal);
    return;
  }
  track('attp_start');
  const name = sim.playerName || T.owner;
  const finish = async () => {
    const date = todayText();
    const note = foodSafetyRemark();
    sim.finishFoodSafety(date, note);
    host.save();
    track('attp_done');
    const picture = await certificateImage(name, note, date, foodSafetyPaper);
    scene.destroy();
    photoDialog(picture, name, () => showSharePrompt(() => host.setInvestOpen(false), 'attp'));
  };
  const scene = new ClassroomScene(
    host.app(),
    host.art(),
    name,
    null,
    lessons,
    (i, next) => {
      const lesson = lessons[i];
      showLessonCard(i + 1, lessons.length, lesson.title, lesson.q, '', next, { asker: T.doctor, points: lesson.points, source: lesson.source });
    },
    () => void finish(),
    foodSafetyClass,
  );
}
