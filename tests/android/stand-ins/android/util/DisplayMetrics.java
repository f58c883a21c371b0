package android.util;

/** Stand-in: device pixels to a CSS (density-independent) pixel. */
public class DisplayMetrics {
  public float density = 1;
}
