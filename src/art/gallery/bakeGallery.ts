import { ArtBaker } from '../ArtBaker';
import { browserArtHost } from '../browserArtHost';
import { contactSheet, type GalleryPicture } from './contactSheet';
import { gallerySections } from './gallerySections';

/** One sheet of the gallery as a PNG data address, with what its pictures hold. */
export interface GallerySheet {
  title: string;
  png: string;
  pictures: GalleryPicture[];
}

/**
 * Runs in a page: bakes the whole gallery with the page's own canvases and
 * returns its contact sheets. The sheets are also put on the page, so a
 * developer who opens it sees every family by key.
 */
export function bakeGallery(): GallerySheet[] {
  const art = new ArtBaker(browserArtHost);
  art.cityKeep = 64;
  return gallerySections.map((section) => {
    const sheet = contactSheet(art, section);
    document.body.appendChild(sheet.canvas);
    return { title: sheet.title, png: sheet.canvas.toDataURL('image/png'), pictures: sheet.pictures };
  });
}
