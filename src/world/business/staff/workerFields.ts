// A worker's optional fields, registered unset by the concerns that write
// them, so that every worker is hired with all of them and all share one
// layout (workers are read on every step).

import { LaterFields, type OptionalField } from '../../core/layout';
import type { Worker } from '../../records';

export const laterWorkerFields = new LaterFields<OptionalField<Worker>>('worker');
