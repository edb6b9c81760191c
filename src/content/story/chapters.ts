/** Chapter titles; each is also the id of the chapter's story frame. */
export const chapterTitles = {
  1: 'Màn 1 · Khởi nghiệp vé số',
  2: 'Màn 2 · Mở rộng con phố',
  3: 'Màn 3 · Đế chế',
} as const;
