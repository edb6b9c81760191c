import type { Sim, Slot } from '../../world';
import { businessTexts as T } from './texts';

const LABEL_HEAD = /^(Bàn giao|Thi công) · /;

/** A lot's setup label as a tier card's short note: "Còn …", "Chờ bạn nhận", "Sắp xong". */
export function shortSetupLabel(label: string): string {
  if (LABEL_HEAD.test(label)) return label.replace(LABEL_HEAD, T.setupLeft);
  if (label === 'Chờ chủ nhận bàn giao') return T.awaitingYou;
  if (label === 'Đang kê bàn ghế · sắp xong') return T.almostDone;
  return label;
}

/** The live note of a lot being set up: its short label, "Xong rồi" once the setup has ended. */
export function setupNote(sim: Sim, slot: Slot): () => string {
  return () => (slot.setup ? shortSetupLabel(sim.setupLabel(slot)) : T.doneNow);
}
