package wulin.android;

import android.view.WindowInsets;

/**
 * The strips along the top and the bottom of the window that the game keeps its HUD and
 * controls out of, as the page's wulinSafeArea({top, bottom}) takes them (src/web/page/page.js):
 * on each edge, the most that any of these takes: the display cutout (a notch, a camera hole),
 * the rounded corners, the system's own gestures (which stay while the bars are hidden) and a
 * system bar the system keeps shown (another app's window beside ours).
 *
 * <p>The window's insets give each in device pixels, and only from the Android version that has
 * it. The app is compiled against API 23, so {@link #of} calls the newer methods by name, each
 * only when the running version is one that has it. The page wants CSS pixels: device pixels
 * over the screen's density, rounded up so that nothing stays under a notch.
 */
final class SafeArea {
  /** The page's own safe area (its browser's), for a window that reports none of the sources. */
  static final String UNKNOWN = "typeof wulinSafeArea === 'function' && wulinSafeArea(null)";

  // Device pixels; -1 while no source has reported. A source always reports both edges.
  private int top = -1, bottom = -1;

  /** One source's strips, in device pixels; a negative length takes nothing. */
  SafeArea take(int top, int bottom) {
    this.top = Math.max(this.top, Math.max(0, top));
    this.bottom = Math.max(this.bottom, Math.max(0, bottom));
    return this;
  }

  /**
   * The script that tells the page, harmless on a page without the hook (not loaded yet); null
   * when the density is not a usable number, since nothing true can be said then.
   */
  String script(float density) {
    if (!(density > 0) || Float.isInfinite(density)) return null;
    if (top < 0) return UNKNOWN;
    return "typeof wulinSafeArea === 'function' && wulinSafeArea({top: " + css(top, density)
        + ", bottom: " + css(bottom, density) + "})";
  }

  // Rounded up, but not for a float's last bit (66 device pixels at 2.2 are 30 CSS pixels).
  private static int css(int px, float density) {
    return (int) Math.ceil(px / density - 1e-3);
  }

  /** What the window's insets say on the running Android, `sdk` being its API level. */
  static SafeArea of(WindowInsets insets, int sdk) {
    SafeArea area = new SafeArea();
    try {
      if (sdk >= 28) {  // no cutout (or none that meets our window) is a cutout taking nothing
        Object cutout = call(insets, "getDisplayCutout");
        if (cutout == null) area.take(0, 0);
        else area.take((Integer) call(cutout, "getSafeInsetTop"), (Integer) call(cutout, "getSafeInsetBottom"));
      }
      if (sdk >= 29) {  // where the system takes a swipe even while the bars are hidden
        area.take(insets(call(insets, "getMandatorySystemGestureInsets")));
      }
      if (sdk >= 30) {  // the system bars, only while they are shown
        Object systemBars = Class.forName("android.view.WindowInsets$Type").getMethod("systemBars").invoke(null);
        area.take(insets(call(insets, "getInsets", int.class, systemBars)));
      }
      if (sdk >= 31) {  // RoundedCorner's positions: 0 top left, 1 top right, 2 bottom right, 3 bottom left
        area.take(Math.max(corner(insets, 0), corner(insets, 1)), Math.max(corner(insets, 3), corner(insets, 2)));
      }
    } catch (ReflectiveOperationException e) {
      // An Android without what its level promises: the sources read so far stand.
    }
    return area;
  }

  /** {top, bottom} of an android.graphics.Insets (API 29). */
  private static int[] insets(Object insets) throws ReflectiveOperationException {
    Class<?> type = insets.getClass();
    return new int[] {type.getField("top").getInt(insets), type.getField("bottom").getInt(insets)};
  }

  private SafeArea take(int[] topAndBottom) {
    return take(topAndBottom[0], topAndBottom[1]);
  }

  /**
   * How far from the edge a box must begin, set in from the side as far as from the edge, to
   * clear a rounded corner of radius r: r (1 - sin 45°). Nothing where the window has no corner.
   */
  private static int corner(WindowInsets insets, int position) throws ReflectiveOperationException {
    Object corner = call(insets, "getRoundedCorner", int.class, position);
    if (corner == null) return 0;
    return (int) Math.ceil((Integer) call(corner, "getRadius") * (1 - Math.sqrt(0.5)));
  }

  private static Object call(Object on, String method) throws ReflectiveOperationException {
    return on.getClass().getMethod(method).invoke(on);
  }

  private static Object call(Object on, String method, Class<?> parameter, Object argument)
      throws ReflectiveOperationException {
    return on.getClass().getMethod(method, parameter).invoke(on, argument);
  }
}
