import { questCatalog } from '../catalogs';
import type { Quest, QuestWorld } from '../records';

const ordered = new WeakMap<readonly Quest[], readonly Quest[]>();

/** All quests by `order`; sorted once for each state of the catalog. */
export function questOrder(): readonly Quest[] {
  const quests = questCatalog.list();
  let byOrder = ordered.get(quests);
  if (!byOrder) {
    byOrder = Object.freeze([...quests].sort((a, b) => a.order - b.order));
    ordered.set(quests, byOrder);
  }
  return byOrder;
}

export interface ActiveQuest {
  quest: Quest;
  /** min(target, progress), as the quest box shows it. */
  progress: number;
}

const progressOf = (quest: Quest, world: QuestWorld) => Math.min(quest.target, quest.progress(world));

/** The first quest of the chain not yet finished, or null when all are. */
export function activeQuest(finished: ReadonlySet<string>, world: QuestWorld): ActiveQuest | null {
  const quest = questOrder().find((q) => !finished.has(q.id));
  return quest ? { quest, progress: progressOf(quest, world) } : null;
}

/** Whether a quest named by a `requires` field is met: finished, or its progress reached now. */
export function questMet(id: string, finished: ReadonlySet<string>, world: QuestWorld): boolean {
  if (finished.has(id)) return true;
  const quest = questCatalog.get(id);
  return progressOf(quest, world) >= quest.target;
}

/** Quests that may finish in one step, so a long-ready chain unrolls over a few steps. */
export const maxQuestsPerStep = 4;

/**
 * Finishes the active quest while its progress has reached its target, at most four in one
 * step: each joins the finished set and is handed to `onFinish` (which pays, books and
 * announces it) before the next one is judged.
 */
export function completeQuests(
  finished: Set<string>,
  world: QuestWorld,
  onFinish: (quest: Quest) => void,
): Quest[] {
  const done: Quest[] = [];
  while (done.length < maxQuestsPerStep) {
    const active = activeQuest(finished, world);
    if (!active || active.progress < active.quest.target) break;
    finished.add(active.quest.id);
    done.push(active.quest);
    onFinish(active.quest);
  }
  return done;
}
