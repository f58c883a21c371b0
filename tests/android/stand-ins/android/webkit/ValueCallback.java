package android.webkit;

/** Stand-in: as Android's. */
public interface ValueCallback<T> {
  void onReceiveValue(T value);
}
