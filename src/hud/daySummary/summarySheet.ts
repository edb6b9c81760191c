import { escapeHtml as esc } from '../../shared';
import { formatK } from '../../shared';
import type { Sim } from '../../world';
import { summaryModel, signedK, type ShopRow, type SummaryModel } from './summaryModel';
import { summaryTexts as T } from './texts';

export const SUMMARY_ID = 'day-summary';
const OPEN_KEY = 'quenvale/summary-open';
const SUMMARY_LAYER = 3300;

/** Which sections of the sheet are open. */
export interface OpenSections {
  shops: boolean;
  wages: boolean;
  other: boolean;
}

const DEFAULT_OPEN: OpenSections = { shops: true, wages: false, other: false };

/** What the sheet asks of its host. */
export interface SummaryHost {
  onStart(): void;
  onJournal(tab: string): void;
  onInteract(): void;
}

/** The day summary sheet's handle. */
export interface SummarySheet {
  setCount(seconds: number): void;
  close(): void;
}

/** The open sections remembered from earlier days, over the defaults. */
export function openSections(storage: Pick<Storage, 'getItem'> = localStorage): OpenSections {
  try {
    const stored = JSON.parse(storage.getItem(OPEN_KEY) ?? '{}') as Partial<OpenSections>;
    return { ...DEFAULT_OPEN, ...(stored && typeof stored === 'object' ? stored : {}) };
  } catch {
    return { ...DEFAULT_OPEN };
  }
}

const style = `
#${SUMMARY_ID}{position:fixed;inset:0;z-index:${SUMMARY_LAYER};background:#2b211b73;display:flex;align-items:center;justify-content:center;
  padding:calc(env(safe-area-inset-top) + 10px) 12px calc(env(safe-area-inset-bottom) + 10px);box-sizing:border-box;font-family:Mali,system-ui,sans-serif;color:#5a4632}
#${SUMMARY_ID} .ds-card{width:100%;max-width:460px;max-height:100%;display:flex;flex-direction:column;background:#fffdf6;border:6px solid #fff;
  border-radius:24px;box-shadow:0 8px 0 #0003,0 18px 40px #0007;box-sizing:border-box;overflow:hidden}
#${SUMMARY_ID} .ds-top{padding:14px 14px 8px;flex:none}
#${SUMMARY_ID} h2{margin:0;font:700 22px 'Baloo 2',Mali,sans-serif;color:#3c3a38}
#${SUMMARY_ID} .ds-advice{font-size:13px;color:#8a6a48;margin-top:2px}
#${SUMMARY_ID} .ds-tiles{display:grid;grid-template-columns:repeat(4,1fr);gap:6px;margin-top:8px}
@media (max-width:360px){#${SUMMARY_ID} .ds-tiles{grid-template-columns:repeat(2,1fr)}}
#${SUMMARY_ID} .ds-tile{background:#f6efe2;border:2px solid transparent;border-radius:12px;padding:5px 4px;text-align:center;min-width:0}
#${SUMMARY_ID} .ds-tile b{display:block;font:700 16px 'Baloo 2',Mali,sans-serif;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
#${SUMMARY_ID} .ds-tile span{font-size:11px;color:#8a7a66}
#${SUMMARY_ID} .ds-alarm{margin-top:8px;padding:6px 10px;border-radius:12px;background:#fbe6e2;color:#b8322b;font-weight:700;font-size:14px;text-align:center}
#${SUMMARY_ID} .ds-mid{flex:1;min-height:0;overflow-y:auto;padding:0 14px}
#${SUMMARY_ID} .ds-head{display:flex;align-items:center;gap:8px;width:100%;margin-top:8px;padding:7px 10px;border:none;border-radius:12px;
  background:#f3ecdd;font:700 15px Mali,system-ui,sans-serif;color:#5a4632;cursor:pointer;text-align:left}
#${SUMMARY_ID} .ds-head i{font-style:normal;margin-left:auto;font-size:12px;color:#8a7a66}
#${SUMMARY_ID} .ds-row{padding:6px 4px;border-bottom:1px dashed #e6dccb;cursor:pointer}
#${SUMMARY_ID} .ds-line{display:flex;gap:8px;align-items:baseline}
#${SUMMARY_ID} .ds-name{flex:1;min-width:0;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;font-weight:700;font-size:14px}
#${SUMMARY_ID} .ds-num{font:700 14px 'Baloo 2',Mali,sans-serif}
#${SUMMARY_ID} .ds-bar{height:5px;border-radius:3px;margin-top:3px}
#${SUMMARY_ID} .ds-detail{font-size:12px;color:#8a7a66;margin-top:3px}
#${SUMMARY_ID} .ds-sub{font-size:12px;margin-top:2px}
#${SUMMARY_ID} .ds-empty{padding:8px 4px;font-size:13px;color:#a89a86}
#${SUMMARY_ID} .ds-person{font-size:13px;padding:2px 0 2px 12px;color:#6b5136}
#${SUMMARY_ID} .ds-foot{flex:none;padding:10px 14px 12px;border-top:2px solid #f3ecdd;text-align:center}
#${SUMMARY_ID} .ds-cash{font-size:13px;color:#6b5136}
#${SUMMARY_ID} .ds-count{font-size:12px;color:#a89a86;margin:4px 0 8px;min-height:16px}
#${SUMMARY_ID} .ds-start{width:100%;font:700 18px Mali,system-ui,sans-serif;color:#fff;background:#4e8b46;border:4px solid #fff;border-radius:16px;
  padding:12px;box-shadow:0 4px 0 #0003;cursor:pointer}
`;

