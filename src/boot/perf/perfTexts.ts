// The quality governor's and the liveliness setting's own texts.

export const TIER_NAMES = ['Thấp', 'Vừa', 'Cao', 'Rất cao'] as const;

export const MODE_NAMES = {
  auto: 'Tự động',
  pretty: 'Đẹp',
  smooth: 'Mượt',
  battery: 'Tiết kiệm pin',
} as const;

export const LIVELINESS_NAMES = ['Yên tĩnh', 'Vừa', 'Náo nhiệt'] as const;

export const perfTexts = {
  opened: (platform: string, dpr: number, memGB: number | null, tier: string) =>
    `mở game: máy ${platform} DPR ${dpr}${memGB === null ? '' : ` · ${memGB}GB`} → bậc ${tier}`,
  changed: (tier: string, reason: string) => `→ ${tier} (${reason})`,
  slow: (fps: number, low1: number) => `FPS ${Math.round(fps)} (1%↓ ${Math.round(low1)})`,
  calm: (fps: number) => `êm ${Math.round(fps)} FPS`,
  modeReason: (mode: string) => `chế độ ${mode}`,
  starvedCrowd: 'hết bộ nhớ hình: bớt người',
  starved: 'hết bộ nhớ hình',
  summary: (parts: {
    mode: string;
    tier: string;
    ceiling: string;
    renderRes: number;
    bakeRes: number;
    crowd: number;
    effects: number;
    maxFps: number;
    texBudgetMB: number;
  }) =>
    `Đồ hoạ: ${parts.mode} · bậc ${parts.tier} (trần ${parts.ceiling}) · vẽ@${parts.renderRes} nướng@${parts.bakeRes} ` +
    `người×${parts.crowd} hiệu ứng ${parts.effects} · ${parts.maxFps || '∞'}fps · hình ≤${parts.texBudgetMB}MB`,
  profile: (fps: number, low1: number, worstMs: number) =>
    `FPS ${Math.round(fps)} (1%↓ ${Math.round(low1)}, tệ nhất ${Math.round(worstMs)}ms)`,
  section: (name: string, ms: number) => ` · ${name} ${ms.toFixed(2)}ms`,
};
