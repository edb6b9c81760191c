// Texts of the loans and the surprise visits, byte for byte as the game shows them.

import { formatK } from '../../../shared';

export const loanTexts = {
  lostBooking: (name: string) => `${name} mượn không trả, mất vốn`,
  huiBooking: (text: string) => `${text}: hụi bể, mất vốn`,
  dodged: (name: string, principal: string) => `${name} né mặt, không trả ${principal}`,
  huiBust: 'Hụi bể! Mất trắng',
  lostNote: (principal: string) => `Mượn ${principal} không trả`,
  paidIn: (text: string, amount: number) => `${text} · +${amount}k`,
  principal: (text: string) => `${text} (gốc)`,
  interest: (text: string) => `${text} (lời)`,
  borrowed: (name: string) => `${name} trả tiền mượn`,
} as const;

export const surpriseTexts = {
  noTurn: 'Hết lượt rồi',
  strange: 'Lựa chọn lạ',
  short: (need: number) => `Không đủ ${formatK(need)}`,
  socialBooking: (title: string, label: string) => `${title} · ${label}`,
  loanBooking: (label: string, name: string) => `${label} · ${name}`,
  repaidLabel: 'Trả nợ',
  repay: {
    say1: ['Tui tới trả tiền nè!', 'Hứa là giữ lời nha!', 'Có tiền rồi, trả liền!'],
    hero: ['Dạ, anh chị kỹ quá!', 'Trời, đúng hẹn ghê!', 'Dạ, không gấp mà!'],
    say2: ['Cảm ơn lúc kẹt đã giúp tui.', 'Ơn này tui nhớ hoài.', 'Lần sau cần gì cứ nói!'],
    paying: ['Trả đủ nè, cảm ơn nha!', 'Đúng hẹn nha, đếm lại đi!', 'Nhờ có mày đó, trả nè!'],
  },
  grumbles: ['Hừ… nhớ đó.', 'Người gì đâu…', 'Thôi, đi chỗ khác!', 'Tưởng quen lâu…'],
} as const;

export const ceremonyTexts = {
  agentName: 'Đại lý vé số',
} as const;

export const prologueTexts = {
  creditors: 'Chủ nợ tới thu hết tiền trong két',
  seized: 'Siết nợ: trả lãi phạt, dọn quầy',
  reluctant: 'Thôi kệ… làm đại, chắc không sao đâu!',
  eager: 'Chốt! Làm luôn!',
  ticketBill: (note: string, price: number) => `${note} (${price}k/tờ) — ghi nợ đại lý`,
  interest: (note: string) => `${note} · lãi phải trả`,
  borrowed: (note: string) => `${note} · mượn tạm`,
} as const;
