// @vitest-environment happy-dom
import { expect, it } from 'vitest';
import { binLevel } from '../StreetStuff';

it.each([
  [1.05, 3],
  [1.3, 3],
  [0.7, 2],
  [0.3, 1],
  [0.29, 0],
])('a bin at fill %d shows picture %d', (fill, level) => {
  expect(binLevel(fill)).toBe(level);
});
