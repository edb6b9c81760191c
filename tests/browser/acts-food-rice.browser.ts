import { actSheetsTest } from './actSheetsTest';

/** The sugarcane, dessert, sticky-rice and rice stalls. */
export default actSheetsTest(['nuocmia', 'che', 'xoi', 'comtron', 'comtam', 'phobo']);
