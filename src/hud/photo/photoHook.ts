let hook: () => void = () => {};

/** Boot installs what the HUD's camera button does. */
export function setPhotoHook(take: () => void): void {
  hook = take;
}

/** The camera button: runs boot's photo action. */
export function takePhoto(): void {
  hook();
}
