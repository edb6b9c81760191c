// The player character: his choice of task, where and how he does it, and
// what takes him over first.

import './heroNeeds';
import './taskSpots';
import './chooseTask';
import './updateHero';
import './playerName';
