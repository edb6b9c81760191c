// The street events cluster: the records of the scenes and reactions, the
// plan and step of the big scenes with the shared event slot, reactions and
// bystanders, crowds and work zones, the weather and the flood, the kids
// and street football, and the scenes that come with the police.

import './weather';
import './scenes';
import './raids';
import './gang';
import './gangDemand';
import './police';
import './noodle';
import './power';
import './streetEvents';
import './crowds';
import './smallScenes';
import './lostCustomers';

import './plan/scenePlan';
import './plan/sceneStep';
import './plan/cast';
import './react/reactStep';
import './react/bystanders';
import './react/everyday';
import './react/weatherReacts';
import './react/pets';
import './crowd/hotspots';
import './crowd/crowdStep';
import './crowd/gather';
import './crowd/workZones';
import './tide/weatherStep';
import './tide/tide';
import './tide/tideStep';
import './tide/tideParty';
import './kids/kids';
import './kids/kidReact';
import './football/ball';
import './football/startFootball';
import './football/footballStep';
import './policeKit/officers';
import './policeKit/truck';
import './extortion/gangVisit';
import './extortion/gangFight';
import './raid/raidStart';
import './raid/raidStep';
import './raid/raidAnswer';
import './crash/settlement';
import './policeKit/companions';
import './policeKit/bikes';
import './policeKit/escort';
import './policeKit/custody';
import './crash/crashStep';
import './check/roadsideCheck';
import './brawl/onlookers';
import './brawl/brawl';
import './small/castHolders';
import './small/acScene';
import './small/fender';
import './small/dogPair';
import './small/drinkParty';
import './small/lode';
import './power/powerJob';
import './noodle/family';
import './noodle/place';
import './noodle/cart';
