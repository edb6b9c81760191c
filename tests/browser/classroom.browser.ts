import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { openBooksSheet } from './books-sheet';
import { saveDataUrl } from './screenshots';

interface ClassLine {
  t: number;
  phase: string;
  lesson: number;
  who: string;
  say: string;
}

interface ClassRun {
  lines: ClassLine[];
  cards: Array<{ lesson: number; t: number }>;
  doneAt: number | null;
  certified: string[];
  shots: Array<{ title: string; png: string }>;
}

declare global {
  interface Window {
    playClass(course: 'attp' | 'ketoan', shotsAt: readonly number[]): Promise<ClassRun>;
  }
}

/**
 * The food-safety class played to its end on a ticker of its own: the player
 * is called to show the hand washing in the third lesson, every lesson card
 * comes in order, and the player gets the certificate last; pictures of the
 * class are saved as build/browser-shots/classroom-<n>.png.
 */
export default async function classroom(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openBooksSheet(t, 'classSheet.ts', 720, 1280);
  const run = await page.evaluate(() => window.playClass('attp', [4, 41, 62, 150]));
  run.shots.forEach((shot, i) => saveDataUrl(shot.png, `classroom-${i + 1}`));
  console.log(`    ${run.shots.map((s) => s.title).join("; ")}; cards ${run.cards.map((c) => c.t.toFixed(1)).join(" ")}; done at ${run.doneAt?.toFixed(1)} s`);
  assert.ok(run.doneAt !== null, 'the class ended');
  assert.deepEqual(
    run.cards.map((c) => c.lesson),
    [0, 1, 2, 3, 4, 5, 6, 7],
  );
  const demo = run.lines.filter((l) => l.say === 'Mời Tavin ra bồn làm mẫu cho cả lớp nha!');
  assert.equal(demo.length, 1, 'the player is called once to show the hand washing');
  assert.equal(demo[0].lesson, 2, 'in the third lesson');
  assert.ok(run.lines.some((l) => l.who === 'Tavin' && l.say.startsWith('Làm ướt tay')));
  assert.equal(run.certified.at(-1), 'Tavin', 'the player is certified last');
  assert.equal(run.certified.length, 6);
  const lastCall = run.lines.find((l) => l.say === 'Và cuối cùng… Tavin!');
  assert.ok(lastCall, 'the player is called last');
  assert.ok(Math.abs(run.doneAt - lastCall.t - 6.8) < 0.25, `the class ends 6.8 s after the last call (${(run.doneAt - lastCall.t).toFixed(2)} s)`);
  assert.ok(!run.lines.some((l) => l.who === 'bác sĩ Phúc' && l.say.includes('RẦM')), 'an official class slams no desk');
  assert.equal(run.shots.length, 4);

  // The accounting class: no lesson calls anyone forward, so none ends sooner
  // than its question, two talk lines and a breath (8 s); the teacher slams
  // the desk as well as telling stories, and the prologue's story comes back.
  const accounting = await page.evaluate(() => window.playClass('ketoan', [50]));
  saveDataUrl(accounting.shots[0].png, 'classroom-5');
  assert.equal(accounting.cards.length, 10);
  const gaps = accounting.cards.slice(1).map((c, i) => c.t - accounting.cards[i].t);
  assert.ok(Math.min(...gaps) >= 8 - 0.11, `a lesson took ${Math.min(...gaps).toFixed(2)} s`);
  const said = (text: string) => accounting.lines.some((l) => l.say === text);
  assert.ok(said('Bánh mì chảo… hèn gì mình lỗ!'), 'the player recalls the prologue after the second lesson');
  const teacherSays = (start: string) => accounting.lines.some((l) => l.who === 'cô Hạnh' && l.say.startsWith(start));
  assert.ok(['Cả lớp nghe đây!', 'Im lặng!', 'Nhìn lên bảng!'].some(teacherSays), 'the teacher slams the desk');
  assert.ok(['Có quán ngày bán', 'Két đầy tiền', 'Cho người quen'].some(teacherSays), 'the teacher tells a story');
  assert.equal(accounting.certified.at(-1), 'Tavin');
  assert.deepEqual(pageErrors, []);
}
