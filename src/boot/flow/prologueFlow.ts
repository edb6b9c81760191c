// The prologue as the page plays it: its questions, and at its end the
// bankruptcy notice, then either the accounting class and a new game under
// the same name and ties, or the way back to the title.

import type { Application } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { ClassroomScene } from '../../books/classroom';
import { accountingLessons, issueCertificate } from '../../books/courses';
import {
  certificateImage,
  photoDialog,
  showBankruptNotice,
  showCertCard,
  showLessonCard,
  showPrologueAsk,
  showSharePrompt,
  type PrologueAsk,
} from '../../hud';
import { track } from '../../platform/analytics';
import type { GameEvent } from '../../shared';
import type { Sim, Ties } from '../../world';
import { FALLBACK_PLAYER_NAME } from './flowTexts';

export interface PrologueHost {
  app: Application;
  art: ArtBaker;
  setInvestOpen(on: boolean): void;
  /** A forced save of the running game. */
  saveNow(): void;
  setPrologueDone(): void;
  /** A new game with this name and these ties. */
  restart(name: string, ties: Ties): void;
  /** Drops the prologue's save and goes back to the title without saving again. */
  quit(): void;
}

const num = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** Listens to the world's prologue events; returns the unsubscribe. */
export function listenPrologue(sim: Sim, host: PrologueHost): () => void {
  return sim.bus.on({ subject: 'game' }, (event) => {
    if (event.verb === 'proAsk') askBeat(sim, host, event);
    else if (event.verb === 'prologueEnd') endPrologue(sim, host, event);
  });
}

function askBeat(sim: Sim, host: PrologueHost, event: GameEvent): void {
  host.setInvestOpen(true);
  track('prologue_ask', { i: Number(event.id) });
  showPrologueAsk(event.data as unknown as PrologueAsk, (wait) => {
    host.setInvestOpen(false);
    sim.confirmProBeat(wait);
  });
}

function endPrologue(sim: Sim, host: PrologueHost, event: GameEvent): void {
  const variant = sim.prologueVariant();
  if (!variant) return;
  host.saveNow();
  host.setInvestOpen(true);
  track('prologue_end', { variant: variant.id });
  const data = (event.data ?? {}) as Record<string, unknown>;
  showBankruptNotice(
    variant,
    { debt: num(data.debt), spent: num(data.spent) },
    () => {
      track('prologue_restart', { variant: variant.id });
      runAccountingClass(sim, host, variant.title);
    },
    () => {
      track('prologue_quit', { variant: variant.id });
      host.setInvestOpen(false);
      host.quit();
    },
  );
}

function runAccountingClass(sim: Sim, host: PrologueHost, story: string | null): void {
  const name = sim.playerName || FALLBACK_PLAYER_NAME;
  const ties = sim.keepTies();
  const lessons = accountingLessons;
  const begin = () => {
    scene.destroy();
    host.setPrologueDone();
    host.setInvestOpen(false);
    host.restart(name, ties);
  };
  const scene = new ClassroomScene(
    host.app,
    host.art,
    name,
    story,
    lessons,
    (i, next) => {
      const lesson = lessons[i]!;
      track('lesson_seen', { n: i + 1 });
      showLessonCard(i + 1, lessons.length, lesson.title, lesson.q, lesson.img ?? '', next, { source: lesson.source });
    },
    () => {
      track('cert_given');
      const certificate = issueCertificate(name);
      host.setPrologueDone();
      showCertCard(
        name,
        certificate.remark,
        () => {
          void certificateImage(name, certificate.remark, certificate.date).then((picture) =>
            photoDialog(picture, name, () => showSharePrompt(begin, 'cert')),
          );
        },
        begin,
      );
    },
  );
}

