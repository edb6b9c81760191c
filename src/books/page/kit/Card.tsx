import type { ReactNode } from 'react';

/** A rounded panel with an optional title line and a grey tag at its right. */
export function Card({ title, tag, children }: { title?: string; tag?: string; children?: ReactNode }) {
  return (
    <section className="card">
      {(title !== undefined || tag !== undefined) && (
        <div className="card-head">
          <span className="card-title">{title}</span>
          {tag !== undefined && <span className="tag">{tag}</span>}
        </div>
      )}
      {children}
    </section>
  );
}
