package android.view;

import android.graphics.Insets;

/**
 * Stand-in: the window's insets as the Android versions that have them report them (the
 * cutout from API 28, the gestures from 29, the bars by type from 30, the corners from 31), all
 * present here whatever the level the test gives the app; the test sets the fields.
 */
public final class WindowInsets {
  public static final class Type {
    public static int systemBars() { return 7; }  // status, navigation and caption bars, as Android's
  }

  public DisplayCutout cutout;
  public Insets gestures = Insets.NONE, bars = Insets.NONE;
  /** Top left, top right, bottom right, bottom left, as RoundedCorner's positions; null: none. */
  public final RoundedCorner[] corners = new RoundedCorner[4];

  public DisplayCutout getDisplayCutout() { return cutout; }

  public Insets getMandatorySystemGestureInsets() { return gestures; }

  public Insets getInsets(int types) {
    if (types != Type.systemBars()) throw new IllegalArgumentException("the stand-in knows the system bars only");
    return bars;
  }

  public RoundedCorner getRoundedCorner(int position) { return corners[position]; }
}
