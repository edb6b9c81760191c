import { dialogueLines } from '../catalogs';
import type { Registry } from '../Registry';
import type { DialogueLine } from '../records';
import { laterVariants, lineTables, type LineTable } from './lineTables';

/** Fills the shared `dialogueLines` catalog; the content load calls it once, in its fixed place. */
export function registerDialogueLines(): void {
  fillDialogueLines(dialogueLines, lineTables, laterVariants);
}

/**
 * Registers every key of the tables in order, then appends the later variants to keys already there.
 * A key registered twice, a later variant for a key no table has, or a key without texts stops the load.
 */
export function fillDialogueLines(
  target: Registry<DialogueLine>,
  tables: readonly LineTable[],
  later: LineTable,
): void {
  for (const table of tables) {
    for (const [id, texts] of Object.entries(table)) {
      // A speaker draws one text uniformly; an empty list would hand it nothing to say.
      if (texts.length === 0) throw new Error(`${target.what} không có câu nào: ${id}`);
      target.add({ id, texts: [...texts] });
    }
  }
  for (const [id, texts] of Object.entries(later)) target.get(id).texts.push(...texts);
}
