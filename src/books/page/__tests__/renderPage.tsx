// Draws the Books page into the test's document and reads it back.

import { act } from 'react';
import { vi } from 'vitest';
import type { Sim } from '../../../world';
import type { BooksHost } from '../BooksPage';
import { renderBooks, unmountBooks } from '../renderBooks';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

export function fakeHost(): BooksHost & { calls: string[] } {
  const calls: string[] = [];
  return {
    calls,
    back: vi.fn(() => void calls.push('back')),
    tab: vi.fn((id: string) => void calls.push(`tab:${id}`)),
    game: vi.fn((kind: string, slot?: number) => void calls.push(slot === undefined ? `game:${kind}` : `game:${kind}:${slot}`)),
    toast: vi.fn((text: string) => void calls.push(`toast:${text}`)),
  };
}

/** Renders the page and lets the archive's answer arrive. */
export async function showPage(sim: Sim, tab: string, host: BooksHost = fakeHost()): Promise<HTMLElement> {
  await act(async () => renderBooks(sim, tab, host));
  await act(async () => {});
  return document.getElementById('books-page')!;
}

export async function click(element: Element | null | undefined): Promise<void> {
  if (!element) throw new Error('nothing to click');
  await act(async () => (element as HTMLElement).click());
}

export function closePage(): void {
  act(() => unmountBooks());
}

/** The element whose own text is exactly this, among those matching the selector. */
export function byText(root: ParentNode, selector: string, text: string): HTMLElement | undefined {
  return [...root.querySelectorAll<HTMLElement>(selector)].find((e) => e.textContent === text);
}
