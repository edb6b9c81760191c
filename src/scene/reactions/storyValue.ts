import type { Sim } from '../../world';

/** Actions whose worth in money the clue toasts name. */
const MONEY_EFFECTS = ['invest', 'lend', 'hui', 'gift', 'crowdbuy'];

/**
 * The value text of a story's first money action (with `orFirst`, of its
 * first action when it has no money action); empty when there is none.
 */
export function storyValue(sim: Sim, story: string, orFirst: boolean): string {
  const actions = sim.allSecrets.find((secret) => secret.id === story)?.actions ?? [];
  const money = actions.find((action) => MONEY_EFFECTS.some((effect) => action.effect?.startsWith(effect)));
  const action = money ?? (orFirst ? actions[0] : undefined);
  return action ? sim.secretActionValue(story, action.id) : '';
}
