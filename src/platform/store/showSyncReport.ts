// The short report a player sees after a save was migrated or the build
// changed: four steps tick by, then the migrated save is written back and
// checked. It never loses the game: after two failed writes the player may go
// on with the world in memory, which the next save pass writes.

import type { FieldDiff } from './fieldDiff';
import { styledElement } from './styledElement';

export const syncSteps = ['Tải', 'Kiểm tra', 'Đối chiếu', 'Sửa lỗi', 'Xong'] as const;

export interface SyncReportInput {
  /** The boot names the checks and their values; the report reads only `ok`. */
  checks: ReadonlyArray<{ ok: boolean }>;
  /** Writes the migrated save back; true when it was written and verified. */
  commit(): Promise<boolean>;
  // Passed along for the caller's records; the report shows none of them.
  from?: number;
  to?: number;
  steps?: number;
  diff?: FieldDiff[];
  fixes?: string[];
  backupKey?: string | null;
  build?: string;
}

type Mark = 'running' | 'ok' | 'warn' | 'fail';

const marks: Record<Mark, { background: string; symbol: string }> = {
  running: { background: '#f2c43d', symbol: '' },
  ok: { background: '#4e8b46', symbol: '✓' },
  warn: { background: '#d9822b', symbol: '!' },
  fail: { background: '#d9544d', symbol: '✗' },
};

const tickMs = 380;

const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export function showSyncReport(input: SyncReportInput, doc: Document = document): Promise<void> {
  const layer = styledElement(
    doc,
    'div',
    'position:fixed;inset:0;z-index:3600;background:#2b211bcc;display:flex;align-items:center;justify-content:center;padding:16px;font-family:Mali;color:#4e3d2c',
    { id: 'sync-report' },
  );
  const card = styledElement(
    doc,
    'div',
    'width:100%;max-width:320px;max-height:90%;overflow-y:auto;background:#fffdf6;border:5px solid #fff;border-radius:22px;box-shadow:0 8px 0 #0003,0 16px 34px #0006;padding:16px;text-align:center;box-sizing:border-box',
  );
  const title = styledElement(doc, 'div', 'font:bold 20px Mali;color:#9a3b28;margin-bottom:14px', { textContent: 'Cập nhật dữ liệu' });
  const row = styledElement(doc, 'div', 'display:flex;justify-content:center;gap:10px;margin-bottom:14px', { id: 'sync-steps' });
  const dots = syncSteps.map((name) =>
    styledElement(
      doc,
      'div',
      'width:30px;height:30px;border-radius:50%;background:#efe4cc;color:#fff;font-size:16px;line-height:30px;text-align:center',
      { title: name },
    ),
  );
  const button = 'display:none;border:3px solid #fff;border-radius:14px;box-shadow:0 3px 0 #0003;color:#fff;cursor:pointer;';
  const go = styledElement(doc, 'button', `${button}width:100%;font:bold 17px Mali;background:#c9bfae;padding:10px`, {
    id: 'sync-go',
    textContent: '…',
  });
  const skip = styledElement(doc, 'button', `${button}margin:10px auto 0;font:bold 15px Mali;background:#a89a86;padding:8px 16px`, {
    id: 'sync-skip',
    textContent: 'Vào game',
  });
  row.append(...dots);
  card.append(title, row, go, skip);
  layer.append(card);
  doc.body.append(layer);

  const mark = (index: number, how: Mark) => {
    dots[index].style.background = marks[how].background;
    dots[index].textContent = marks[how].symbol;
  };
  const last = dots.length - 1;
  const anyFailed = input.checks.some((check) => !check.ok);
  let failures = 0;

  return new Promise((resolve) => {
    const finish = () => {
      layer.remove();
      resolve();
    };

    const commitStep = async () => {
      mark(last, 'running');
      await wait(tickMs);
      const written = await input.commit().catch(() => false);
      mark(last, written ? 'ok' : 'fail');
      go.style.display = 'block';
      if (written) {
        go.textContent = 'Vào game';
        go.style.background = '#4e8b46';
        go.onclick = finish;
        return;
      }
      failures++;
      go.textContent = 'Thử lại';
      go.style.background = '#d9822b';
      go.onclick = () => {
        go.style.display = 'none';
        skip.style.display = 'none';
        void commitStep();
      };
      if (failures >= 2) {
        skip.style.display = 'block';
        skip.onclick = finish;
      }
    };

    const walk = async () => {
      mark(0, 'running');
      for (let index = 0; index < last; index++) {
        await wait(tickMs);
        mark(index, index === 2 && anyFailed ? 'warn' : 'ok');
        if (index + 1 < last) mark(index + 1, 'running');
      }
      await commitStep();
    };
    void walk();
  });
}
