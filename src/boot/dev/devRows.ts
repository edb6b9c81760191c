// The developer panel's rows of buttons, as data: what each button does and
// when it shows as on.

import { devClock } from '../loop';
import { cameraSpots, clockAt, situations, type Situation } from './devSituations';
import { devTexts } from './devTexts';
import type { DevScene, DevTargets, DevWorld } from './devWorld';

export interface DevButton {
  label: string;
  /** Does the button's work; a throw is logged and the panel carries on. */
  run(targets: DevTargets): void;
  on?(targets: DevTargets): boolean;
  /** A street situation: only in a running game, and the camera follows its place. */
  situation?: Situation;
}

export interface DevRow {
  label: string;
  buttons: DevButton[];
}

const TIME_SCALES: ReadonlyArray<[string, number]> = [
  ['⏸', 0],
  ['x1', 1],
  ['x3', 3],
  ['x8', 8],
];

const JUMP_HOURS: ReadonlyArray<[string, number]> = [
  ['5h30', 5.5],
  ['7h', 7],
  ['10h', 10],
  ['12h', 12],
  ['16h12', 16.2],
  ['17h', 17],
  ['19h', 19],
  ['20h48', 20.8],
];

const WHOLE_MAP_ZOOM = 0.25;

function world(targets: DevTargets): DevWorld {
  if (!targets.sim) throw new Error('chưa có thế giới');
  return targets.sim;
}

function scene(targets: DevTargets): DevScene {
  if (!targets.scene) throw new Error('chưa có cảnh phố');
  return targets.scene;
}

/** Flips one of the scene's developer overlays. */
function overlaySwitch(label: string, flag: 'debugLabels' | 'debugIntent'): DevButton {
  return {
    label,
    run: (t) => {
      const s = scene(t);
      s[flag] = !s[flag];
    },
    on: (t) => t.scene?.[flag] === true,
  };
}

export const devRows: readonly DevRow[] = [
  {
    label: devTexts.rows.time,
    buttons: TIME_SCALES.map(([label, scale]) => ({
      label,
      run: () => {
        devClock.timeScale = scale;
      },
      on: () => devClock.timeScale === scale,
    })),
  },
  {
    label: devTexts.rows.jump,
    buttons: JUMP_HOURS.map(([label, hour]) => ({
      label,
      run: (t) => {
        const sim = world(t);
        sim.clock = clockAt(sim, hour);
      },
    })),
  },
  {
    label: devTexts.rows.situations,
    buttons: situations.map((situation) => ({
      label: situation.label,
      situation,
      run: (t) => situation.run(world(t), t.scene),
      on: (t) => (t.sim && situation.on ? situation.on(t.sim) : false),
    })),
  },
  {
    label: devTexts.rows.camera,
    buttons: cameraSpots.map((spot) => ({
      label: spot.label,
      run: (t) => scene(t).focusOn(spot.x(world(t))),
    })),
  },
  {
    label: devTexts.rows.display,
    buttons: [
      {
        label: 'Toàn bản đồ',
        run: (t) => {
          const s = scene(t);
          s.setDebugZoom(s.debugZoom === 1 ? WHOLE_MAP_ZOOM : 1);
        },
        on: (t) => t.scene?.debugZoom === WHOLE_MAP_ZOOM,
      },
      overlaySwitch('Nhãn người', 'debugLabels'),
      overlaySwitch('Ý định', 'debugIntent'),
      {
        label: 'Ẩn HUD',
        run: (t) => {
          const hud = scene(t).hud;
          hud.visible = !hud.visible;
        },
        on: (t) => t.scene?.hud.visible === false,
      },
    ],
  },
];
