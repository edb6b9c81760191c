export { Hud, soundState } from './Hud';
export { controlScale } from './hudLayout';
export { trackCanvasTap } from './trackCanvasTap';
export { clockReading, easeMoney, stockReading, type StockReading } from './readouts';
export { newsMarks, type NewsMark } from './journalDot';
export type { Toast } from './toasts';
