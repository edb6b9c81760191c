// Speaking a line of the dialogue table: `sayLine` fills every blank,
// `talk` picks a text that fits whether anyone is addressed, `talkAs` names
// the listener itself. Chance is the world's: every pick draws from it.

import { dialogueLines } from '../../content';
import { simMethods } from '../extendSim';
import { pick } from '../core/pick';
import type { Sim } from '../Sim';
import type { LineVars } from '../records';
import { isHero, isPerson, type Speaker } from '../residents/speakers';
import { fillLine } from './fillLine';
import { addressOf, HERO_SAY_KEY, speak } from './speak';

declare module '../Sim' {
  interface Sim {
    /** Says a random text of a dialogue line. */
    talk(who: Speaker, key: string, chance?: number, secs?: number, target?: Speaker | null): void;
    /** Says a random text of a dialogue line to someone addressed by the given name. */
    talkAs(who: Speaker, key: string, name: string, secs?: number): void;
    /** The hero says words of his own. */
    say(text: string, secs?: number): void;
  }
}

const NAME_BLANK = '{n}';

/** The demo world on the title screen keeps everyone but the hero quiet. */
function quietInDemo(sim: Sim, who: Speaker): boolean {
  return sim.demo && !isHero(who);
}

simMethods({
  sayLine(who: Speaker, key: string, target: Speaker | null, vars: LineVars, secs = 2.4): boolean {
    if (quietInDemo(this, who) || !dialogueLines.has(key)) return false;
    const text = pick(this, dialogueLines.get(key).texts);
    speak(who, fillLine(text, addressOf(target), vars), key, secs);
    return true;
  },

  talk(who: Speaker, key: string, chance = 1, secs = 2.2, target: Speaker | null = null): void {
    if (quietInDemo(this, who)) return;
    if (this.rand() > chance || !dialogueLines.has(key)) return;
    // While the investor holds the stage only his own lines are heard near it.
    if (!isHero(who) && this.angelStageNow && !key.startsWith('angel.')) {
      if (this.hushed(who.x, isPerson(who) ? who.id : undefined)) return;
    }
    if (this.sceneMute(who, key)) return;
    const texts = dialogueLines.get(key).texts.filter((t) => target || !t.includes(NAME_BLANK));
    if (texts.length === 0) return;
    speak(who, pick(this, texts).replace(NAME_BLANK, addressOf(target)), key, secs);
  },

  talkAs(who: Speaker, key: string, name: string, secs = 2.2): void {
    if (!dialogueLines.has(key) || this.sceneMute(who, key)) return;
    speak(who, pick(this, dialogueLines.get(key).texts).replace(NAME_BLANK, name), key, secs);
  },

  say(text: string, secs = 1.6): void {
    speak(this.hero, text, HERO_SAY_KEY, secs);
  },
});
