import { actSheetsTest } from './actSheetsTest';

/** The ticket stand, the three snack stalls and two of the food stalls. */
export default actSheetsTest(['veso', 'cavien', 'bapxao', 'banhtrangtron', 'banhmi', 'caphe']);
