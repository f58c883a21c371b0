package wulin.android;

import android.app.Activity;
import android.media.AudioManager;
import android.os.Build;
import android.os.Bundle;
import android.view.View;
import android.view.WindowInsets;
import android.view.WindowManager;
import android.webkit.ValueCallback;
import android.webkit.WebSettings;
import android.webkit.WebView;

/**
 * The whole app: one full-screen portrait WebView playing the browser build from the APK's
 * assets (see {@link PageClient}).
 *
 * <p>The phone's life cycle is the page's: in the background the WebView is paused, which hides
 * the page, and a hidden page stops the game (a battle under its settings panel) and its sound
 * and copies the saved progress to IndexedDB, exactly as in a browser. The back key is the
 * game's Escape; the app leaves when the game does not keep it. A lost audio focus (a call)
 * silences the game. Rotation and keyboards do not recreate the Activity (the manifest's
 * configChanges), so none of this ever reloads the game.
 *
 * <p>The game draws under the notch and the gesture area too (the theme's cutout mode), and the
 * page learns, whenever the window's insets change, what of its top and bottom they take
 * ({@link SafeArea}), so that the game keeps its HUD and controls out of them.
 */
public final class GameActivity extends Activity {
  /** What the back key asks the page; "true" when the game kept it. */
  static final String BACK = "typeof wulinApp === 'object' && wulinApp.back()";

  /** Immersive full screen: the bars stay hidden, a swipe from an edge shows them a moment. */
  static final int FULL_SCREEN = View.SYSTEM_UI_FLAG_IMMERSIVE_STICKY | View.SYSTEM_UI_FLAG_FULLSCREEN
      | View.SYSTEM_UI_FLAG_HIDE_NAVIGATION | View.SYSTEM_UI_FLAG_LAYOUT_STABLE
      | View.SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN | View.SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION;

  /** The page's ground colour (index.html), shown before its first frame instead of white. */
  private static final int GROUND = 0xff1a110b;

  private WebView page;
  private AudioManager audio;
  private boolean silenced;
  /** The last safe-area script (none before the first insets), told again to a page loaded later. */
  private String safeAreaScript;

  private final AudioManager.OnAudioFocusChangeListener focus = new AudioManager.OnAudioFocusChangeListener() {
    @Override
    public void onAudioFocusChange(int change) {
      // Another app's short sound (a notification, which only asks to duck) plays over the game;
      // a call or another app's music silences it.
      if (change == AudioManager.AUDIOFOCUS_LOSS || change == AudioManager.AUDIOFOCUS_LOSS_TRANSIENT) silence(true);
      else if (change == AudioManager.AUDIOFOCUS_GAIN) silence(false);
    }
  };

  private final View.OnApplyWindowInsetsListener insets = new View.OnApplyWindowInsetsListener() {
    @Override
    public WindowInsets onApplyWindowInsets(View view, WindowInsets given) {
      String script = SafeArea.of(given, Build.VERSION.SDK_INT).script(getResources().getDisplayMetrics().density);
      if (script != null && !script.equals(safeAreaScript)) {
        safeAreaScript = script;
        tellSafeArea();
      }
      return view.onApplyWindowInsets(given);  // the WebView's own use of them
    }
  };

  @Override
  protected void onCreate(Bundle saved) {
    super.onCreate(saved);
    getWindow().addFlags(WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON);
    setVolumeControlStream(AudioManager.STREAM_MUSIC);
    audio = (AudioManager) getSystemService(AUDIO_SERVICE);
    page = new WebView(this);
    page.setBackgroundColor(GROUND);
    WebSettings settings = page.getSettings();
    settings.setJavaScriptEnabled(true);
    settings.setAllowFileAccess(false);
    settings.setAllowContentAccess(false);
    page.setWebViewClient(new PageClient(getAssets(), new Runnable() {
      @Override
      public void run() {
        // A page loaded after the focus was lost or the insets were given learns them.
        tellSilence();
        tellSafeArea();
      }
    }));
    page.setOnApplyWindowInsetsListener(insets);
    setContentView(page);
    page.loadUrl(AssetRouter.ORIGIN + "/");
  }

  @Override
  protected void onResume() {
    super.onResume();
    page.onResume();
    page.setSystemUiVisibility(FULL_SCREEN);
    int answer = audio.requestAudioFocus(focus, AudioManager.STREAM_MUSIC, AudioManager.AUDIOFOCUS_GAIN);
    silence(answer != AudioManager.AUDIOFOCUS_REQUEST_GRANTED);
  }

  @Override
  protected void onPause() {
    page.onPause();
    audio.abandonAudioFocus(focus);
    super.onPause();
  }

  @Override
  public void onWindowFocusChanged(boolean hasFocus) {
    super.onWindowFocusChanged(hasFocus);
    if (hasFocus) page.setSystemUiVisibility(FULL_SCREEN);  // after a swipe showed the bars
  }

  @Override
  public void onBackPressed() {
    page.evaluateJavascript(BACK, new ValueCallback<String>() {
      @Override
      public void onReceiveValue(String kept) {
        if (!"true".equals(kept)) leave();
      }
    });
  }

  /** The system's own back: out of the app to the home screen. */
  private void leave() {
    super.onBackPressed();
  }

  private void silence(boolean on) {
    silenced = on;
    tellSilence();
  }

  private void tellSilence() {
    page.evaluateJavascript("typeof wulinApp === 'object' && wulinApp.silence(" + silenced + ")", null);
  }

  private void tellSafeArea() {
    if (safeAreaScript != null) page.evaluateJavascript(safeAreaScript, null);
  }
}
