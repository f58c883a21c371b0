package android.view;

/** Stand-in: as Android's (API 31), for the radius the app reads. */
public final class RoundedCorner {
  private final int radius;

  public RoundedCorner(int radius) {
    this.radius = radius;
  }

  public int getRadius() { return radius; }
}
