package android.media;

/** Stand-in: audio focus with Android's values; the test chooses the answer to a request. */
public class AudioManager {
  public static final int STREAM_MUSIC = 3;
  public static final int AUDIOFOCUS_GAIN = 1;
  public static final int AUDIOFOCUS_LOSS = -1;
  public static final int AUDIOFOCUS_LOSS_TRANSIENT = -2;
  public static final int AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK = -3;
  public static final int AUDIOFOCUS_REQUEST_FAILED = 0;
  public static final int AUDIOFOCUS_REQUEST_GRANTED = 1;

  public interface OnAudioFocusChangeListener {
    void onAudioFocusChange(int focusChange);
  }

  public int answer = AUDIOFOCUS_REQUEST_GRANTED;
  /** The listener holding the focus, or null. */
  public OnAudioFocusChangeListener holder;

  public int requestAudioFocus(OnAudioFocusChangeListener listener, int stream, int duration) {
    if (stream == STREAM_MUSIC && duration == AUDIOFOCUS_GAIN && answer == AUDIOFOCUS_REQUEST_GRANTED) holder = listener;
    return answer;
  }

  public int abandonAudioFocus(OnAudioFocusChangeListener listener) {
    if (holder == listener) holder = null;
    return AUDIOFOCUS_REQUEST_GRANTED;
  }
}