function section(key: keyof OpenSections, title: string, badge: string, open: boolean, body: string): string {
  return (
    `<button class="ds-head" data-section="${key}">${esc(title)}<i>${esc(badge)}</i><span class="ds-chev">${open ? '▾' : '▸'}</span></button>` +
    `<div class="ds-body" data-body="${key}"${open ? '' : ' hidden'}>${body}</div>`
  );
}

function shopRow(row: ShopRow, widest: number): string {
  const good = row.profit >= 0;
  const width = Math.max(3, widest > 0 ? (Math.abs(row.profit) / widest) * 100 : 0);
  return (
    `<div class="ds-row"><div class="ds-line"><span class="ds-name">${esc(row.name)}</span>` +
    `<span class="ds-num" style="color:${good ? '#4e8b46' : '#c0392b'}">${esc(signedK(row.profit))}</span></div>` +
    `<div class="ds-bar" style="width:${width.toFixed(1)}%;background:${good ? '#6fae5f' : '#e0665c'}"></div>` +
    `<div class="ds-detail" hidden>${esc(row.detail)}</div></div>`
  );
}

/** The sheet's markup; every text from the world is escaped. */
export function summaryMarkup(model: SummaryModel, open: OpenSections): string {
  const tiles = model.tiles
    .map((tile) => `<div class="ds-tile"${tile.box ? ` style="border-color:${tile.colour};background:${tile.box}"` : ''}><b style="color:${tile.colour}">${esc(tile.value)}</b><span>${esc(tile.label)}</span></div>`)
    .join('');
  const widest = Math.max(0, ...model.rows.map((row) => Math.abs(row.profit)));
  const shops = model.rows.length > 0 ? model.rows.map((row) => shopRow(row, widest)).join('') : `<div class="ds-empty">${esc(T.nothingSold)}</div>`;
  const wages =
    model.wages.length > 0
      ? model.wages
          .map(
            (group) =>
              `<div class="ds-row"><div class="ds-line"><span class="ds-name">${esc(group.name)}</span><span class="ds-num" style="color:#c0392b">−${esc(formatK(group.sum))}</span></div>` +
              group.people.map((p) => `<div class="ds-person">${esc(p)}</div>`).join('') +
              '</div>',
          )
          .join('')
      : `<div class="ds-empty">${esc(T.nobody)}</div>`;
  const other = model.other
    .map(
      (item) =>
        `<div class="ds-row"${item.tab ? ` data-tab="${esc(item.tab)}"` : ''}><div class="ds-name" style="white-space:normal${item.colour ? `;color:${item.colour}` : ''}">${esc(item.text)}</div>` +
        (item.sub ? `<div class="ds-sub" style="color:${item.subColour ?? '#8a7a66'}">${esc(item.sub)}</div>` : '') +
        '</div>',
    )
    .join('');
  const wageBadge = signedK(-model.dayWages) + (model.paidPeople > 0 ? T.people(model.paidPeople) : '');
  return (
    `<style>${style}</style><div class="ds-card"><div class="ds-top"><h2>${esc(T.heading(model.day))}</h2>` +
    `<div class="ds-advice">${esc(model.advice)}</div><div class="ds-tiles">${tiles}</div>` +
    (model.alarm ? `<div class="ds-alarm">${esc(model.alarm)}</div>` : '') +
    `</div><div class="ds-mid">` +
    section('shops', T.shops, String(model.rows.length), open.shops, shops) +
    section('wages', T.staff, wageBadge, open.wages, wages) +
    (model.other.length > 0 ? section('other', T.other, String(model.other.length), open.other, other) : '') +
    `</div><div class="ds-foot"><div class="ds-cash">${esc(T.cash(formatK(model.cash)) + (model.wageOwed > 0 ? T.owed(formatK(model.wageOwed)) : ''))}</div>` +
    `<div class="ds-count" id="ds-count"></div><button class="ds-start" id="ds-start">${esc(T.start)}</button></div></div>`
  );
}

/** Opens the day summary over the street; nothing when the world has no finished day. */
export function openDaySummary(world: Sim, host: SummaryHost): SummarySheet | undefined {
  const model = summaryModel(world);
  if (!model) return undefined;
  document.getElementById(SUMMARY_ID)?.remove();
  const open = openSections();
  const sheet = document.createElement('div');
  sheet.id = SUMMARY_ID;
  sheet.innerHTML = summaryMarkup(model, open);
  document.body.append(sheet);
  const count = sheet.querySelector<HTMLElement>('#ds-count')!;
  sheet.querySelector('#ds-start')!.addEventListener('click', (e) => {
    e.stopPropagation();
    host.onStart();
  });
  sheet.addEventListener('click', (e) => {
    host.onInteract();
    const target = e.target as Element;
    const head = target.closest<HTMLElement>('[data-section]');
    if (head) {
      const key = head.dataset.section as keyof OpenSections;
      open[key] = !open[key];
      try {
        localStorage.setItem(OPEN_KEY, JSON.stringify(open));
      } catch {
        // The choice is kept for this sheet only.
      }
      const body = sheet.querySelector<HTMLElement>(`[data-body="${key}"]`);
      if (body) body.hidden = !open[key];
      head.querySelector('.ds-chev')!.textContent = open[key] ? '▾' : '▸';
      return;
    }
    const row = target.closest<HTMLElement>('.ds-row');
    if (!row) return;
    if (row.dataset.tab) host.onJournal(row.dataset.tab);
    else {
      const detail = row.querySelector<HTMLElement>('.ds-detail');
      if (detail) detail.hidden = !detail.hidden;
    }
  });
  sheet.querySelector('.ds-mid')!.addEventListener('scroll', () => host.onInteract());
  let shown = '';
  return {
    setCount(seconds: number) {
      const text = T.count(Math.max(0, Math.ceil(seconds)));
      if (text === shown) return;
      shown = text;
      count.textContent = text;
    },
    close() {
      sheet.remove();
    },
  };
}
