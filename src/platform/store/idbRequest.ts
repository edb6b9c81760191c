// Promises over IndexedDB requests and transactions, with this store's
// failure texts.

export function requestResult<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error('lỗi IndexedDB'));
  });
}

/** Resolves when the transaction has committed. */
export function transactionDone(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = () => reject(tx.error ?? new Error('lỗi IndexedDB'));
    tx.onabort = () => reject(tx.error ?? new Error('IndexedDB huỷ giao dịch'));
  });
}
