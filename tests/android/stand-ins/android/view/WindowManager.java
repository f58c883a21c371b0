package android.view;

/** Stand-in: the one window flag the app sets, with Android's value. */
public interface WindowManager {
  class LayoutParams {
    public static final int FLAG_KEEP_SCREEN_ON = 0x80;
  }
}
