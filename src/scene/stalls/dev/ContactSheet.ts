import { Container, Graphics, Text } from 'pixi.js';
import { bodyFont, inkColor } from '../../../art';
import type { SheetCell } from './SheetCell';

const GAP = 14;
const HEADING_H = 50;
const PAPER = 0xfffdf6;

/** A page of cells in a grid under a heading, each cell as wide as the widest. */
export class ContactSheet {
  readonly stage = new Container();
  readonly width: number;
  readonly height: number;

  constructor(
    readonly title: string,
    readonly cells: readonly SheetCell[],
    columns: number,
  ) {
    const cellW = Math.max(...cells.map((c) => c.width));
    const cellH = Math.max(...cells.map((c) => c.height));
    const rows = Math.ceil(cells.length / columns);
    this.width = GAP + columns * (cellW + GAP);
    this.height = HEADING_H + rows * (cellH + GAP);
    const paper = new Graphics().rect(0, 0, this.width, this.height).fill(PAPER);
    const heading = new Text({ text: title, style: { fontFamily: bodyFont, fontSize: 30, fontWeight: '700', fill: inkColor } });
    heading.position.set(GAP, 8);
    this.stage.addChild(paper, heading);
    cells.forEach((cell, i) => {
      cell.root.position.set(GAP + (i % columns) * (cellW + GAP), HEADING_H + Math.floor(i / columns) * (cellH + GAP));
      this.stage.addChild(cell.root);
    });
  }

  frame(t: number): void {
    for (const cell of this.cells) cell.frame(t);
  }
}
