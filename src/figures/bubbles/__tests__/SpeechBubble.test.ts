// @vitest-environment happy-dom
import { Container } from 'pixi.js';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { recordCanvases } from '../../__tests__';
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

describe('SpeechBubble on a 1280×800 window', () => {
  // The street is drawn at the window's height over its 1920 design rows.
  const streetScale = 800 / 1920;
  const view = { left: 0, top: 0, right: 1280, bottom: 800 };
  const line = 'Chị Diễm ơi, đi đâu mà vội vậy?';

  function onStreet(screenX: number): SpeechBubble {
    const stage = new Container();
    stage.scale.set(streetScale);
    const bubble = new SpeechBubble();
    stage.addChild(bubble);
    for (let i = 0; i < 10; i++) {
      bubble.show(line, screenX / streetScale, 1400);
      SpeechBubble.layout(1);
    }
    return bubble;
  }

  /** The box's left and right edge on the screen. */
  function boxOnScreen(bubble: SpeechBubble): [number, number] {
    const b = bubble.bg.getBounds();
    return [b.minX, b.maxX];
  }

  beforeEach(() => (SpeechBubble.view = view));
  afterEach(() => (SpeechBubble.view = null));

  it('draws its text at least 11 CSS px tall once popped in', () => {
    const bubble = onStreet(640);
    const onScreen = bubble.words.getGlobalTransform().d * 22;
    expect(onScreen).toBeGreaterThanOrEqual(11);
  });

  it.each([4, 640, 1276])('keeps the box inside the view for a speaker at screen x %d', (x) => {
    const [left, right] = boxOnScreen(onStreet(x));
    expect(left).toBeGreaterThanOrEqual(0);
    expect(right).toBeLessThanOrEqual(1280);
  });

  it('keeps the tail on the speaker when the box slides in from the edge', () => {
    const bubble = onStreet(60);
    const tail = bubble.tail.getBounds();
    expect(tail.minX).toBeLessThanOrEqual(60);
    expect(tail.maxX).toBeGreaterThanOrEqual(60);
  });

  it('stacks the player character’s bubble, drawn in its own container, clear of a passer-by’s beside it', () => {
    const stage = new Container();
    stage.scale.set(streetScale);
    const passerBy = new SpeechBubble();
    const heroTag = new Container();
    const hero = new SpeechBubble();
    heroTag.addChild(hero);
    heroTag.position.set(1000, 1400);
    heroTag.scale.set(1.2);
    stage.addChild(passerBy, heroTag);
    for (let i = 0; i < 30; i++) {
      passerBy.show('Mua vé nào anh ơi!', 1040, 1400);
      hero.show('Dạ, vé số đây!', 0, 0);
      SpeechBubble.layout(1 / 60);
    }
    const a = passerBy.bg.getBounds();
    const b = hero.bg.getBounds();
    const apart = a.maxY <= b.minY || b.maxY <= a.minY || a.maxX <= b.minX || b.maxX <= a.minX;
    expect(apart).toBe(true);
  });
});
