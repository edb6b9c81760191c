// @vitest-environment happy-dom
import { Container } from 'pixi.js';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { recordCanvases } from '../../__tests__/figureFixture';
import { SpeechBubble } from '../SpeechBubble';

recordCanvases();

let clock = 0;

beforeEach(() => {
  clock = 0;
  SpeechBubble.now = () => clock;
  SpeechBubble.hush = null;
});

afterEach(() => SpeechBubble.live.clear());

/** Shows the text every 1/60 s until `seconds` have passed and answers the alpha then. */
function alphaAfter(bubble: SpeechBubble, text: string, seconds: number): number {
  const end = clock + seconds * 1000;
  while (clock < end - 1e-6) {
    clock += 1000 / 60;
    bubble.show(text, 0, 0);
  }
  return bubble.visible ? bubble.alpha : 0;
}

const text = (n: number) => 'a'.repeat(n);

describe('SpeechBubble life', () => {
  it.each([
    [20, 3.4],
    [100, 8],
    [5, 3],
  ])('a text of %d characters stays %d s, then fades in 0.4 s', (n, life) => {
    const bubble = new SpeechBubble();
    bubble.show(text(n), 0, 0);
    expect(alphaAfter(bubble, text(n), life - 0.05)).toBe(1);
    const fading = alphaAfter(bubble, text(n), 0.25);
    expect(fading).toBeGreaterThan(0);
    expect(fading).toBeLessThan(1);
    expect(alphaAfter(bubble, text(n), 0.25)).toBe(0);
    expect(SpeechBubble.live.has(bubble)).toBe(false);
  });

  it('keeps the life on the same text and restarts it on another', () => {
    const bubble = new SpeechBubble();
    bubble.show('xin chào', 0, 0);
    alphaAfter(bubble, 'xin chào', 3.5);
    expect(bubble.visible).toBe(false);
    bubble.show('mua vé', 0, 0);
    bubble.show('xin chào', 0, 0);
    expect(bubble.visible).toBe(true);
  });

  it('pops in from 0.4 to 0.95', () => {
    const bubble = new SpeechBubble();
    bubble.show('chào', 0, 0);
    expect(bubble.scale.x).toBeCloseTo(0.48);
    alphaAfter(bubble, 'chào', 0.5);
    expect(bubble.scale.x).toBe(SpeechBubble.MAX_SCALE);
  });

  it('hides at once on no text', () => {
    const bubble = new SpeechBubble();
    bubble.show('chào', 0, 0);
    bubble.show(null, 0, 0);
    expect(bubble.visible).toBe(false);
    expect(SpeechBubble.live.size).toBe(0);
  });
});

describe('SpeechBubble layout', () => {
  function crowd(n: number, dx = 10, words = 'câu') {
    const street = new Container();
    const bubbles = Array.from({ length: n }, (_, i) => {
      const bubble = new SpeechBubble();
      street.addChild(bubble);
      bubble.show(`${words} ${i}`, i * dx, 500);
      return bubble;
    });
    return { street, bubbles };
  }

  it('fades the oldest of six clustered bubbles and keeps the five newest', () => {
    const { bubbles } = crowd(6);
    for (let i = 0; i < 30; i++) {
      for (const [k, b] of bubbles.entries()) b.show(`câu ${k}`, k * 10, 500);
      SpeechBubble.layout(1 / 60);
    }
    expect(bubbles[0].visible).toBe(false);
    for (const b of bubbles.slice(1, 4)) expect(b.visible).toBe(true);
  });

  it('stacks an overlapping bubble above the older one', () => {
    const { bubbles } = crowd(2);
    SpeechBubble.layout(1);
    expect(bubbles[0].liftTarget).toBe(0);
    expect(bubbles[1].liftTarget).toBeGreaterThan(0);
    expect(bubbles[1].y).toBeLessThan(bubbles[0].y);
  });

  it('fades a bubble that would be lifted more than 260 px', () => {
    // Two lines each: four of them already stand more than 260 px high.
    const { bubbles } = crowd(5, 0, 'hôm nay trời đẹp mình đi chơi phố cho vui vẻ');
    for (const b of bubbles) b.scale.set(SpeechBubble.MAX_SCALE);
    SpeechBubble.layout(1);
    expect(bubbles.at(-1)!.visible).toBe(false);
  });

  it('hides ordinary bubbles within the hush radius, not allowed ones', () => {
    const { bubbles } = crowd(2, 600);
    bubbles[1].allow = true;
    SpeechBubble.hush = { gx: 300, r: 640 };
    SpeechBubble.layout(1 / 60);
    expect(bubbles[0].visible).toBe(false);
    expect(bubbles[1].visible).toBe(true);
  });
});
