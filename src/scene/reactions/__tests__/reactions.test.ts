// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { gameEvent, type EventData } from '../../../shared';
import { Sim } from '../../../world';
import type { ReactionTarget } from '../ReactionTarget';
import { reactTo } from '../reactions';

type Call = [string, ...unknown[]];

/** A target that records what the reactions asked of the scene. */
function recorder(sim = new Sim()): ReactionTarget & { calls: Call[]; taps: Array<() => void>; shakeT: number } {
  const calls: Call[] = [];
  const taps: Array<() => void> = [];
  const target = {
    sim,
    calls,
    taps,
    shakeT: 0,
    float: (text: string, x: number, y: number, colour: number, size?: number) =>
      calls.push(['float', text, x, y, colour, size ?? 40]),
    toast: (text: string, tap?: () => void) => {
      calls.push(['toast', text]);
      if (tap) taps.push(tap);
    },
    shake(seconds: number, keepLonger: boolean) {
      target.shakeT = keepLonger ? Math.max(target.shakeT, seconds) : seconds;
      calls.push(['shake', seconds, keepLonger]);
    },
    scatter: (...args: unknown[]) => calls.push(['scatter', ...args]),
    flyTrash: (...args: unknown[]) => calls.push(['flyTrash', ...args]),
    splash: (...args: unknown[]) => calls.push(['splash', ...args]),
    openJournal: (tab: string) => calls.push(['journal', tab]),
    glideToPerson: (id: number) => calls.push(['glide', id]),
  };
  return target;
}

function react(key: string, data: EventData, id: string | number = 0, target = recorder()): Call[] {
  const [subject, verb] = key.split('/');
  reactTo(gameEvent(subject, verb, id, 0, data), target);
  return target.calls;
}

const RED = 0xd9544d;

