// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { Texture } from 'pixi.js';
import { testRig } from '../../__tests__';
import { poseJoints } from '../poseTable';

describe('Rig feet', () => {
  it.each([
    ['a walk of 2 px a frame', 2, true],
    ['a jump of 61 px', 61, false],
    ['a move of 60 px', 60, true],
  ])('%s strides: %s', (_name, dx, strides) => {
    const { rig, frame } = testRig();
    frame();
    rig.pose('stand', 0);
    const phase = rig.phase;
    frame();
    rig.x += dx;
    rig.pose('stand', 0);
    expect(rig.striding).toBe(strides);
    expect(rig.phase > phase).toBe(strides);
  });

  it('keeps stepping for 0.12 s after a stop, then stands', () => {
    const { rig, frame } = testRig();
    const stepping: boolean[] = [];
    for (let i = 0; i < 20; i++) {
      frame();
      if (i < 5) rig.x += 2;
      rig.pose('stand', 0);
      stepping.push(rig.striding);
    }
    // Frame 0 only places the feet; the last move is in frame 4, and the next
    // 7 frames (7/60 s < 0.12 s) still step.
    expect(stepping[0]).toBe(false);
    expect(stepping.slice(1, 12)).toEqual(Array(11).fill(true));
    expect(stepping.slice(12)).toEqual(Array(8).fill(false));
  });

  it('steps short when slow and full when fast', () => {
    const gaitAt = (speed: number) => {
      const { rig, frame } = testRig();
      for (let i = 0; i < 60; i++) {
        frame();
        rig.x += speed / 60;
        rig.pose('walk', 0);
      }
      return rig.gait;
    };
    expect(gaitAt(12)).toBeCloseTo(0.35 + (0.65 * 12) / 150, 1);
    expect(gaitAt(400)).toBe(1);
  });

  it('moves the legs by `step` when it stands still on screen', () => {
    const { rig, frame } = testRig();
    frame();
    rig.step(46);
    rig.pose('ride', 0);
    expect(rig.phase).toBeCloseTo(Math.PI);
    frame();
    rig.pose('ride', 0);
    expect(rig.phase).toBeCloseTo(Math.PI);
  });
});

describe('Rig poses', () => {
  it('poses a name outside the table as stand', () => {
    expect(poseJoints('moonwalk', 1.3, 0.4, 1)).toEqual(poseJoints('stand', 1.3, 0.4, 1));
    const a = testRig();
    const b = testRig();
    a.frame();
    b.frame();
    a.rig.pose('moonwalk', 2);
    b.rig.pose('stand', 2);
    expect(a.rig.body.y).toBe(b.rig.body.y);
    expect(a.rig.armFront.rotation).toBe(b.rig.armFront.rotation);
  });

  it.each([
    ['drive', false],
    ['sit', true],
  ])('%s shows the legs: %s', (pose, legs) => {
    const { rig, frame } = testRig();
    frame();
    rig.pose(pose, 0);
    expect(rig.legFront.visible).toBe(legs);
  });

  it('sets the work arms by the step kind, any other kind forward', () => {
    expect(poseJoints('work', 0, 0, 1, 'hand')).toMatchObject({ front: -1.6, back: -0.2, drop: -1 });
    expect(poseJoints('work', 0, 0, 1, 'juggle')).toMatchObject({ front: -0.9, back: -0.6, drop: 0 });
  });
});

describe('Rig head', () => {
  it.each([
    ['8 behind keeps looking ahead', 0, -8, 0],
    ['8 ahead keeps looking back', 1, 8, 1],
    ['9 behind turns back', 0, -9, 1],
    ['9 ahead turns forward', 1, 9, 0],
  ])('%s', (_name, start, dx, target) => {
    const { rig } = testRig();
    rig.turnTarget = start;
    rig.look(dx, 0);
    expect(rig.turnTarget).toBe(target);
  });

  it('tilts at most 0.26 down and 0.3 up toward a point straight above or below, never in profile', () => {
    const { rig } = testRig();
    rig.look(2, 500);
    expect(rig.pitchTarget).toBe(0.26);
    expect(rig.sideWant).toBe(false);
    rig.look(2, -500);
    expect(rig.pitchTarget).toBe(-0.3);
    rig.look(60, 10);
    expect(rig.sideWant).toBe(true);
  });

  it('turns the head on wall-clock time at most 4 a second', () => {
    const { rig, frame } = testRig();
    frame();
    rig.pose('stand', 0);
    rig.look(-100, 0);
    frame(0.1);
    rig.pose('stand', 0);
    expect(rig.turn).toBeCloseTo(0.4);
    expect(rig.lookingBack).toBe(false);
  });
});

describe('Rig reach', () => {
  it.each([
    ['standing', 22, 0],
    ['walking', 7, 2],
  ])('toward the feet a %s body drops %d', (_name, dip, dx) => {
    const { rig, frame } = testRig();
    frame();
    rig.pose('stand', 0);
    frame();
    rig.x += dx;
    rig.pose('stand', 0);
    const before = rig.body.y;
    rig.reach(rig.x + 20, rig.y);
    expect(rig.body.y - before).toBeCloseTo(dip);
  });

  it('does not crouch for a target above the chest', () => {
    const { rig, frame } = testRig();
    frame();
    rig.pose('stand', 0);
    const before = rig.body.y;
    rig.reach(rig.x + 40, rig.y - 150);
    expect(rig.body.y).toBe(before);
  });

  it('answers the hand point in the parent, mirrored by the scale', () => {
    const { rig, frame } = testRig();
    rig.position.set(100, 500);
    rig.scale.set(-0.72, 0.72);
    frame();
    rig.pose('stand', 0);
    const hand = rig.reach(100 - 40, 500 - 100);
    expect(hand.x).toBeLessThan(100);
    expect(Math.hypot(hand.x - 60, hand.y - 400)).toBeLessThan(12);
  });
});

describe('Rig riding and items', () => {
  it('straightens a leg toward a foot out of reach and folds it on a zero vector', () => {
    const { rig } = testRig();
    rig.rideIK({ x: 0, y: 200 }, { x: 40, y: -60 }, 0.1);
    expect(rig.legFront.knee).toBeCloseTo(Math.PI - Math.acos((2312 - 67.5 ** 2) / 2312));
    expect(rig.legFront.knee).toBeLessThan(0.25);
    rig.rideIK({ x: 0, y: 0 }, { x: 40, y: -60 }, 0.1);
    expect(rig.legFront.knee).toBeGreaterThan(3.05);
  });

  it('leaves no freed texture in an emptied hand', () => {
    const { rig } = testRig();
    const item = new Texture();
    rig.hold(item, 0.8);
    expect(rig.held.alpha).toBe(1);
    item.destroy();
    rig.hold(null);
    expect(rig.held.alpha).toBe(0);
    expect(rig.held.texture).toBe(Texture.EMPTY);
  });
});
