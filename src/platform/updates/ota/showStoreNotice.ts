import { noticeQueue } from '../../../ui/overlays';
import { passingNoticeBox, showPassingNotice } from '../topNotice';

/** A short notice at the top of the screen, through the notice queue. */
export function showStoreNotice(text: string): void {
  noticeQueue(() => {
    const box = passingNoticeBox('8px 14px', '600 13px Mali,sans-serif');
    box.textContent = text;
    showPassingNotice(box);
  });
}
