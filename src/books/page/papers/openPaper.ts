// Opening a paper of the folder: the accounting certificate is drawn as the
// certificate, any other paper as its document, then shown in the photo
// dialog.

import type { Paper } from '../../../world';
import type { Certificate } from '../../courses';
import { photoDialog } from '../../../hud/photo';
import { certificateImage, paperImage } from '../../../hud/papers';
import { paperTexts as T } from '../texts';

/** The photo dialog's layer over the Books page. */
const DIALOG_LAYER = 3500;

/** Shows the paper made out to `name`. */
export async function openPaper(name: string, paper: Paper, certificate: Certificate | null, toast: (text: string) => void): Promise<void> {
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
