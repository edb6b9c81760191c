// The online services' own texts.

export const onlineTexts = {
  suspendTitle: 'Game tạm nghỉ',
  suspendNoMessage: 'Đang bảo trì, quay lại sau ít phút nhé.',
  suspendSaveKept: 'Bản lưu của bạn vẫn còn nguyên.',
  suspendBackAt: (when: string) => ` Dự kiến mở lại lúc ${when}.`,
  bulletinHeader: 'BẢN TIN KHU PHỐ',
  bulletinDone: 'Đọc xong',
} as const;
