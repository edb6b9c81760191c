// Texts of the circles, byte for byte as the game shows them.

export const circleTexts = {
  opened: (sponsor: string | null, who: string, title: string, circle: string, depth: number) =>
    `${sponsor === null ? 'Làm quen được: ' : `${sponsor} dẫn mối: `}${who} · ${title} (${circle} · tầng ${depth})`,
  tie: (a: string, label: string, b: string) => `Lộ chuyện: ${a} là ${label} của ${b}`,
  alreadyIn: 'Đã quen rồi',
  noFeeDeep: 'Tiền không mở được — phải có người giới thiệu',
  firstDepthFirst: 'Phải quen một người tầng 1 trong hội trước',
  short: (fee: number) => `Không đủ ${fee}k`,
  meetBooking: (who: string) => `Làm quen ${who}`,
  met: (who: string, fee: number) => `Đã làm quen ${who} (−${fee}k)`,
  need: (two: boolean, depth: number, tierName: string, head: boolean) =>
    `Cần ${two ? '2 ' : ''}${depth === 1 ? 'người quen trong xóm' : `người tầng ${depth - 1}`} thân mức ${tierName} giới thiệu${
      head ? ' + biết 3 chuyện kín trong hội' : ''
    }`,
  introduced: 'giới thiệu',
} as const;
