// The day and period close of the books and their reconciliation with the world.

import './inventory';
import './closeBooks';
import './reconcile';
import './periods';
