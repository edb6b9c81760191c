export { fillDialogueLines, registerDialogueLines } from './registerDialogueLines';
export { laterVariants, lineTables } from './lineTables';
export type { LineTable } from './lineTables';
