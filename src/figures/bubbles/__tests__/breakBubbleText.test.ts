import { describe, expect, it } from 'vitest';
import { breakBubbleText } from '../breakBubbleText';

const lines = (text: string) => breakBubbleText(text).split('\n');
const counts = (text: string) => lines(text).map((line) => line.split(' ').length);

describe('breakBubbleText', () => {
  it.each([
    ['seven words stay on one line', 'Hôm nay trời đẹp quá đi thôi', [7]],
    ['twelve words break after the seventh', 'hôm nay trời đẹp mình đi chơi phố cho vui vẻ nha', [7, 5]],
    ['a comma ends a line from its fifth word on', 'nay trời mưa to lắm, mình về sớm cho kịp giờ nha', [5, 7]],
    ['a comma too early does not', 'mưa to, mình về sớm cho kịp giờ cơm nha bạn ơi', [7, 5]],
  ])('%s', (_name, text, expected) => {
    expect(counts(text)).toEqual(expected);
  });

  it.each([
    ['a number keeps its unit', 'hôm nay trời đẹp mình đi 50 nghìn vé thôi nha nhé', '50 nghìn'],
    ['a count keeps its tickets', 'hôm nay trời đẹp mình đi 20 tờ vé đẹp lắm nha', '20 tờ'],
  ])('%s', (_name, text, pair) => {
    expect(lines(text).some((line) => line.includes(pair))).toBe(true);
  });

  it.each(['anh', 'chị', 'không'])('never ends a line on "%s"', (glue) => {
    const text = `hôm nay trời đẹp mình đi ${glue} chơi phố cho vui nha`;
    for (const line of lines(text).slice(0, -1)) expect(line.split(' ').at(-1)).not.toBe(glue);
    expect(lines(text).length).toBe(2);
  });

  it('joins a last line of one word to the one before', () => {
    for (const line of lines('a b c d e f g h i j k l m')) expect(line.split(' ').length).toBeGreaterThan(1);
  });
});
