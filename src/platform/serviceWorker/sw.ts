// The entry of "/sw.js": the build fills in its id and the files to keep.

import { installWorker } from './serviceWorker';
import type { WorkerScope } from './workerTypes';

declare const __QNVL_SW_BUILD_ID__: string;
declare const __QNVL_SW_PRECACHE__: string[];

installWorker(self as unknown as WorkerScope, { buildId: __QNVL_SW_BUILD_ID__, precache: __QNVL_SW_PRECACHE__ });
