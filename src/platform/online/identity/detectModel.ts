import { modelOf } from '../../device';
import { writeText } from '../../pageStorage';
import { modelKey } from '../storageKeys';

/** Stores the device model for the server's hello; nothing when none is known. */
export async function detectModel(): Promise<void> {
  try {
    const model = await modelOf();
    if (model) writeText(modelKey, model);
  } catch {
    // Hints the browser refuses leave the model unknown.
  }
}
