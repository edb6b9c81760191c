export { referralCode, REF_KEY, REF_SEEN_KEY } from './referralCode';
export { browserKind, type BrowserKind } from './browserKind';
export { INSTALL_STEPS, type InstallStep } from './installSteps';
export { showInstallGate, GATE_ID, GATE_FRAME_MS } from './showInstallGate';
export { showReferralToast, REFERRAL_TOAST_ID, REFERRAL_TOAST_MS } from './showReferralToast';
export { gateTexts } from './gateTexts';
