// The note after an update: once per build, and only when the server's
// current build is the one now running.

import { cachedRemoteConfig } from '../online';
import { readText, writeText } from '../pageStorage';
import { noticeQueue } from '../../ui/overlays';
import { BUILD_ID } from '../site';
import { styledElement } from '../store';
import { notesSeenKey } from './storageKeys';
import { updateTexts as T } from './texts';
import { passingNoticeBox, showPassingNotice } from './topNotice';

const titleStyle = "display:block;font:700 16px 'Baloo 2',sans-serif;color:#4d7c3f";

export function showUpdatedNote(): void {
  const stable = cachedRemoteConfig().stable;
  if (!stable || stable.build !== BUILD_ID) return;
  if (readText(notesSeenKey) === BUILD_ID || !writeText(notesSeenKey, BUILD_ID)) return;
  const note = T.updatedNotes[Math.floor(Math.random() * T.updatedNotes.length)];
  noticeQueue(() => {
    const box = passingNoticeBox('10px 14px', '600 14px/1.45 Mali,sans-serif');
    box.append(styledElement(document, 'b', titleStyle, { textContent: note.title }), note.text);
    box.addEventListener('click', () => box.remove());
    showPassingNotice(box);
  });
}
