import type { Container } from 'pixi.js';
import type { Hud } from '../frame';
import { choiceRow, pillButton, type Tag } from '../panels';

/** One answer of a decision panel: a row with its consequence tags and its button. */
export interface Choice {
  title: string;
  tags: Tag[];
  caption: string;
  colour: number;
  act: () => void;
  enabled?: boolean;
}

/** A choice from its title, its tags as [text, colour] pairs, its button and its answer. */
export function choice(title: string, tags: ReadonlyArray<readonly [string, number]>, caption: string, colour: number, act: () => void, enabled = true): Choice {
  return { title, tags: tags.map(([t, c]) => ({ t, c })), caption, colour, act, enabled };
}

/** Choice rows are this far apart. */
export const CHOICE_PITCH = 104;
/** Talk lines start this far down the sticker. */
export const TALK_Y = 136;

/** Lays the choices out from y, one row each; the buttons carry the pill size given. */
export function choiceRows(hud: Hud, content: Container, y: number, choices: readonly Choice[], size = 30): void {
  choices.forEach((choice, k) => {
    const button = pillButton(choice.caption, choice.colour, choice.act, choice.enabled ?? true, size);
    choiceRow(content, y + CHOICE_PITCH * k, choice.title, choice.tags, button);
  });
}

/** An answer that also closes the panel. */
export const andClose = (hud: Hud, answer: () => void) => () => {
  answer();
  hud.closePanel();
};
