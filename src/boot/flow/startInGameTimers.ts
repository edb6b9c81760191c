// The in-game timers over the boot's state, with the course button on the page.

import { cachedRemoteConfig, devState, registerPlayer } from '../../platform/online';
import { track } from '../../platform/analytics';
import { shouldAskPush, showPushAsk } from '../../platform/push';
import { makerHost } from '../../platform/site';
import { localStorageSource } from '../../platform/pageStorage';
import { CourseButton } from '../../hud/courseRing';
import { pageShown, showGiftNotice } from '../../hud';
import { dialogOpen, noticeQueue } from '../../ui';
import type { BootParts, BootState } from '../sequence';
import { InGameTimers } from './InGameTimers';
import { prologueLeftOut } from './playedBefore';

const COURSE_LABEL = 'Khoá học';

export function installInGameTimers(state: BootState, parts: BootParts): InGameTimers {
  const game = () => (state.playing ? state.sim : null);
  const timers: InGameTimers = new InGameTimers({
    game,
    app: () => parts.app,
    art: () => parts.art,
    inPrologue: () => !!state.sim?.prologue,
    free: () => {
      const sim = game();
      return !!sim && sim.prologue === null && sim.intro === null && !state.hudModal && !pageShown() && state.pauseMenu === null;
    },
    setInvestOpen: (on) => {
      if (state.scene) state.scene.hud.investOpen = on;
    },
    save: () => parts.saves.saveGame(true),
    toast: (text) => state.scene?.hud.toast(text),
    playing: () => state.playing,
    gateMode: () => state.gateMode,
    noPrologue: prologueLeftOut,
    giftNoticeOpen: () => document.getElementById('gift-notice') !== null,
    dialogOpen,
    inputCount: () => state.inputCount,
    storage: localStorageSource,
    remoteGifts: () => cachedRemoteConfig().gifts,
    deviceGifts: () => devState().gifts,
    hostName: makerHost,
    registerPlayer: (name) => void registerPlayer(name),
    shouldAskPush,
    askPush: () => noticeQueue(showPushAsk),
    showGift: (gift, onClose) => showGiftNotice(gift.amount, gift.note, onClose),
    track,
    showCourseButton: (shown, complete) => button.show(shown, complete),
  });
  const button = new CourseButton(() => timers.pressCourse(), COURSE_LABEL);
  timers.start();
  return timers;
}
