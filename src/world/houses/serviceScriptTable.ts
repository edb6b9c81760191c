// The service scripts of the five service stalls: the barber's chair, the
// repair bay, the tailor's bench, the optician's eye test and the copier.
// Times in seconds from the scene's start; lines are [at, who, line key].

import type { ServiceScene } from './serviceScripts';

const RED = 0xd9544d;
const ORANGE = 0xd9822b;
const DARK = 0x3c3a38;
const GREEN = 0x3e8e41;
const QUEUE_POP = 'CHỜ LÂU QUÁ!';

/** The waiting customer grumbles and the server answers. */
function queueEvent(family: string) {
  return {
    id: 'queue',
    end: 3,
    drama: [0.05, QUEUE_POP, ORANGE],
    lines: [
      [0.05, 'q', `${family}.queue`],
      [1.3, 's', `${family}.queueAns`],
    ],
  } as const;
}

export const serviceScenes: readonly ServiceScene[] = [
  {
    stall: 't.cattoc',
    cx: -130,
    pose: 'sit',
    bx: -52,
    prop: 'barber',
    ask: 'barber.ask',
    happy: 'barber.happy',
    meh: 'barber.meh',
    bye: 'barber.bye',
    wow: ['ĐẸP TRAI!', 'XINH QUÁ!'],
    events: [
      {
        id: 'wire', end: 4, pause: true, drama: [0.05, 'CHÁY DÂY ĐIỆN!', RED],
        cust: { pose: 'sit', mood: 'surprised', to: 2 },
        lines: [[0.05, 's', 'barber.wire'], [0.9, 'c', 'barber.wireCust'], [2.6, 's', 'barber.wireFix']],
      },
      {
        id: 'trip', end: 5, pause: true, trip: true,
        cust: { pose: 'sit', mood: 'surprised', from: 1, to: 3 },
        lines: [[0.05, 's', 'barber.fetch'], [1.6, 'c', 'barber.tripCust']],
      },
      {
        id: 'chairfall', end: 4.6, pause: true, bad: true, drama: [0.05, 'ĐỔ GHẾ!', RED],
        cust: { pose: 'groundSit', mood: 'angry', to: 3.2 },
        lines: [[0.05, 'c', 'barber.fallCust'], [1.1, 's', 'barber.fallSorry'], [3.4, 'c', 'barber.fallAfter']],
      },
      {
        id: 'nick', end: 3.6, pause: true, bad: true, drama: [0.05, 'LẸM RỒI!', ORANGE],
        cust: { pose: 'sit', mood: 'angry' },
        lines: [[0.05, 'c', 'barber.nick'], [1.4, 's', 'barber.nickFix']],
      },
      {
        id: 'idol', end: 3,
        cust: { pose: 'sit', mood: 'happy' },
        lines: [[0.05, 'c', 'barber.idol'], [1.3, 's', 'barber.idolAns']],
      },
      {
        id: 'sleep', end: 4,
        cust: { pose: 'sit', mood: 'calm', nod: true },
        lines: [[0.05, 'c', 'barber.zzz'], [2.2, 's', 'barber.wake']],
      },
      {
        id: 'itch', end: 3,
        cust: { pose: 'sit', mood: 'sad', scratch: true },
        lines: [[0.05, 'c', 'barber.itch'], [1.2, 's', 'barber.brush']],
      },
      {
        id: 'phone', end: 3.2, pause: true,
        cust: { pose: 'phone', mood: 'calm' },
        lines: [[0.05, 'c', 'barber.phone'], [1.3, 's', 'barber.phoneAsk']],
      },
      queueEvent('barber'),
    ],
  },
  {
    stall: 't.suaxe',
    cx: -150,
    pose: 'stand',
    bx: 58,
    prop: 'bike',
    ask: 'fix.ask',
    happy: 'fix.happy',
    meh: 'fix.meh',
    bye: 'fix.bye',
    wow: ['CHẠY ÊM RU!', 'NHƯ XE MỚI!'],
    events: [
      {
        id: 'boom', end: 3.8, pause: true, drama: [0.05, 'BÙM! NỔ LỐP!', RED],
        cust: { pose: 'hurt', mood: 'surprised', to: 1.6 },
        lines: [[0.1, 'c', 'fix.boomCust'], [1.4, 's', 'fix.boom']],
      },
      {
        id: 'oil', end: 3.6, pause: true, drama: [0.05, 'NHỚT VĂNG!', DARK],
        lines: [[0.05, 's', 'fix.oil'], [1.2, 'c', 'fix.oilCust']],
      },
      {
        id: 'screw', end: 4.2, pause: true, trip: true,
        lines: [[0.05, 's', 'fix.screw'], [1.8, 'c', 'fix.screwCust']],
      },
      {
        id: 'start', end: 4, pause: true, drama: [2.6, 'NỔ MÁY!', GREEN],
        lines: [[0.05, 's', 'fix.kick'], [1.4, 'c', 'fix.kickCust'], [2.6, 's', 'fix.kickOk']],
      },
      {
        id: 'late', end: 3,
        cust: { pose: 'phone', mood: 'angry' },
        lines: [[0.05, 'c', 'fix.late'], [1.3, 's', 'fix.lateAns']],
      },
      {
        id: 'cheap', end: 3.2, bad: true,
        cust: { pose: 'stand', mood: 'angry' },
        lines: [[0.05, 'c', 'fix.cheap'], [1.4, 's', 'fix.cheapAns']],
      },
      {
        id: 'dog', end: 3.4, pause: true, drama: [0.05, 'CHÓ THA CỜ LÊ!', ORANGE],
        lines: [[0.05, 's', 'fix.dog'], [1.5, 'c', 'fix.dogCust']],
      },
      queueEvent('fix'),
    ],
  },
  {
    stall: 't.maydo',
    cx: -120,
    pose: 'stand',
    bx: 50,
    prop: 'tailor',
    ask: 'tailor.ask',
    happy: 'tailor.happy',
    meh: 'tailor.meh',
    bye: 'tailor.bye',
    wow: ['VỪA KHÍT!', 'SANG CHẢNH!'],
    events: [
      {
        id: 'needle', end: 3.4, pause: true, drama: [0.05, 'ÚI! KIM ĐÂM!', RED],
        lines: [[0.05, 's', 'tailor.needle'], [1.2, 'c', 'tailor.needleCust']],
      },
      {
        id: 'belly', end: 3.4,
        cust: { pose: 'stand', mood: 'laugh' },
        lines: [[0.05, 'c', 'tailor.belly'], [1.4, 's', 'tailor.bellyAns']],
      },
      {
        id: 'rip', end: 3.6, pause: true, bad: true, drama: [0.3, 'RÁCH ĐƯỜNG CHỈ!', RED],
        cust: { pose: 'stand', mood: 'angry' },
        lines: [[0.05, 'c', 'tailor.rip'], [1.5, 's', 'tailor.ripAns']],
      },
      {
        id: 'cat', end: 3.4, pause: true, trip: true, drama: [0.05, 'MÈO VỜN CUỘN CHỈ!', ORANGE],
        lines: [[0.05, 's', 'tailor.cat'], [1.6, 'c', 'tailor.catCust']],
      },
      {
        id: 'style', end: 3,
        cust: { pose: 'stand', mood: 'happy' },
        lines: [[0.05, 'c', 'tailor.style'], [1.3, 's', 'tailor.styleAns']],
      },
      {
        id: 'phone', end: 3, pause: true,
        cust: { pose: 'phone', mood: 'calm' },
        lines: [[0.05, 'c', 'tailor.phone'], [1.3, 's', 'tailor.phoneAsk']],
      },
      queueEvent('tailor'),
    ],
  },
  {
    stall: 't.kinhmat',
    dishes: ['kinh.do'],
    cx: -130,
    pose: 'sit',
    bx: 60,
    prop: 'eye',
    ask: 'eye.ask',
    happy: 'eye.happy',
    meh: 'eye.meh',
    bye: 'eye.bye',
    wow: ['SÁNG RÕ!', 'NHÌN THẤY HẾT!'],
    events: [
      {
        id: 'wrong', end: 3.4,
        cust: { pose: 'sit', mood: 'surprised' },
        lines: [[0.05, 'c', 'eye.wrong'], [1.4, 's', 'eye.wrongAns']],
      },
      {
        id: 'memo', end: 3.2,
        cust: { pose: 'sit', mood: 'laugh' },
        lines: [[0.05, 'c', 'eye.memo'], [1.3, 's', 'eye.memoAns']],
      },
      {
        id: 'drop', end: 3.8, pause: true, bad: true, drama: [0.3, 'RỚT BỂ KÍNH!', RED],
        cust: { pose: 'sit', mood: 'sad' },
        lines: [[0.05, 'c', 'eye.drop'], [1.5, 's', 'eye.dropAns']],
      },
      {
        id: 'dizzy', end: 3.6, pause: true, drama: [0.4, 'CHÓNG MẶT!', ORANGE],
        cust: { pose: 'groundSit', mood: 'sad', from: 0.4, to: 2.6 },
        lines: [[0.05, 'c', 'eye.dizzy'], [1.2, 's', 'eye.dizzyAns']],
      },
      {
        id: 'fetch', end: 4.6, pause: true, trip: true,
        lines: [[0.05, 's', 'eye.fetch'], [1.8, 'c', 'eye.fetchCust']],
      },
      queueEvent('eye'),
    ],
  },
  {
    stall: 't.vpp',
    dishes: ['vpp.photo'],
    cx: 0,
    pose: 'stand',
    bx: 0,
    prop: 'none',
    ask: 'copy.ask',
    happy: 'copy.happy',
    meh: 'copy.meh',
    bye: 'copy.bye',
    wow: ['NÉT CĂNG!'],
    events: [
      {
        id: 'jam', end: 3.6, pause: true, drama: [0.05, 'KẸT GIẤY!', RED],
        lines: [[0.05, 's', 'copy.jam'], [1.4, 'c', 'copy.jamCust']],
      },
      {
        id: 'ink', end: 3.2, pause: true, bad: true, drama: [0.05, 'HẾT MỰC!', DARK],
        lines: [[0.05, 's', 'copy.ink'], [1.3, 'c', 'copy.inkCust']],
      },
      {
        id: 'hot', end: 3.4, pause: true, drama: [0.05, 'MÁY NÓNG KHÉT!', ORANGE],
        lines: [[0.05, 'c', 'copy.hot'], [1.3, 's', 'copy.hotAns']],
      },
      queueEvent('copy'),
    ],
  },
];
