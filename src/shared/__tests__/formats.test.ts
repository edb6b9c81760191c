import { describe, expect, it } from 'vitest';
import { formatHour, formatK, secsText } from '../formats';
import { roundHalfUp } from '../roundHalfUp';

describe('formatK', () => {
  it.each([
    [1234.6, '1.235k'],
    [-500, '-500k'],
    [0, '0k'],
    [-0.4, '0k'],
    [0.5, '1k'],
    [-2.5, '-2k'],
    [999.5, '1.000k'],
    [1234567, '1.234.567k'],
    [-9876543.2, '-9.876.543k'],
  ])('%d → %s', (amount, text) => {
    expect(formatK(amount)).toBe(text);
  });
});

describe('formatHour', () => {
  it.each([
    [7.5, '7:30'],
    [16.2, '16:15'],
    [5, '5:00'],
    [21.99, '22:00'],
    [6.125, '6:15'],
    [12.1, '12:00'],
  ])('%d → %s', (hour, text) => {
    expect(formatHour(hour)).toBe(text);
  });
});

describe('secsText', () => {
  it.each([
    [0, '0 giây'],
    [-3, '0 giây'],
    [0.2, '1 giây'],
    [58.4, '59 giây'],
    [59.2, '1:00'],
    [61, '1:01'],
    [754, '12:34'],
  ])('%d → %s', (seconds, text) => {
    expect(secsText(seconds)).toBe(text);
  });
});

describe('roundHalfUp', () => {
  it.each([
    [90 * 0.65, 59],
    [58.4, 58],
    [2.5, 3],
    [-2.5, -2],
    [-2.6, -3],
    [1.15 * 10, 12],
    [1e9 + 0.4, 1e9],
  ])('%d → %d', (value, rounded) => {
    expect(roundHalfUp(value)).toBe(rounded);
  });
});
