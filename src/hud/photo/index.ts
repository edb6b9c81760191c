// Pictures: saving and sharing them by host, the share card with its logo
// and QR code, the photo dialog, the stage snapshot and the camera hook.

export { savePicture, sharePicture } from './savePicture';
export { blobBase64 } from './base64';
export { drawQr, qrBox, qrModules, shareCard } from './shareCard';
export { pictureName, playPage, qrLink, referralText, shareLink, shareText } from './shareLinks';
export { photoDialog } from './photoDialog';
export { cropBox, dragK } from './cropGeometry';
export { snapshotStage } from './snapshotStage';
export { setPhotoHook, takePhoto } from './photoHook';
