// @vitest-environment happy-dom
import { Container } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import { ArtBaker } from '../../../art';
import { fakeArtHost } from '../../../art/__tests__';
import { Sim } from '../../../world';
import { siteWorking } from '../ConstructionSiteView';
import { FloodView } from '../FloodView';
import { nightStrength } from '../NightLightsView';

function flood(rain: number): FloodView {
  const sim = new Sim();
  sim.weather.rain = rain;
  const view = new FloodView(sim, new ArtBaker(fakeArtHost()), new Container(), new Container());
  view.update(3, 2000, 1920);
  return view;
}

describe('FloodView', () => {
  it.each([
    [0.02, 0],
    [0.5, 80],
    [1, 160],
  ])('rain of %d on a 1920-wide view draws %d streaks', (rain, streaks) => {
    expect(flood(rain).streakCount).toBe(streaks);
  });
});

describe('the small scenes’ hours', () => {
  it.each([
    [12, 0, 0],
    [18.3, 0, 0.5],
    [20, 0, 1],
    [5.5, 0, 0.5],
    [12, 0.8, 0.4],
  ])('lights at %d h in rain %d shine at %d', (hour, rain, k) => {
    expect(nightStrength(hour, rain)).toBeCloseTo(k);
  });

  it.each([
    [6.9, 'open', false],
    [7, 'open', true],
    [12, 'open', false],
    [13, 'open', true],
    [16.9, 'summary', false],
    [17, 'open', false],
  ])('the site works at %d h (%s): %s', (hour, phase, working) => {
    expect(siteWorking(hour, phase)).toBe(working);
  });
});
