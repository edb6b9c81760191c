import { moveTexts } from './texts';

/** The received save is of a newer format than this build reads. */
export class MoveNeedsUpdate extends Error {
  constructor() {
    super(moveTexts.needsUpdate);
    this.name = 'MoveNeedsUpdate';
  }
}
