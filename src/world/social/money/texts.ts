// Texts of the daily money leaks, byte for byte as the game shows them.

export const leakTexts = {
  spoilBooking: (stall: string, n: number) => `Hàng ${stall} để qua đêm bị ôi: bỏ ${n} phần`,
  spoiled: (stall: string, n: number) => `Hàng để qua đêm bị ôi: ${stall} bỏ ${n} phần`,
  fakeBooking: 'Dính tiền giả khi thối tiền',
  fake: (loss: string) => `Đếm tiền cuối ngày: dính tiền giả ${loss}`,
} as const;
