/** Film mode's words and the maker's site name on its badge. */
export const filmTexts = {
  notYet: 'Chế độ quay phim có sau màn dạo đầu',
  hidden: 'Đã ẩn HUD — quay màn hình thôi! Giữ 2 ngón tay để hiện lại',
  shown: 'Đã hiện lại HUD',
  /** The maker's site name (a build setting). */
  siteName: (import.meta.env?.VITE_QUENVALE_SITE_NAME as string | undefined) ?? 'quenvale.vn',
} as const;
