/** The faces every label is drawn in; the baker paints text only once they are there. */
export const GAME_FONTS = ['700 40px Mali', '600 40px Mali', '700 40px "Baloo 2"'];

export async function loadFonts(fonts: FontFaceSet = document.fonts): Promise<void> {
  await Promise.all(GAME_FONTS.map((font) => fonts.load(font)));
  await fonts.ready;
}
