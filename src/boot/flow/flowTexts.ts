// The texts and storage keys of the way into and out of a game.

export const NEW_PLAYER_NAME = 'Tavin';
/** The name of a player whose world and certificate hold none. */
export const FALLBACK_PLAYER_NAME = 'Chủ quầy';

export const flowKeys = {
  ties: 'quenvale/ties',
  closure: 'quenvale/closure',
  startBonus: 'quenvale/start-bonus',
  prologueDone: 'quenvale/prologue-done',
  resetEpoch: 'quenvale/reset-epoch',
  gifts: 'quenvale/gifts',
  relocation: 'quenvale/relocation-done',
  /** Per tab: a game was running when the page went away (an outside page, a reload, a crash). */
  inGame: 'quenvale/in-game',
} as const;

export const flowTexts = {
  closureOrg: 'Bộ phận một cửa phường Hoa Sữa',
  closureTitle: 'Giấy xác nhận chấm dứt hoạt động kinh doanh',
  closureNote: (days: number) =>
    `Hộ kinh doanh cũ đã chấm dứt hoạt động sau ${days} ngày buôn bán. Ưu đãi: giảm 50% thuế kỳ đầu của hộ mới`,
  startBonus: 'Nhà đầu tư Tavinor thưởng vốn khởi nghiệp',
  updateGift: 'Nhà đầu tư Tavinor tặng quà bản cập nhật',
  relocationOrg: 'Ban đền bù tái định cư',
  relocationTitle: 'Chứng từ đền bù tái định cư',
  relocationNote: (host: string) => `Chuyển nhà về ${host}`,
  redeemNeedsCertificate: 'Cần chứng chỉ kế toán mới nhập được mã',
  snapshotPlace: 'nạp thế giới',
  photoPlace: 'chụp ảnh',
} as const;

/** The investor's account that start bonuses and update gifts are booked to. */
export const INVESTOR_ACCOUNT = '4111';
export const INVESTOR_SOURCE = 'angel';
/** The closure paper's tax relief: half the tax of the first period. */
export const CLOSURE_TAX_RELIEF = 0.5;
/** Causes of a closure carried onto its paper. */
export const CLOSURE_CHAIN_KEPT = 4;
