package android.content;

/** Stand-in: the one service the app asks for. */
public abstract class Context {
  public static final String AUDIO_SERVICE = "audio";

  public abstract Object getSystemService(String name);
}