describe('reactions to the world events', () => {
  it.each<[string, EventData, Call[]]>([
    ['money/earned', { amount: 12, x: 100, y: 900 }, [['float', '+12k', 100, 900, 0x4d7c3f, 40]]],
    ['money/earned', { amount: 5, lixi: true, x: 1, y: 2 }, [['float', 'Lì xì +5k', 1, 2, RED, 40]]],
    ['money/earned', { amount: 5, lixi: true, label: 'Tiền boa khách quen', x: 1, y: 2 }, [['float', 'Tiền boa khách quen +5k', 1, 2, RED, 40]]],
    [
      'money/earned',
      { amount: 30, tip: 4, x: 10, y: 20 },
      [
        ['float', '+30k', 10, 20, 0x4d7c3f, 40],
        ['float', 'boa 4k', 10, 64, 0x9a6a1f, 30],
      ],
    ],
    ['money/spent', { amount: 7 }, [['float', '-7k', 0, 0, RED, 34]]],
    ['customer/left', { x: 50, y: 1300 }, [['float', 'Chờ lâu quá!', 50, 1050, 0x9a3b28, 32]]],
    ['game/bonk', { x: 3, y: 4 }, [['float', 'BỐP!', 3, 4, RED, 56], ['shake', 0.5, false]]],
    ['game/crash', {}, [['float', 'RẦM!', 0, 0, RED, 52], ['shake', 0.6, false]]],
    ['game/drama', {}, [['float', '!', 0, 0, RED, 50], ['shake', 0.4, true]]],
    ['game/drama', { text: 'CHÁY!', color: 0x123456, size: 60, shake: 1.2 }, [['float', 'CHÁY!', 0, 0, 0x123456, 60], ['shake', 1.2, true]]],
    ['game/ballHit', { head: true }, [['float', 'BỐP!', 0, 0, RED, 46]]],
    ['game/ballHit', {}, [['float', 'BỊCH!', 0, 0, RED, 46]]],
    ['stall/built', { x: 1400, y: 5 }, [['float', 'Khai trương!', 1400, 900, 0x9a6a1f, 52]]],
    ['stall/upgraded', { x: 1400 }, [['float', 'Nâng cấp!', 1400, 800, 0x9a6a1f, 46]]],
    ['goods/upgraded', { x: 800, name: 'Dù vé số' }, [['float', 'Dù vé số', 800, 800, 0x9a6a1f, 50], ['toast', 'Lên cấp: Dù vé số']]],
    [
      'goods/expired',
      { qty: 0, refund: 0 },
      [['float', 'Đã xổ số', 0, 0, 0x9a3b28, 44], ['toast', '17h xổ số — bán vé kỳ ngày mai']],
    ],
    [
      'goods/expired',
      { qty: 3, refund: 24 },
      [['float', 'Trả ế 3 tờ · +24k', 0, 0, 0x9a3b28, 44], ['toast', '17h: trả 3 tờ ế, đại lý hoàn 24k — gọi vé kỳ mới']],
    ],
    ['goods/drawn', { wins: 0, bonus: 0 }, [['toast', '16h15 xổ số: hôm nay chưa ai trúng']]],
    [
      'goods/drawn',
      { wins: 2, bonus: 50 },
      [['toast', 'Xổ số: 2 tờ quầy bán trúng · đại lý thưởng +50k'], ['float', 'Thưởng quầy +50k', 0, 0, 0x4e8b46, 36]],
    ],
    ['goods/paid', { pay: 100, debt: 0 }, [['float', 'Trả đại lý -100k', 0, 0, 0x9a3b28, 32], ['toast', 'Sạch nợ đại lý!']]],
    ['goods/paid', { pay: 100, debt: 40 }, [['float', 'Trả đại lý -100k', 0, 0, 0x9a3b28, 32], ['toast', 'Còn nợ đại lý 40k']]],
    ['goods/restocked', { qty: 20, x: 800, y: 1300 }, [['float', '+20 tờ vé', 800, 1240, 0x3f7fb5, 40]]],
    ['goods/ordered', { qty: 20, y: 1300 }, [['float', 'Đặt 20 tờ', 0, 1040, 0x3f7fb5, 30]]],
    ['quest/done', { title: 'Bán 10 vé', reward: 0 }, [['toast', 'Xong: Bán 10 vé']]],
    ['quest/done', { title: 'Bán 10 vé', reward: 50 }, [['toast', 'Xong: Bán 10 vé · +50k']]],
    ['game/tradeIn', { name: 'Xe Đẩy', amount: 60 }, [['toast', 'Bán lại xe đẩy cũ +60k']]],
    [
      'game/crashVerdict',
      { won: true, driver: 'Anh Ba', amount: 200 },
      [['toast', 'Phường kết luận vụ xe tông quầy: Anh Ba phải bồi thường +200k']],
    ],
    ['game/crashVerdict', {}, [['toast', 'Phường kết luận vụ xe tông quầy: chưa đủ căn cứ, không được bồi thường']]],
    ['raid/refuse', {}, [['toast', 'Chống đối — bị thu hết bàn ghế, 5 ngày sau mới lấy lại']]],
    ['game/closing', {}, [['toast', '21:00 · Dọn hàng']]],
    ['game/perkUsed', {}, []],
    ['game/perkUsed', { text: 'Giảm giá' }, [['toast', 'Giảm giá']]],
    ['game/kungfuTrash', { x: 100, y: 200, bx: 300, by: 250 }, [
      ['flyTrash', [[80, 200], [100, 200], [120, 200]], 300, 250],
      ['float', 'Vút!', 100, 80, 0x9a3b28, 44],
    ]],
    ['game/dogSplash', { x: 1, y: 2, tx: 30, ty: 400 }, [['splash', 1, 2, 30, 400], ['float', 'Xoạt!', 30, 290, 0x3f7fb5, 46]]],
    ['game/tripped', { item: 'tickets', x: 5, y: 6 }, [['scatter', 'tickets', null, 5, 6, 1]]],
    ['game/tripped', { item: 'dish', dish: 'com.tam', dir: -1 }, [['scatter', 'dish', 'com.tam', 0, 0, -1]]],
    ['game/neighborSeized', {}, [['float', 'Ối, đồ của tui!', 0, 0, RED, 34]]],
    ['game/unknownThing', { x: 1 }, []],
  ])('%s %j', (key, data, calls) => {
    expect(react(key, data)).toEqual(calls);
  });

  it('keeps the longer shake for drama but sets it outright for a bonk', () => {
    const target = recorder();
    react('game/drama', { shake: 1 }, 0, target);
    react('game/drama', { shake: 0.2 }, 0, target);
    expect(target.shakeT).toBe(1);
    react('game/bonk', {}, 0, target);
    expect(target.shakeT).toBe(0.5);
  });

  it('opens the journal or glides to the visitor from a toast', () => {
    const target = recorder();
    react('game/achievement', { title: 'Chủ quầy', perk: 'Giảm 10% hàng' }, 0, target);
    react('game/achievement', { title: 'Nợ nần', bad: true, perk: 'Mất khách' }, 0, target);
    react('game/storyVisit', { name: 'Cô Ba' }, 42, target);
    react('game/secretClue', { n: 2, of: 5 }, 0, target);
    expect(target.calls.filter((c) => c[0] === 'toast')).toEqual([
      ['toast', 'Thành tựu: Chủ quầy · Giảm 10% hàng'],
      ['toast', 'Hệ quả: Nợ nần · Mất khách'],
      ['toast', 'Cô Ba có chuyện muốn kể'],
      ['toast', 'Manh mối 2/5'],
    ]);
    for (const tap of target.taps) tap();
    expect(target.calls.slice(-4)).toEqual([['journal', 'achievements'], ['journal', 'achievements'], ['glide', 42], ['journal', 'stories']]);
  });

  it("names a perk's worth and a story's value when the world knows them", () => {
    const sim = Object.assign(new Sim(), {
      perkValue: (id: string) => (id === 'friend' ? ' ≈ 12k/ngày' : ''),
      secretActionValue: (_s: string, action: string) => (action === 'b' ? '100k → 3 ngày thu 130k (lời 30k)' : 'thân hơn'),
    });
    Object.defineProperty(sim, 'allSecrets', { value: [{ id: 's1', actions: [{ id: 'a', effect: 'trust' }, { id: 'b', effect: 'lend:2' }] }] });
    const target = recorder(sim);
    react('game/achievement', { title: 'Bạn bè', kind: 'friend', perk: 'Giảm 10%' }, 0, target);
    react('game/achievement', { title: 'Nợ', kind: 'friend', bad: true }, 0, target);
    react('game/secretClue', { story: 's1', n: 1, of: 3 }, 0, target);
    react('game/secretReveal', { story: 's1' }, 0, target);
    react('game/secretReveal', { story: 'none' }, 0, target);
    expect(target.calls).toEqual([
      ['toast', 'Thành tựu: Bạn bè ·  ≈ 12k/ngày'],
      ['toast', 'Hệ quả: Nợ'],
      ['toast', 'Manh mối 1/3 · bể ra: 100k → 3 ngày thu 130k (lời 30k)'],
      ['toast', 'Bể ra rồi! 100k → 3 ngày thu 130k (lời 30k)'],
      ['toast', 'Bể ra rồi! Xem Sổ tay'],
    ]);
  });
});
