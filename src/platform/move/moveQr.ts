// The QR code of a move link, drawn by a library loaded only when a code is
// shown; when it does not load within 3 s the card goes without.

const loadLimitMs = 3000;

/** The SVG markup of the link's QR code (level M, cells of 4, margin 2), or null. */
export async function moveQrSvg(link: string): Promise<string | null> {
  const library = import('qrcode').then((module) => module.default ?? module);
  const late = new Promise<null>((resolve) => setTimeout(() => resolve(null), loadLimitMs));
  try {
    const qr = await Promise.race([library, late]);
    if (!qr) return null;
    return await qr.toString(link, { type: 'svg', errorCorrectionLevel: 'M', margin: 2, scale: 4 });
  } catch {
    return null;
  }
}
