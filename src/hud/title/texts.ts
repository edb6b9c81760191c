import type { UpdateStatus } from '../../platform/updates';

/** What the version line shows: the update flow's status, or "dev" for a development build. */
export type UpdateState = UpdateStatus | 'dev';

/** The title screen's and the name prompt's words. */
export const titleTexts = {
  name: 'QUENVALE',
  tagline: 'Từ gánh vé số góc ngã tư',
  continue: 'Tiếp tục',
  fresh: 'Chơi mới',
  start: 'Bắt đầu',
  eraseTitle: 'Xoá dữ liệu cũ?',
  eraseBody: 'Tiền, quầy và nhiệm vụ đã có sẽ bị xoá\nđể bắt đầu lại từ gánh vé số.',
  erase: 'Xoá & chơi mới',
  keep: 'Thôi',
  info: 'i',
  askName: 'Bạn tên gì?',
  askNameNote: 'Tên sẽ in lên bảng hiệu: “Vé số …”, “Đại lý vé số …”',
  enter: 'Vào nghề',
} as const;

export type VersionTone = 'green' | 'red' | 'brown';

/** The version line's text and tone for an update state; V is the version text. */
export function versionLine(state: UpdateState | string, v: string): { text: string; tone: VersionTone } {
  switch (state) {
    case 'latest':
      return { text: `✓ Bản mới nhất · ${v}`, tone: 'green' };
    case 'available':
      return { text: `Có bản mới — bấm Cập nhật ngay · ${v}`, tone: 'red' };
    case 'updating':
      return { text: 'Đang lưu game và cập nhật…', tone: 'red' };
    case 'offline':
      return { text: `Không kiểm tra được (mất mạng) · ${v}`, tone: 'brown' };
    case 'dev':
      return { text: `Bản phát triển · ${v}`, tone: 'brown' };
    default:
      return { text: 'Đang kiểm tra phiên bản…', tone: 'brown' };
  }
}
