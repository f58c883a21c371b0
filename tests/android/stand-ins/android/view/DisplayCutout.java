package android.view;

/** Stand-in: as Android's (API 28), for the two lengths the app reads. */
public final class DisplayCutout {
  private final int top, bottom;

  public DisplayCutout(int top, int bottom) {
    this.top = top;
    this.bottom = bottom;
  }

  public int getSafeInsetTop() { return top; }

  public int getSafeInsetBottom() { return bottom; }
}
