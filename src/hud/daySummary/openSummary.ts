import { Container } from 'pixi.js';
import { trackScreen } from '../../platform/analytics';
import type { Hud } from '../frame';
import { openDaySummary } from './summarySheet';

/** The next day starts by itself this many seconds after the summary opened, or after the last touch. */
export const SUMMARY_SECONDS = 20;

/**
 * The HUD's side of the day summary: an empty panel of kind "summary" keeps
 * the HUD modal while the sheet is up, and the countdown starts the next day.
 */
export function openSummary(hud: Hud): void {
  hud.closePanel();
  trackScreen('summary');
  hud.panel = new Container();
  hud.panelKind = 'summary';
  hud.summaryTimer = SUMMARY_SECONDS;
  const close = () => hud.closePanel();
  hud.summaryHtml =
    openDaySummary(hud.sim, {
      onStart: () => {
        close();
        hud.sim.startDay();
      },
      onJournal: (tab) => {
        close();
        hud.openJournal(tab, 'summary');
      },
      onInteract: () => (hud.summaryTimer = Math.max(hud.summaryTimer, SUMMARY_SECONDS)),
    }) ?? null;
}
