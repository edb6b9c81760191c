// The quest chain, judged every step: a quest whose progress reached its
// target is finished, paid and announced, and one of them opens the street.

import { activeQuest as firstOpenQuest, completeQuests, questCatalog } from '../../content';
import type { Quest } from '../../content';
import { simMethods } from '../extendSim';
import { lotTexts } from './texts';

declare module '../Sim' {
  interface Sim {
    /** The first unfinished quest in chain order, with its progress capped at the target. */
    activeQuest(): { def: Quest; progress: number } | null;
    updateQuests(): void;
    /** A quest that opens the street is done. */
    readonly streetOpen: boolean;
    /** Records a chapter's story frame as shown, so that it shows once per game. */
    markChapterSeen(chapter: string): void;
  }
}

simMethods({
  markChapterSeen(chapter: string): void {
    if (!this.storiesSeen.includes(chapter)) this.storiesSeen.push(chapter);
  },

  activeQuest(): { def: Quest; progress: number } | null {
    const active = firstOpenQuest(this.questsDone, this);
    return active ? { def: active.quest, progress: active.progress } : null;
  },

  updateQuests(): void {
    completeQuests(this.questsDone, this, (quest) => {
      const reward = quest.reward ?? 0;
      if (reward > 0) {
        this.receive('quest', lotTexts.questReward(quest.title), reward);
        this.today.rewards += reward;
      }
      this.emit('quest', 'done', quest.id, { kind: quest.id, reward, title: quest.title });
      if (quest.opensStreet) this.emit('game', 'streetOpened', 0, { x: this.config.gateX });
    });
  },

  get streetOpen(): boolean {
    return questCatalog.list().some((q) => q.opensStreet && this.questsDone.has(q.id));
  },
});
