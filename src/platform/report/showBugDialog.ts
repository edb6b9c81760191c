// "Gặp lỗi?": offers to send everything to the maker, with a short note.

import { button, dialogColours as C, messageLine, openDialog, para, quietButton, row, title } from '../overlay/dialogKit';
import { styledElement } from '../store';
import { reportTexts as T } from './texts';
import type { SendResult } from './uploadBugReport';

export const bugDialogId = 'qnvl-bug';
const noteMaxLength = 300;
const closeAfterSentMs = 1800;

const noteStyle =
  `width:100%;box-sizing:border-box;margin:8px 0 2px;padding:8px;border:2px solid #e4d6c0;border-radius:10px;` +
  `font:600 14px Mali,sans-serif;color:${C.text};background:#fff;resize:none`;

export function showBugDialog(send: (note: string) => Promise<SendResult>, details: () => void, close: () => void): void {
  const dialog = openDialog(bugDialogId, 3700, '#2b211b8c', 360, close);
  const note = styledElement(document, 'textarea', noteStyle, { rows: 2, maxLength: noteMaxLength, placeholder: T.notePlaceholder });
  const message = messageLine();
  const sendButton = button(T.send, C.green, async () => {
    sendButton.disabled = true;
    sendButton.textContent = T.sending;
    const result = await send(note.value);
    message.show(result.message, result.ok);
    if (result.ok) {
      sendButton.textContent = T.sent;
      setTimeout(dialog.close, closeAfterSentMs);
    } else {
      sendButton.disabled = false;
      sendButton.textContent = T.sendAgain;
    }
  });
  const detailsLink = quietButton(T.details, () => {
    dialog.remove();
    details();
  });
  dialog.box.append(title(T.dialogTitle), para(T.dialogText), note, message.el, row(sendButton, button(T.cancel, C.grey, dialog.close)), detailsLink);
}
