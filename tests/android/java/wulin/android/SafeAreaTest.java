package wulin.android;

import static org.junit.Assert.assertEquals;

import android.graphics.Insets;
import android.view.DisplayCutout;
import android.view.RoundedCorner;
import android.view.WindowInsets;
import org.junit.Test;

/** What of the window's top and bottom the page is told to keep clear, from the insets in device pixels. */
public class SafeAreaTest {
  /** The script for {top, bottom} in CSS pixels. */
  private static String told(int top, int bottom) {
    return "typeof wulinSafeArea === 'function' && wulinSafeArea({top: " + top + ", bottom: " + bottom + "})";
  }

  @Test
  public void deviceToCssPixelsTheLargestOfEachEdgeRoundedUp() {
    // {density, the sources' {top, bottom} in device pixels, the script (null: nothing told)}
    Object[][] cases = {
        {2.625f, new int[][] {{126, 0}}, told(48, 0)},                          // a notch at 420 dpi
        {2.625f, new int[][] {{126, 0}, {0, 63}, {36, 36}}, told(48, 24)},      // each edge its largest
        {2.625f, new int[][] {{0, 63}, {126, 0}}, told(48, 24)},                // in any order
        {3f, new int[][] {{85, 1}}, told(29, 1)},                               // a part pixel is a whole one
        {2.1f, new int[][] {{63, 0}}, told(30, 0)},                             // 63 / 2.1f is 30.000002: 30
        {1f, new int[][] {{-4, 10}}, told(0, 10)},                              // less than nothing is nothing
        {2.625f, new int[][] {{0, 0}}, told(0, 0)},                             // known to take nothing
        {2.625f, new int[][] {}, SafeArea.UNKNOWN},                             // no source: the browser's own
        {0f, new int[][] {{126, 0}}, null},                                     // no density, nothing true to say
        {-1f, new int[][] {{126, 0}}, null},
        {Float.NaN, new int[][] {{126, 0}}, null},
        {Float.POSITIVE_INFINITY, new int[][] {{126, 0}}, null},
    };
    for (Object[] c : cases) {
      SafeArea area = new SafeArea();
      StringBuilder what = new StringBuilder("at " + c[0] + ":");
      for (int[] source : (int[][]) c[1]) {
        area.take(source[0], source[1]);
        what.append(" ").append(source[0]).append("/").append(source[1]);
      }
      assertEquals(what.toString(), c[2], area.script((float) c[0]));
    }
  }

  /**
   * A phone's window insets in device pixels: the cutout's top (null: no cutout), the mandatory
   * gestures' bottom, the top of a system bar shown, the corners' radius (0: square corners).
   */
  private static WindowInsets phone(Integer notch, int gestures, int barTop, int radius) {
    WindowInsets insets = new WindowInsets();
    if (notch != null) insets.cutout = new DisplayCutout(notch, 0);
    insets.gestures = Insets.of(0, 0, 0, gestures);
    insets.bars = Insets.of(0, barTop, 0, 0);
    if (radius > 0) for (int i = 0; i < 4; ++i) insets.corners[i] = new RoundedCorner(radius);
    return insets;
  }

  @Test
  public void eachSourceIsReadOnlyFromTheAndroidThatHasIt() {
    WindowInsets notched = phone(126, 63, 0, 120);  // a notch, gesture navigation, round corners
    WindowInsets plain = phone(null, 63, 0, 120);   // no cutout: the corners count, 120 (1 - sin 45°) = 35.1
    WindowInsets beside = phone(null, 0, 63, 0);    // split with another app: the status bar shown
    WindowInsets buttons = phone(null, 0, 0, 0);    // the navigation buttons hidden, square corners
    // {the running API level, the phone, its insets, the script at 2.625}
    Object[][] cases = {
        {35, "notched", notched, told(48, 24)},
        {31, "notched", notched, told(48, 24)},
        {31, "plain", plain, told(14, 24)},
        {30, "plain", plain, told(0, 24)},           // no corners before 31
        {30, "beside", beside, told(24, 0)},
        {29, "beside", beside, told(0, 0)},          // no bars by type before 30
        {29, "notched", notched, told(48, 24)},
        {28, "notched", notched, told(48, 0)},       // no mandatory gestures before 29
        {28, "buttons", buttons, told(0, 0)},        // no cutout on this screen: known to take nothing
        {27, "notched", notched, SafeArea.UNKNOWN},  // no cutout before 28: the page keeps its browser's own
        {24, "notched", notched, SafeArea.UNKNOWN},
    };
    for (Object[] c : cases) {
      assertEquals("API " + c[0] + ", " + c[1], c[3], SafeArea.of((WindowInsets) c[2], (int) c[0]).script(2.625f));
    }
  }
}
