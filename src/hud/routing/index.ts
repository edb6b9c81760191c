export { closePageOnBack, pageShown, routeBooks, routeJournal, setPageHost, type PageHost } from './pageRouter';
export { booksTab, hashRoute, type PageName } from './routes';
