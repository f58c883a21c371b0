package android.content.res;

import android.util.DisplayMetrics;

/** Stand-in: the screen's metrics, which the test sets. */
public class Resources {
  public final DisplayMetrics metrics = new DisplayMetrics();

  public DisplayMetrics getDisplayMetrics() {
    return metrics;
  }
}
