export const errorTexts = {
  line: (where: string, build: string, message: string, stack: string) => `Lỗi ${where} (${build}): ${message} ${stack}`,
  opaqueScriptError: 'lỗi mờ của trình duyệt (bỏ qua)',
};

/** Places that report errors. */
export const ErrorPlace = {
  page: 'js',
  async: 'async',
  sim: 'sim',
  draw: 'vẽ',
  sound: 'tiếng',
  restore: 'nạp thế giới',
} as const;
