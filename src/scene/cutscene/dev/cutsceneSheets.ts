// A development page of the cut-scene player: every backdrop by day and night
// on one contact sheet, and a decision scene played, skipped and shown with
// its choices, for the browser runner to check and save.

import { Application, Container, Rectangle, Sprite, Text } from 'pixi.js';
import { ArtBaker, bodyFont, browserArtHost } from '../../../art';
import { type Cutscene, Sim } from '../../../world';
import { CutscenePlayer } from '../CutscenePlayer';
import { backdropPlaces, cutsceneBackdrop } from '../cutsceneBackdrop';

interface CutsceneCheck {
  backdrops: string;
  decision: string;
  skipShown: boolean;
  choices: Array<{ text: string; disabled: boolean }>;
  lateSaid: string[];
}

declare global {
  interface Window {
    drawCutscenes(): Promise<CutsceneCheck>;
  }
}

const W = 1000;
const H = 640;
const TILE = 0.3;

function png(app: Application, target: Container, width: number, height: number): string {
  return (app.renderer.extract.canvas({ target, frame: new Rectangle(0, 0, width, height), resolution: 1 }) as HTMLCanvasElement).toDataURL('image/png');
}

function sheetOfBackdrops(app: Application): string {
  const sheet = new Container();
  const cols = 4;
  const places = [...backdropPlaces, 'nowhere'].filter((p, i, all) => all.indexOf(p) === i && p !== 'nowhere');
  const tiles = places.flatMap((place) => [false, true].map((night) => ({ place, night })));
  tiles.forEach(({ place, night }, i) => {
    const { drawing } = cutsceneBackdrop(place, night);
    const texture = app.renderer.generateTexture({ target: drawing });
    const sprite = new Sprite(texture);
    sprite.scale.set(TILE);
    const x = (i % cols) * 250 + 5;
    const y = Math.floor(i / cols) * 160 + 5;
    sprite.position.set(x, y + 22);
    const label = new Text({ text: `${place} · ${night ? 'đêm' : 'ngày'}`, style: { fontFamily: bodyFont, fontSize: 16, fontWeight: '700', fill: 0x5a4632 } });
    label.position.set(x, y);
    sheet.addChild(sprite, label);
  });
  return png(app, sheet, cols * 250 + 10, Math.ceil(tiles.length / cols) * 160 + 10);
}

window.drawCutscenes = async (): Promise<CutsceneCheck> => {
  const app = new Application();
  await app.init({ width: W, height: H, background: 0xf6efdd, antialias: true, preference: 'webgl' });
  document.body.append(app.canvas);
  app.ticker.stop();
  const art = new ArtBaker(browserArtHost);
  const backdrops = sheetOfBackdrops(app);

  const sim = new Sim();
  sim.coins = 1200;
  const def = sim.allSecrets.find((s) => s.id === 'hutieu')!;
  sim.secrets.hutieu = { found: def.clues.map((c) => c.id), revealed: 1 };
  sim.decisionCutscene('hutieu', 'back', false);
  const player = new CutscenePlayer(app, art, () => sim);
  for (let i = 0; i < 70; i++) player.tick(0.1);
  app.renderer.render(app.stage);
  const decision = (app.renderer.extract.canvas({ target: app.stage, frame: new Rectangle(0, 0, W, H), resolution: 1 }) as HTMLCanvasElement).toDataURL('image/png');
  const skip = document.getElementById('cut-skip') as HTMLButtonElement;
  const skipShown = skip.style.display === 'block';
  skip.click();
  player.tick(0.016);
  const choices = [...document.querySelectorAll('#cut-choice button')].map((b) => ({ text: b.textContent ?? '', disabled: (b as HTMLButtonElement).disabled }));

  // A scene skipped long after its first line keeps that line's bubble shut.
  const late: Cutscene = {
    key: 'late:1',
    sid: 'late',
    place: 'cafe',
    night: false,
    actors: [{ rid: null, name: '', look: { shirt: 0x9fc6dd, pants: 0x3c3a38, head: 'hair', accent: 0xd9544d, top: 'tee' } }],
    lines: [
      { who: 0, text: 'Sớm quá', at: 1, pose: 'talk' },
      { who: 0, text: 'Vừa kịp', at: 15, pose: 'talk' },
    ],
    dur: 20,
    t: 0,
  };
  document.getElementById('cut-choice')?.remove();
  sim.cutscene = late;
  player.tick(0.05);
  player.skipNow();
  player.tick(0.016);
  const lateSaid = (player as unknown as { puppets: Array<{ say: string }> }).puppets.map((p) => p.say);
  return { backdrops, decision, skipShown, choices, lateSaid };
};
