import { describe, expect, it } from 'vitest';
import type { Paper, Sim } from '../../../index';
import { obligationWorld, openStall } from '../../leases/__tests__';

function paper(id: string, kind: Paper['kind'], day = 1, over: Partial<Paper> = {}): Paper {
  return { id, kind, org: 'Phường', title: `Giấy ${id}`, day, ...over };
}

function fill(sim: Sim, n: number, kind: Paper['kind']): void {
  for (let i = 0; i < n; i++) sim.addPaper(paper(`${kind}.${i}`, kind));
}

describe('addPaper', () => {
  it('files a paper once, and the food-safety certificate marks the course done', () => {
    const sim = obligationWorld();
    sim.addPaper(paper('attp', 'attp'));
    sim.addPaper(paper('attp', 'attp', 5));
    expect(sim.papers).toHaveLength(1);
    expect([sim.attpDone, sim.hasAttp()]).toEqual([true, true]);
  });

  it('files nothing in the demo world', () => {
    const sim = obligationWorld();
    sim.demo = true;
    sim.addPaper(paper('a', 'fine'));
    expect(sim.papers).toEqual([]);
  });

  it('keeps 300 papers by dropping the oldest that is not permanent', () => {
    const sim = obligationWorld();
    sim.addPaper(paper('contract.first', 'contract'));
    fill(sim, 300, 'lease');
    expect(sim.papers).toHaveLength(300);
    expect(sim.papers.slice(0, 2).map((p) => p.id)).toEqual(['contract.first', 'lease.1']);
  });

  it('keeps a folder of 301 permanent papers whole', () => {
    const sim = obligationWorld();
    fill(sim, 301, 'close');
    expect(sim.papers).toHaveLength(301);
  });
});

describe('allPapers', () => {
  it('shows a fine as a decision, the lease contracts, the closures of towed lots, tax receipts and capital, newest first', () => {
    const sim = obligationWorld();
    openStall(sim, 0, 'xoi');
    sim.day = 40;
    sim.leases.from = { booth: 1, 'slot.0': 12 };
    sim.addPaper(paper('fine.1', 'fine', 20, { title: 'Biên bản xử phạt vi phạm lấn chiếm vỉa hè' }));
    sim.addPaper(paper('tow.slot.3.30', 'tow', 30, { note: 'chỗ quầy Chè · quá hạn tiền thuê' }));
    sim.taxes.history.push({ k: 1, day: 38, vat: 300, cit: 450, pit: 20, late: 0.9, lateDays: 4 });
    sim.coins += 500;
    sim.book('thu', 'angel', 'Nhà đầu tư rót vốn', 500);
    const shown = sim.allPapers().map((p) => [p.id, p.kind, p.day, p.title, p.amount, p.note]);
    expect(shown).toEqual([
      ['cap.1', 'capital', 40, 'Giấy xác nhận góp vốn', 500, 'Nhà đầu tư rót vốn'],
      ['tax.1', 'tax', 38, 'Biên lai nộp thuế tháng 1', 771, 'GTGT 300k · TNDN 450k · TNCN 20k · chậm nộp 1k (4 ngày)'],
      ['tow.slot.3.30', 'tow', 30, 'Giấy tow.slot.3.30', undefined, 'chỗ quầy Chè · quá hạn tiền thuê'],
      [
        'close.tow.slot.3.30',
        'close',
        30,
        'Giấy xác nhận chấm dứt hoạt động kinh doanh',
        undefined,
        'chỗ quầy Chè · lý do: bị thu hồi mặt bằng',
      ],
      ['fine.1', 'fine', 20, 'Quyết định xử phạt vi phạm lấn chiếm vỉa hè', undefined, undefined],
      [
        'hd.slot.0',
        'lease',
        12,
        'Hợp đồng thuê mặt bằng',
        1320,
        'chỗ quầy Xôi (số 4) · trả tiền thuê mỗi 30 ngày · chậm tối đa 5 ngày, quá hạn chủ nhà được thu hồi mặt bằng',
      ],
      [
        'hd.booth',
        'lease',
        1,
        'Hợp đồng thuê mặt bằng',
        600,
        'chỗ tủ vé số · trả tiền thuê mỗi 30 ngày · chậm tối đa 5 ngày, quá hạn chủ nhà được thu hồi mặt bằng',
      ],
    ]);
    expect(sim.papers[0].title).toBe('Biên bản xử phạt vi phạm lấn chiếm vỉa hè');
  });

  it('names the closure of a towed lot without a note after the ground alone', () => {
    const sim = obligationWorld();
    sim.addPaper(paper('tow.x', 'tow', 3));
    expect(sim.allPapers().find((p) => p.id === 'close.tow.x')?.note).toBe('Mặt bằng · lý do: bị thu hồi mặt bằng');
  });

  it('clears the pending inspection once the course is finished', () => {
    const sim = obligationWorld();
    sim.inspect = { next: 3, strikes: 1 };
    sim.attpLearned();
    expect(sim.inspect).toBeNull();
  });
});
