/** Asks every service-worker registration of the page to look for an update (failures ignored), then reloads. */
export async function updateAndReload(): Promise<void> {
  try {
    const registrations = (await globalThis.navigator?.serviceWorker?.getRegistrations()) ?? [];
    await Promise.all(registrations.map((registration) => registration.update().catch(() => {})));
  } catch {
    // The reload goes ahead.
  }
  location.reload();
}
