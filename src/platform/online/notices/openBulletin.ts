// The neighbourhood bulletin: each one shown once, from the configuration or
// from the server. Server texts are shown as plain text.

import { readJson, writeJson } from '../../pageStorage';
import { styledElement } from '../../store';
import { makerFetch } from '../apiBase';
import { cachedRemoteConfig } from '../remoteConfig/cachedRemoteConfig';
import type { Bulletin } from '../remoteConfig/RemoteConfig';
import { bulletinsReadKey } from '../storageKeys';
import { onlineTexts as T } from '../texts';

export const bulletinId = 'qnvl-bulletin';
export const readListLength = 30;

const shadeStyle =
  'position:fixed;inset:0;z-index:3800;display:flex;align-items:center;justify-content:center;padding:16px;' +
  'background:#2b211bcc;font:600 14px/1.5 Mali,sans-serif;color:#4a3526';
const cardStyle =
  'max-width:440px;width:100%;max-height:86vh;overflow-y:auto;box-sizing:border-box;background:#fffaf1;' +
  'border:4px solid #fff;border-radius:20px;box-shadow:0 8px 0 rgba(0,0,0,.2)';
const headerStyle =
  "display:flex;justify-content:space-between;gap:8px;padding:10px 16px;background:#d9544d;color:#fff;" +
  "font:700 16px/1.3 'Baloo 2',sans-serif;border-radius:16px 16px 0 0";
const titleStyle = "margin:12px 16px 6px;font:700 20px/1.3 'Baloo 2',sans-serif;color:#4a3526";
const bodyStyle = 'margin:0 16px;white-space:pre-wrap;overflow-wrap:anywhere';
const buttonStyle =
  "display:block;margin:14px auto 16px;min-height:44px;padding:6px 22px;border:0;border-radius:12px;" +
  "background:#4e8b46;color:#fff;font:700 16px 'Baloo 2',sans-serif;cursor:pointer";

/** The bulletin on screen or being loaded. */
let openId: string | null = null;

function readIds(): string[] {
  const stored = readJson(bulletinsReadKey);
  return Array.isArray(stored) ? stored.map(String) : [];
}

function markRead(id: string): void {
  const ids = readIds().filter((read) => read !== id);
  ids.push(id);
  // Ids are numbers; one of another form is kept as its text.
  writeJson(bulletinsReadKey, ids.slice(-readListLength).map((read) => (/^\d+$/.test(read) ? Number(read) : read)));
}

/** A bulletin's date in the Vietnamese way, or "" when it has none that reads. */
export function bulletinDate(createdAt: unknown): string {
  if (typeof createdAt !== 'string' && typeof createdAt !== 'number') return '';
  const date = new Date(createdAt);
  return Number.isNaN(date.getTime()) ? '' : date.toLocaleDateString('vi-VN');
}

async function findBulletin(id: string): Promise<Bulletin | null> {
  const cached = cachedRemoteConfig().bulletin;
  if (cached && String(cached.id) === id) return cached;
  try {
    const response = await makerFetch(`/api/bulletin/${encodeURIComponent(id)}`);
    if (!response.ok) return null;
    const found: unknown = await response.json();
    return found && typeof found === 'object' ? (found as Bulletin) : null;
  } catch {
    return null;
  }
}

const asText = (value: unknown): string => (typeof value === 'string' ? value : '');

function showBulletin(bulletin: Bulletin): void {
  const shade = styledElement(document, 'div', shadeStyle, { id: bulletinId });
  const card = styledElement(document, 'div', cardStyle);
  const header = styledElement(document, 'div', headerStyle);
  header.append(
    styledElement(document, 'span', '', { textContent: T.bulletinHeader }),
    styledElement(document, 'span', 'font-size:13px', { textContent: bulletinDate(bulletin.created_at) }),
  );
  const done = styledElement(document, 'button', buttonStyle, { type: 'button', textContent: T.bulletinDone });
  done.addEventListener('click', () => {
    shade.remove();
    openId = null;
  });
  card.append(
    header,
    styledElement(document, 'div', titleStyle, { textContent: asText(bulletin.title) }),
    styledElement(document, 'div', bodyStyle, { textContent: asText(bulletin.body) }),
    done,
  );
  shade.append(card);
  document.body.append(shade);
}

/** Shows a bulletin unless it was read (or forced) or is open already. */
export async function openBulletin(id: string | number, force = false): Promise<void> {
  const key = String(id ?? '');
  if (!key || key === openId) return;
  if (!force && readIds().includes(key)) return;
  openId = key;
  const bulletin = await findBulletin(key);
  if (!bulletin) {
    if (openId === key) openId = null;
    return;
  }
  markRead(key);
  document.getElementById(bulletinId)?.remove();
  openId = key;
  showBulletin(bulletin);
}
