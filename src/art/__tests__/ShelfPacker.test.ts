import { describe, expect, it } from 'vitest';
import { ShelfPacker } from '../ShelfPacker';

describe('ShelfPacker', () => {
  it.each([
    [60, { x: 0, y: 100, w: 50, h: 60 }],
    [75, { x: 50, y: 0, w: 50, h: 75 }],
    [100, { x: 50, y: 0, w: 50, h: 100 }],
    [101, { x: 0, y: 100, w: 50, h: 101 }],
  ])('places a cell %i high after a 100-high shelf at %j', (h, want) => {
    const packer = new ShelfPacker(1024, 1024);
    packer.place(50, 100);
    expect(packer.place(50, h)).toEqual(want);
  });

  it('opens a new shelf when the row is full and refuses when the page is', () => {
    const packer = new ShelfPacker(100, 100);
    expect(packer.place(60, 50)).toEqual({ x: 0, y: 0, w: 60, h: 50 });
    expect(packer.place(60, 50)).toEqual({ x: 0, y: 50, w: 60, h: 50 });
    expect(packer.place(40, 50)).toEqual({ x: 60, y: 0, w: 40, h: 50 });
    expect(packer.place(10, 1)).toBeNull();
    expect(packer.place(101, 1)).toBeNull();
  });

  it('hands a released cell to the next cell that fits, keeping the rest of its width free', () => {
    const packer = new ShelfPacker(100, 100);
    const first = packer.place(100, 100)!;
    expect(packer.place(10, 10)).toBeNull();
    packer.release(first);
    expect(packer.freeArea).toBe(10000);
    expect(packer.place(40, 90)).toEqual({ x: 0, y: 0, w: 40, h: 100 });
    expect(packer.freeArea).toBe(6000);
    expect(packer.place(60, 80)).toEqual({ x: 40, y: 0, w: 60, h: 100 });
    expect(packer.freeArea).toBe(0);
  });

  it('keeps a released cell for cells that would waste most of its height', () => {
    const packer = new ShelfPacker(100, 200);
    packer.release(packer.place(100, 100)!);
    expect(packer.place(100, 50)).toEqual({ x: 0, y: 100, w: 100, h: 50 });
    expect(packer.freeArea).toBe(10000);
  });

  it('forgets every cell on reset', () => {
    const packer = new ShelfPacker(100, 100);
    packer.release(packer.place(100, 100)!);
    packer.reset();
    expect(packer.freeArea).toBe(0);
    expect(packer.place(100, 100)).toEqual({ x: 0, y: 0, w: 100, h: 100 });
  });
});
