export { reportError } from './reportError';
export { ErrorReporter, OVERLAY_ID, OVERLAY_CHARS, stackText, type ErrorSinks } from './ErrorReporter';
export { installErrorHooks } from './installErrorHooks';
export { ErrorPlace, errorTexts } from './errorTexts';
