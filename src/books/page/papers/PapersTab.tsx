import type { Paper } from '../../../world';
import type { Certificate } from '../../courses';
import type { PapersView } from '../booksView';
import { Card } from '../kit/Card';
import { money } from '../money';
import { paperTexts as T } from '../texts';
import { openPaper } from './openPaper';

/** Papers listed per organisation; the rest are counted. */
const PER_CARD = 40;
const redKinds: ReadonlySet<string> = new Set(['tow', 'fine']);

/** The papers by issuing organisation, in order of first appearance. */
function byOrg(papers: readonly Paper[]): Map<string, Paper[]> {
  const groups = new Map<string, Paper[]>();
  for (const paper of papers) {
    const group = groups.get(paper.org);
    if (group) group.push(paper);
    else groups.set(paper.org, [paper]);
  }
  return groups;
}

export function PapersTab({ papers: view, certificate, toast }: { papers: PapersView; certificate: Certificate | null; toast(text: string): void }) {
  const groups = byOrg(view.papers);
  if (groups.size === 0) {
    return (
      <Card title={T.emptyTitle}>
        <div className="empty">{T.empty}</div>
      </Card>
    );
  }
  return (
    <>
      {[...groups].map(([org, papers]) => (
        <Card key={org} title={org} tag={T.count(papers.length)}>
          {papers.slice(0, PER_CARD).map((paper, i) => (
            <button key={`${paper.id}-${i}`} type="button" className="paper" onClick={() => void openPaper(view.holder, paper, certificate, toast)}>
              <span className="paper-main">
                <span className="bold">{paper.title}</span>
                <br />
                <span className="muted">{paper.date ?? T.onDay(paper.day)}</span>
                {paper.note && <span className="muted"> · {paper.note}</span>}
              </span>
              <span className={redKinds.has(paper.kind) ? 'num red bold' : 'num bold'}>{paper.amount === undefined ? '' : money(paper.amount)}</span>
            </button>
          ))}
          {papers.length > PER_CARD && <div className="muted">{T.older(papers.length - PER_CARD)}</div>}
        </Card>
      ))}
      <div className="muted">{T.hint}</div>
    </>
  );
}
