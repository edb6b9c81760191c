export { fitOverlay, overlayZoom, ZOOM_MAX, ZOOM_MIN } from './fitOverlay';
export { isFullScreenOverlay, overlayShown, startOverlayFit } from './overlayFit';
export { noticeQueue, setNoticeBlocker } from './noticeQueue';
