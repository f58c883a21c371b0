package wulin.android;

import android.graphics.Insets;
import android.view.DisplayCutout;
import android.view.WindowInsets;
import android.webkit.WebView;

/**
 * Prints the script the Activity gives the page for a notched phone with gesture navigation, so
 * that the served tests can hand the real page exactly that.
 *   PrintSafeArea DENSITY NOTCH_TOP GESTURES_BOTTOM    (device pixels)
 */
public final class PrintSafeArea {
  public static void main(String[] args) {
    GameActivity activity = new GameActivity();
    activity.resources.metrics.density = Float.parseFloat(args[0]);
    activity.onCreate(null);
    WindowInsets insets = new WindowInsets();
    insets.cutout = new DisplayCutout(Integer.parseInt(args[1]), 0);
    insets.gestures = Insets.of(0, 0, 0, Integer.parseInt(args[2]));
    WebView page = (WebView) activity.content;
    page.dispatchApplyWindowInsets(insets);
    System.out.println(page.scripts.get(page.scripts.size() - 1).text);
  }
}
