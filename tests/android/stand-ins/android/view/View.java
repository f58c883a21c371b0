package android.view;

/** Stand-in: the system-bar flags with Android's values, what was set, and the insets' way down. */
public class View {
  public interface OnApplyWindowInsetsListener {
    WindowInsets onApplyWindowInsets(View view, WindowInsets insets);
  }

  public static final int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 0x2;
  public static final int SYSTEM_UI_FLAG_FULLSCREEN = 0x4;
  public static final int SYSTEM_UI_FLAG_LAYOUT_STABLE = 0x100;
  public static final int SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 0x200;
  public static final int SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 0x400;
  public static final int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 0x1000;

  public int systemUiVisibility;
  public int backgroundColor;
  public OnApplyWindowInsetsListener insetsListener;
  /** The insets the view's own handling was given last. */
  public WindowInsets ownInsets;

  public void setSystemUiVisibility(int flags) {
    systemUiVisibility = flags;
  }

  public void setBackgroundColor(int color) {
    backgroundColor = color;
  }

  public void setOnApplyWindowInsetsListener(OnApplyWindowInsetsListener listener) {
    insetsListener = listener;
  }

  /** As Android's: the listener, when there is one, stands in for the view's own handling. */
  public WindowInsets dispatchApplyWindowInsets(WindowInsets insets) {
    return insetsListener != null ? insetsListener.onApplyWindowInsets(this, insets) : onApplyWindowInsets(insets);
  }

  public WindowInsets onApplyWindowInsets(WindowInsets insets) {
    ownInsets = insets;
    return insets;
  }
}
