import { bakedText } from '../../art';
import type { Paper, Sim } from '../../world';
import type { Hud } from '../frame';
import { uiColours, uiText } from '../../ui';
import { openFrame, pillButton } from '../panels';
import { paperImage } from '../papers';
import { photoDialog } from '../photo';
import { showSharePrompt } from '../notices';
import { decisionTexts as T, gameOverCauses } from './texts';

const PAPER_BROWN = 0x8a5a2e;
const BUTTON_Y = 470;
const BUTTON_GAP = 18;
const AUTO_PAPER_MS = 600;
/** The photo dialog stands over the game-over panel. */
const OVER_PANEL = 6000;
const CLOSURE_ID = 'close.bankrupt.now';
const SAVE_KEYS = 'quenvale/save';

/** The HUDs that have shown the closure paper by themselves once. */
const shownOnce = new WeakSet<Hud>();

/** The headline and advice for a game-over message: food safety, then rent, then tax, else the agent's debt. */
export function gameOverCause(message: string | null): { headline: string; advice: string } {
  const text = (message ?? '').toLowerCase();
  return gameOverCauses.find((cause) => cause.patterns.length === 0 || cause.patterns.some((p) => text.includes(p)))!;
}

const today = () => new Date().toLocaleDateString('vi-VN');

/** The ward's confirmation that the business closed, with the chain of causes. */
export function closurePaper(sim: Sim): Paper {
  return {
    id: CLOSURE_ID,
    kind: 'close',
    org: T.closureOrg,
    title: T.closureTitle,
    day: sim.day,
    date: today(),
    note: T.closureNote(sim.day),
    chain: sim.bankruptChain(),
  };
}

/** Renders the closure paper into the photo dialog; closing it asks the player to claim the reward. */
async function showClosure(sim: Sim): Promise<void> {
  try {
    const canvas = await paperImage(closurePaper(sim), sim.playerName);
    photoDialog(canvas, sim.playerName, () => showSharePrompt(() => {}, 'reward'), OVER_PANEL, true);
  } catch {
    // Without the picture the panel still offers the restart.
  }
}

/** Wipes this game's saves and ties, leaves the closure record for the next game, and reloads. */
export function restartFromScratch(sim: Sim, storage: Storage = localStorage, reload = () => location.reload()): void {
  try {
    const keys = Array.from({ length: storage.length }, (_, i) => storage.key(i)).filter((key) => key !== null);
    for (const key of keys) if (key.startsWith(SAVE_KEYS)) storage.removeItem(key);
    storage.removeItem('quenvale/ties');
    const record = {
      reason: sim.gameOver ?? '',
      chain: sim.bankruptChain(),
      date: today(),
      day: sim.day,
      name: sim.playerName,
      prev: sim.papers.filter((paper) => paper.id.startsWith('close.bankrupt')),
    };
    storage.setItem('quenvale/closure', JSON.stringify(record));
    storage.setItem('quenvale/store/cleared-at', String(Date.now()));
  } catch {
    // A full or blocked storage must not keep the player in a lost game.
  }
  reload();
}

/** The panel that ends a game: why, what carries over, the closure paper and the restart. */
export function openGameOver(hud: Hud): void {
  const sim = hud.sim;
  const { headline, advice } = gameOverCause(sim.gameOver);
  const content = openFrame(hud, 'gameover', T.overTitle, headline, 580, false);
  const body = bakedText(T.overBody(advice), { ...uiText(27, '600', uiColours.ink), wordWrap: true, wordWrapWidth: 770, lineHeight: 38 });
  body.position.set(52, 140);
  const restart = pillButton(T.restart, uiColours.brick, () => restartFromScratch(sim));
  restart.position.set(836 - restart.width, BUTTON_Y);
  const paper = pillButton(T.seePaper, PAPER_BROWN, () => void showClosure(sim));
  paper.position.set(restart.x - BUTTON_GAP - paper.width, BUTTON_Y);
  content.addChild(body, paper, restart);
  if (!shownOnce.has(hud)) {
    shownOnce.add(hud);
    setTimeout(() => void showClosure(sim), AUTO_PAPER_MS);
  }
}
