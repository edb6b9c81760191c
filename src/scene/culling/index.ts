export { HorizontalCuller } from './HorizontalCuller';
