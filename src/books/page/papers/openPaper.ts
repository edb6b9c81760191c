// Opening a paper of the folder: the accounting certificate is drawn as the
// certificate, any other paper as its document, then shown in the photo
// dialog.

import type { Paper, Sim } from '../../../world';
import type { Certificate } from '../../courses';
import { photoDialog } from '../../../hud/photo';
import { certificateImage, paperImage } from '../../../hud/papers';
import { paperTexts as T } from '../texts';

/** The photo dialog's layer over the Books page. */
const DIALOG_LAYER = 3500;

export function holderName(sim: Sim): string {
  return sim.playerName || T.owner;
}

export async function openPaper(sim: Sim, paper: Paper, certificate: Certificate | null, toast: (text: string) => void): Promise<void> {
  const name = holderName(sim);
  let picture: HTMLCanvasElement;
  try {
    picture =
      paper.kind === 'cert'
        ? await certificateImage(certificate?.name ?? name, certificate?.remark ?? paper.note ?? '', certificate?.date ?? paper.date)
        : await paperImage(paper, name);
  } catch {
    toast(T.cannotOpen);
    return;
  }
  photoDialog(picture, name, () => {}, DIALOG_LAYER);
}
