import type { Paper } from '../../world';
import { drawPaper } from './drawPaper';
import { accountingCertificate, DEFAULT_TINT, paperKinds, paperTexts as T, type CertificateTexts } from './paperKinds';
import type { PaperSpec } from './paperLayout';
import { paperTitle } from './paperTitle';

const MOST_ROWS = 3;
const NAME_MOST = 30;

/** What a paper record shows, as `drawPaper` takes it. */
export function paperSpec(paper: Paper, name: string): PaperSpec {
  const rent = paper.id.startsWith('hd.');
  const look = paperKinds[paper.kind];
  const { head, sub } = paperTitle(paper.title);
  const personLabel = paper.kind === 'lease' || paper.kind === 'contract' ? T.tenant : paper.kind === 'fine' ? T.sentTo : T.issuedTo;
  const closure = paper.id.startsWith('close.bankrupt');
  const amountLabel = paper.kind === 'fine' ? T.fineAmount : rent ? T.rentAmount : T.amount;
  return {
    org: paper.org,
    head,
    line: rent ? T.rentLine : look?.line,
    sub: sub || undefined,
    person: name || T.holder,
    personLabel,
    rows: (paper.note ?? '').split(' · ').filter((part) => part !== '').slice(0, MOST_ROWS),
    chain: paper.chain,
    amount: paper.amount === undefined ? undefined : { label: amountLabel, k: paper.amount },
    date: paper.date ?? T.gameDay(paper.day),
    stamp: closure ? (paper.used ? T.used : T.unused) : (look?.stamp ?? T.made),
    tint: look?.tint ?? DEFAULT_TINT,
  };
}

/** A paper of the player's folder drawn as a document. */
export function paperImage(paper: Paper, name: string): Promise<HTMLCanvasElement> {
  return drawPaper(paperSpec(paper, name));
}

/** A course certificate for the player; the accounting course's texts unless a course gives its own. */
export function certificateImage(name: string, remark: string, date?: string, texts: CertificateTexts = accountingCertificate): Promise<HTMLCanvasElement> {
  return drawPaper({
    org: texts.org,
    head: texts.head,
    line: texts.line,
    sub: texts.title,
    person: name.trim().slice(0, NAME_MOST) || T.holder,
    remark,
    date: date ?? new Date().toLocaleDateString('vi-VN'),
    stamp: T.passed,
    tint: DEFAULT_TINT,
  });
}

/** An image element showing a paper's canvas, at most `maxHeight` high. */
export function paperImg(canvas: HTMLCanvasElement, maxHeight = 'calc(100dvh - 240px)'): HTMLImageElement {
  const img = document.createElement('img');
  img.src = canvas.toDataURL('image/jpeg', 0.9);
  img.alt = T.imageAlt;
  img.style.cssText = `display:block;width:100%;height:auto;max-height:${maxHeight};object-fit:contain;margin:0 auto;border-radius:14px;background:#fff`;
  return img;
}
