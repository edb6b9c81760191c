// The links the investor hands out, one per deal: the page's list (from the
// remote catalog) or the built-in one.

/** The built-in share links, in the order the visits hand them out. */
export const builtInShareLinks: readonly string[] = Object.freeze([
  'https://www.facebook.com/quenvale.game/posts/pfbid02vXqLm8uTn4',
  'https://www.facebook.com/quenvale.game/posts/pfbid0K3hRwYp7sDq',
  'https://www.facebook.com/quenvale.game/posts/pfbid031nGzAa9cVe',
  'https://www.facebook.com/quenvale.game/posts/pfbid02bTfUo5kMiW',
  'https://www.facebook.com/quenvale.game/posts/pfbid0Xy4EeQr2jLb',
  'https://www.facebook.com/quenvale.game/posts/pfbid02LpZs6wNhCu',
  'https://www.tiktok.com/@quenvale.game/video/7420193385526118',
  'https://quenvale.vn/tam-su',
]);

/** The links older saves were handed, one per deal, before the sent list was kept. */
export const legacyShareLinks: readonly string[] = Object.freeze([
  'https://www.facebook.com/quenvale.game/posts/pfbid0Lq7Nn2hYb1s',
  'https://www.facebook.com/quenvale.game/posts/pfbid02Vw8cKdT5rE',
  'https://quenvale.vn/nhat-ky',
]);

const LINK_ID_MAX = 24;

/** An analytics label of a link: the last non-empty part of its path, at most 24 characters. */
export function linkId(url: string | undefined): string {
  const parts = (url ?? '').split(/[/?#]/).filter((part) => part !== '');
  return parts.length > 1 ? parts[parts.length - 1].slice(0, LINK_ID_MAX) : 'none';
}
