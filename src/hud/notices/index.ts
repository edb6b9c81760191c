// Small centred dialogs over the game: the reset and gift notices, the
// prologue's bankruptcy and question, a course's lesson and certificate,
// the share prompt, and the community post links.

export { NOTICE_LAYER, noticeButton, noticeLine, noticeShell } from './noticeShell';
export {
  askChips,
  plainSay,
  showBankruptNotice,
  showCertCard,
  showGiftNotice,
  showLessonCard,
  showPrologueAsk,
  showResetNotice,
  showSharePrompt,
  type LessonCardOptions,
  type PrologueAsk,
} from './notices';
export { communityLink, setCommunityLinks, type CommunityKind } from '../../platform/online';
