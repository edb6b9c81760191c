import { bakedText } from '../../art';
import { fillName, storyFrames } from '../../content';
import type { Hud } from '../frame';
import { uiColours, uiText } from '../../ui';
import { openFrame, pillButton } from '../panels';
import { businessTexts as T } from './texts';

const TEXT_MOST_H = 250;

/**
 * Shows the story frame of the current quest's chapter once per game, while
 * the day is open and nothing else is on screen.
 */
export function maybeStory(hud: Hud): void {
  const sim = hud.sim;
  if (sim.intro || hud.panel || sim.phase !== 'open') return;
  const chapter = sim.activeQuest()?.def.chapter;
  if (!chapter || sim.storiesSeen.includes(chapter) || !storyFrames.has(chapter)) return;
  sim.markChapterSeen(chapter);
  const frame = storyFrames.get(chapter);
  const content = openFrame(hud, 'story', frame.title, '', 470);
  const text = bakedText(fillName(frame.text, sim.playerName), {
    ...uiText(30, '600', uiColours.ink),
    wordWrap: true,
    wordWrapWidth: 770,
    lineHeight: 44,
  });
  text.position.set(52, 110);
  if (text.height > TEXT_MOST_H) text.scale.set(TEXT_MOST_H / text.height);
  const go = pillButton(T.intoWork, uiColours.green, () => hud.closePanel());
  go.position.set(836 - go.width, 380);
  content.addChild(text, go);
}
