// The course list card: each course with its place and whether it is done,
// locked or open for enrolment.

import { courseCardTexts as T } from './texts';

export interface CourseEntry {
  id: string;
  title: string;
  place: string;
  note?: string;
  done: boolean;
  /** The lock text while the course cannot be taken. */
  locked: string | null;
  fee?: number;
}

export interface CourseActions {
  view(id: string): void;
  enroll(id: string): void;
  close(): void;
}

export const COURSE_CARD_ID = 'course-card';

function element<K extends keyof HTMLElementTagNameMap>(tag: K, style: string, text?: string): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  e.setAttribute('style', style);
  if (text !== undefined) e.textContent = text;
  return e;
}

const buttonStyle = (colour: string) =>
  `border:0;border-radius:12px;padding:8px 14px;background:${colour};color:#fff;font:700 15px Mali,system-ui,sans-serif;cursor:pointer`;

function courseBox(course: CourseEntry, actions: CourseActions): HTMLElement {
  const box = element('div', 'border:2px solid #e6dccb;border-radius:16px;padding:10px 12px;margin-top:10px;text-align:left');
  box.dataset.course = course.id;
  box.append(
    element('div', 'font:700 17px Mali,system-ui,sans-serif;color:#9a3b28', course.title),
    element('div', 'font-size:13px;color:#8a7a66', course.note ? `${course.place} · ${course.note}` : course.place),
  );
  const row = element('div', 'display:flex;align-items:center;justify-content:space-between;gap:8px;margin-top:8px');
  if (course.done) {
    const view = element('button', buttonStyle('#4e8b46'), T.view);
    view.addEventListener('click', () => actions.view(course.id));
    row.append(element('span', 'color:#4e8b46;font-weight:700', T.done), view);
  } else if (course.locked !== null) {
    row.append(element('span', 'color:#8a7a66', course.locked));
  } else {
    const enroll = element('button', buttonStyle('#3f7fb5'), T.enroll);
    enroll.addEventListener('click', () => actions.enroll(course.id));
    row.append(element('span', 'font-weight:700', T.open(course.fee ?? 0)), enroll);
  }
  box.append(row);
  return box;
}

/** Takes the card away without calling its close action (a course was chosen). */
export function closeCourseCard(): void {
  document.getElementById(COURSE_CARD_ID)?.remove();
}

/** Shows the card over the screen; a click outside the panel or on ✕ closes it. */
export function showCourseCard(courses: readonly CourseEntry[], actions: CourseActions): void {
  closeCourseCard();
  const wrap = element(
    'div',
    'position:fixed;inset:0;z-index:3300;background:#2b211bb3;display:flex;align-items:center;justify-content:center;padding:16px;font-family:Mali,system-ui,sans-serif;color:#4e3d2c',
  );
  wrap.id = COURSE_CARD_ID;
  const panel = element('div', 'position:relative;width:100%;max-width:380px;background:#fffdf6;border:5px solid #fff;border-radius:24px;padding:16px;text-align:center;box-shadow:0 8px 0 #0003');
  const close = element('button', 'position:absolute;top:8px;right:10px;border:0;background:none;font-size:20px;color:#8a7a66;cursor:pointer', T.close);
  const shut = () => {
    wrap.remove();
    actions.close();
  };
  close.addEventListener('click', shut);
  wrap.addEventListener('click', (event) => {
    if (event.target === wrap) shut();
  });
  panel.append(close, element('div', 'font:700 22px "Baloo 2",Mali,sans-serif;color:#9a3b28', T.title), ...courses.map((c) => courseBox(c, actions)));
  wrap.append(panel);
  document.body.append(wrap);
}
