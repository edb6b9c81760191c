import { describe, expect, it } from 'vitest';
import { courseFace } from '../courseFace';
import { ringIcon } from '../ringIcon';

const colours = { stroke: '#111', fill: '#222', ring: '#333' };

describe('the ring face', () => {
  it.each([
    [0.5, '72.3 144.5'],
    [1, '144.5 144.5'],
    [2, '144.5 144.5'],
    [-1, '0.0 144.5'],
  ])('at progress %s dashes %s', (progress, dashes) => {
    expect(ringIcon('M0 0', colours, progress)).toContain(`stroke-dasharray="${dashes}"`);
  });

  it('starts at the top and sets the icon 14 px in', () => {
    const svg = ringIcon('M0 0', colours, 1);
    expect(svg).toContain('transform="rotate(-90 26 26)"');
    expect(svg).toContain('translate(14 14)');
    expect(svg).toContain('width="52" height="52"');
  });

  it.each([
    [true, '#3e8e41', '144.5 144.5'],
    [false, '#f3b35a', '72.3 144.5'],
  ])('the course face when done = %s is ringed %s', (done, ring, dashes) => {
    const svg = courseFace(done);
    expect(svg).toContain(`stroke="${ring}"`);
    expect(svg).toContain(`stroke-dasharray="${dashes}"`);
    expect(svg).toContain('stroke="#9a3b28"');
  });
});
