export { fitOverlay, overlayZoom, ZOOM_MAX, ZOOM_MIN } from './fitOverlay';
export { isFullScreenOverlay, overlayShown, startOverlayFit } from './overlayFit';
export { dialogOpen, noticeQueue, setNoticeBlocker } from './noticeQueue';
