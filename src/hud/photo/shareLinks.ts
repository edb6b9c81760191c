import { photoTexts as T } from './texts';

/** The maker's play page: an absolute address without a trailing slash (a build setting). */
export const playPage: string = ((import.meta.env?.VITE_QUENVALE_PLAY_PAGE as string | undefined) || 'https://quenvale.vn').replace(/\/+$/, '');

const REFERRAL_MOST = 30;

/** The name a friend is invited by: the player's name trimmed and cut to 30 characters, "Bạn" when empty. */
export function referralText(name: string): string {
  return name.trim().slice(0, REFERRAL_MOST) || T.friend;
}

const link = (referral: string, tags: string) => `${playPage}/?ref=${encodeURIComponent(referral)}&${tags}`;

/** The address the share card's QR code holds. */
export const qrLink = (referral: string) => link(referral, 'utm_source=anh_chia_se&utm_medium=qr&utm_campaign=chup_anh');

/** The address a share carries. */
export const shareLink = (referral: string) => link(referral, 'utm_source=web_share&utm_medium=social&utm_campaign=chup_anh');

/** The invitation that goes with a shared picture. */
export const shareText = (referral: string) => `${T.shareText} ${shareLink(referral)}`;

/** A picture's file name from the time: quenvale-2026-09-30-14-05-12.png. */
export function pictureName(now = new Date()): string {
  return `quenvale-${now.toISOString().slice(0, 19).replace(/[:T]/g, '-')}.png`;
}
