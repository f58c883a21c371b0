package android.os;

/** Stand-in: the running Android's API level, which a test may set. */
public class Build {
  public static class VERSION {
    public static int SDK_INT = 35;
  }
}
