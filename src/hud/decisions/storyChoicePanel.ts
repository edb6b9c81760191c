import { bakedText, nineSliceBox } from '../../art';
import type { StoryOption } from '../../world';
import type { Hud } from '../frame';
import { formatK, uiColours, uiText } from '../../ui';
import { andClose, choiceRows, TALK_Y } from './choices';
import { residentFace, tagColours as C } from './faces';
import { decisionTexts as T } from './texts';
import { faceBadge, openFrame, type Tag } from '../panels';

const BUTTONS = [0x4e8b46, uiColours.brick, uiColours.blue, uiColours.ochre] as const;
const PROMPT_INK = 0x6b5a45;
const BUBBLE_FILL = 0xfbf6ec;
const STRONG = 20;

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

/** The story director's reading side: story titles, each story's cast and its texts filled. */
export interface StoryReader {
  defs: Record<string, { title: string }>;
  state: { cast: Record<string, Record<string, number>> };
  text(story: string, template: string): string;
}

/** An option's tags: its money, the trust it moves per role (largest first), and whether it ends the story. */
export function storyTags(reader: StoryReader, story: string, option: StoryOption): Tag[] {
  const tags: Tag[] = [];
  if (option.money) {
    const amount = formatK(Math.abs(option.money));
    tags.push(option.money > 0 ? { t: T.plus(amount), c: C.good } : { t: T.minus(amount), c: C.bad });
  }
  const sums = new Map<string, number>();
  for (const [role, , amount] of option.trust ?? []) sums.set(role, (sums.get(role) ?? 0) + amount);
  const roles = [...sums].sort((a, b) => Math.abs(b[1]) - Math.abs(a[1]));
  for (const [role, sum] of roles) {
    const name = reader.text(story, `{${role}}`);
    let t: string;
    if (sum >= STRONG) t = T.trustUp2(name);
    else if (sum > 0) t = T.trustUp(name);
    else if (sum <= -STRONG) t = T.trustDown2(name);
    else t = T.trustDown(name);
    tags.push({ t, c: sum > 0 ? C.good : C.bad });
  }
  if (option.ends) tags.push({ t: T.ends, c: C.neutral });
  return tags;
}

/** A choice inside an authored story: the actor's prompt and the options with what each moves. */
export function openStoryChoice(hud: Hud): void {
  const sim = hud.sim;
  const choice = sim.storyChoice;
  if (!choice) return;
  const reader: StoryReader = sim.director;
  const { story, beat, options } = choice;
  const prompt = bakedText(capitalised(reader.text(story, beat.prompt ?? '')), {
    ...uiText(20, '600', PROMPT_INK),
    wordWrap: true,
    wordWrapWidth: 640,
    lineHeight: 28,
  });
  const h = Math.max(64, prompt.height + 22);
  const title = reader.defs[story]?.title ?? T.storyDefault;
  const content = openFrame(hud, 'storyChoice', title, T.storySub, 150 + h + 12 + 104 * options.length + 10, false);
  const rid = reader.state.cast[story]?.[beat.actor];
  const face = faceBadge(hud.art, rid === undefined ? null : residentFace(sim.resident(rid)));
  face.position.set(80, TALK_Y + h / 2);
  prompt.position.set(124 + 18, TALK_Y + (h - prompt.height) / 2);
  content.addChild(nineSliceBox(124, TALK_Y, 692, h, 16, 3, uiColours.beige, BUBBLE_FILL), face, prompt);
  choiceRows(
    hud,
    content,
    TALK_Y + h + 12,
    options.map((option, i) => ({
      title: reader.text(story, option.label),
      tags: storyTags(reader, story, option),
      caption: T.choose,
      colour: BUTTONS[i % BUTTONS.length],
      enabled: !(option.money !== undefined && option.money < 0 && sim.coins < -option.money),
      act: andClose(hud, () => sim.resolveStoryChoice(option.id)),
    })),
  );
}
