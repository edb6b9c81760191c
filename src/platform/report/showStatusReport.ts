// The status dump shown as text, to copy or share.

import { button, dialogColours as C, openDialog, para, row, title } from '../overlay/dialogKit';
import { copyText } from '../overlay/copyText';
import { styledElement } from '../store';
import { reportTexts as T } from './texts';

export const statusDialogId = 'qnvl-status';

const dumpStyle =
  'width:100%;height:min(50vh,360px);box-sizing:border-box;margin:8px 0;padding:8px;border:2px solid #e4d6c0;border-radius:10px;' +
  'font:12px/1.35 Consolas,"Cascadia Mono","Noto Sans Mono",ui-monospace,monospace;color:#2b211b;background:#fff;white-space:pre;resize:none';

export function showStatusReport(report: string, close: () => void): void {
  const dialog = openDialog(statusDialogId, 60, '#2b211b8c', 560, close);
  const area = styledElement(document, 'textarea', dumpStyle, { readOnly: true, value: report });
  const copy = button(T.copy, C.blue, () => {
    void copyText(report).then((done) => {
      if (done) copy.textContent = T.copied;
    });
  });
  const buttons = [copy];
  if (typeof navigator.share === 'function') {
    buttons.push(button(T.share, C.green, () => void navigator.share({ title: T.shareTitle, text: report }).catch(() => {})));
  }
  buttons.push(button(T.close, C.grey, dialog.close));
  dialog.box.append(title(T.statusTitle), para(T.statusHint, `font-size:13px;color:${C.muted}`), area, row(...buttons));
}
