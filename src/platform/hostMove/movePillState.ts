import { movePillClass } from '../move';

/** Removes the host move's pill, once the move is done. */
export function removeMovePill(): void {
  for (const pill of document.querySelectorAll(`.${movePillClass}[data-move="host"]`)) pill.dispatchEvent(new Event('qnvl-close'));
}
