// The developer panel's labels and status line. It is a tool for the
// game's makers, in the game's language like everything else on the page.

export const devTexts = {
  bug: '🐞',
  minimise: '▼',
  restore: '▲',
  close: '✕',
  rows: {
    time: 'Thời gian',
    jump: 'Nhảy giờ',
    situations: 'Tình huống',
    camera: 'Camera',
    display: 'Hiển thị',
  },
  notInGame: '⚠ Đang ở màn chờ / mở đầu: bấm Chơi vào game rồi mới gọi tình huống được',
  failed: (error: unknown) => `debug: ${error instanceof Error ? error.message : String(error)}`,
  status: (s: {
    day: number;
    clock: string;
    phase: string;
    intro: boolean;
    timeScale: number;
    people: number;
    vehicles: number;
    cash: number;
    debt: number;
    stock: number;
    carried: number;
    rain: number;
    left: number;
    right: number;
  }) =>
    `Ngày ${s.day} ${s.clock} · ${s.phase}${s.intro ? ' · intro' : ''} · x${s.timeScale} · ${s.people} người · ` +
    `${s.vehicles} xe · tiền ${s.cash}k · nợ ${s.debt}k · vé tủ ${s.stock}/tay ${s.carried} · mưa ${s.rain.toFixed(2)} · ` +
    `cam ${s.left}–${s.right}`,
  cashJournal: 'Tiền thêm từ bảng phát triển',
};
