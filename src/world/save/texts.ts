// Texts of saving and loading, byte for byte as the game shows them.

export const saveTexts = {
  newerSave: (v: number) => `bản lưu v${v} mới hơn bản game v4`,
  firstChapter: 'Màn 1 · Khởi nghiệp vé số',
  capitalPackage: 'Gói vốn',
} as const;
