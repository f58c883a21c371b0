package wulin.android;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNull;
import static org.junit.Assert.assertSame;
import static org.junit.Assert.assertTrue;

import android.graphics.Insets;
import android.media.AudioManager;
import android.net.Uri;
import android.os.Build;
import android.view.DisplayCutout;
import android.view.WindowInsets;
import android.view.WindowManager;
import android.webkit.WebResourceRequest;
import android.webkit.WebResourceResponse;
import android.webkit.WebView;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.After;
import org.junit.Before;
import org.junit.Test;

/** The Activity's own decisions, on stand-ins of the Android classes it uses. */
public class GameActivityTest {
  private GameActivity activity;
  private WebView page;

  @Before
  public void start() {
    activity = new GameActivity();
    activity.assets.files.put("web/index.html", "<!doctype html>".getBytes(StandardCharsets.UTF_8));
    activity.assets.files.put("web/wulin-web.wasm", new byte[] {0, 'a', 's', 'm'});
    activity.onCreate(null);
    page = (WebView) activity.content;
  }

  @After
  public void backToTheNewestAndroid() {
    Build.VERSION.SDK_INT = 35;
  }

  /** The last script the Activity gave the page, answered with `value`. */
  private String answerLast(String value) {
    WebView.Script s = page.scripts.remove(page.scripts.size() - 1);
    if (s.callback != null) s.callback.onReceiveValue(value);
    return s.text;
  }

  private String lastScript() {
    return page.scripts.get(page.scripts.size() - 1).text;
  }

  @Test
  public void loadsTheGameFromItsOriginWithTheScreenKeptOn() {
    assertEquals("https://wulin.invalid/", page.loaded);
    assertTrue(page.settings.javaScript);
    assertFalse("the page reads no files of the phone", page.settings.fileAccess);
    assertFalse(page.settings.contentAccess);
    assertTrue((activity.window.flags & WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON) != 0);
    assertEquals("the volume keys set the game's volume", AudioManager.STREAM_MUSIC, activity.volumeStream);
  }

  @Test
  public void theBackKeyLeavesOnlyWhenTheGameDoesNotKeepIt() {
    // The page's answer: the game kept it, it did not (the title, the hub), no page hook yet
    // (still loading) or an error, which evaluateJavascript gives as "null".
    Object[][] cases = {{"true", 0}, {"false", 1}, {"null", 1}, {null, 1}};
    for (Object[] c : cases) {
      start();
      activity.onBackPressed();
      assertEquals(GameActivity.BACK, answerLast((String) c[0]));
      assertEquals("answered " + c[0], (int) c[1], activity.systemBacks);
    }
  }

  @Test
  public void inTheBackgroundThePageIsPausedAndTheFocusGivenBack() {
    activity.onResume();
    assertFalse(page.paused);
    assertEquals(GameActivity.FULL_SCREEN, page.systemUiVisibility);
    assertTrue(lastScript().contains("wulinApp.silence(false)"));
    AudioManager.OnAudioFocusChangeListener listener = activity.audioManager.holder;
    assertTrue("the focus is held while playing", listener != null);
    activity.onPause();
    assertTrue("a paused WebView hides the page, which holds the game", page.paused);
    assertNull(activity.audioManager.holder);
    page.systemUiVisibility = 0;  // a swipe showed the bars
    activity.onWindowFocusChanged(true);
    assertEquals(GameActivity.FULL_SCREEN, page.systemUiVisibility);
  }

  @Test
  public void losingTheAudioFocusToACallSilencesTheGame() {
    activity.audioManager.answer = AudioManager.AUDIOFOCUS_REQUEST_FAILED;  // a call is on
    activity.onResume();
    assertTrue(lastScript().contains("wulinApp.silence(true)"));
    activity.audioManager.answer = AudioManager.AUDIOFOCUS_REQUEST_GRANTED;
    activity.onPause();
    activity.onResume();
    AudioManager.OnAudioFocusChangeListener listener = activity.audioManager.holder;
    // {focus change, the silence the page is told, or null for none}
    Object[][] cases = {
        {AudioManager.AUDIOFOCUS_LOSS_TRANSIENT, "true"},
        {AudioManager.AUDIOFOCUS_GAIN, "false"},
        {AudioManager.AUDIOFOCUS_LOSS, "true"},
        {AudioManager.AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK, null},
    };
    for (Object[] c : cases) {
      page.scripts.clear();
      listener.onAudioFocusChange((int) c[0]);
      if (c[1] == null) assertTrue(page.scripts.isEmpty());
      else assertTrue(lastScript().contains("wulinApp.silence(" + c[1] + ")"));
    }
    page.scripts.clear();
    page.client.onPageFinished(page, "https://wulin.invalid/");
    assertTrue("a page loaded later learns it is silenced", lastScript().contains("wulinApp.silence(true)"));
  }

  /** A notched phone's insets in device pixels, with gesture navigation. */
  private static WindowInsets notched(int notch, int gestures) {
    WindowInsets insets = new WindowInsets();
    insets.cutout = new DisplayCutout(notch, 0);
    insets.gestures = Insets.of(0, 0, 0, gestures);
    return insets;
  }

  private List<String> scriptsAbout(String hook) {
    List<String> found = new ArrayList<>();
    for (WebView.Script s : page.scripts) if (s.text.contains(hook)) found.add(s.text);
    return found;
  }

  @Test
  public void thePageLearnsTheWindowInsetsInCssPixelsWheneverTheyChange() {
    activity.resources.metrics.density = 2.625f;
    page.client.onPageFinished(page, "https://wulin.invalid/");
    assertTrue("no insets yet, nothing said", scriptsAbout("wulinSafeArea").isEmpty());
    // {the cutout's top and the gestures' bottom in device pixels, what the page is told then (null: nothing new)}
    Object[][] cases = {
        {126, 63, "wulinSafeArea({top: 48, bottom: 24})"},  // the first layout
        {126, 63, null},                                    // laid out again, the same insets
        {0, 63, "wulinSafeArea({top: 0, bottom: 24})"},     // the window moved away from the notch
        {126, 63, "wulinSafeArea({top: 48, bottom: 24})"},
    };
    for (Object[] c : cases) {
      page.scripts.clear();
      WindowInsets insets = notched((int) c[0], (int) c[1]);
      assertSame("what the WebView does with them still runs", insets, page.dispatchApplyWindowInsets(insets));
      assertSame(insets, page.ownInsets);
      List<String> told = scriptsAbout("wulinSafeArea");
      if (c[2] == null) assertTrue(c[0] + "/" + c[1] + " again", told.isEmpty());
      else assertEquals(Arrays.asList("typeof wulinSafeArea === 'function' && " + c[2]), told);
    }
    page.scripts.clear();
    page.client.onPageFinished(page, "https://wulin.invalid/");
    assertEquals("a page loaded later learns them", Arrays.asList(SafeArea.of(notched(126, 63), 35).script(2.625f)),
        scriptsAbout("wulinSafeArea"));
  }

  @Test
  public void theInsetsAreReadAsTheRunningAndroidHasThem() {
    activity.resources.metrics.density = 2f;
    Build.VERSION.SDK_INT = 28;  // a cutout, but no gesture insets yet
    page.dispatchApplyWindowInsets(notched(94, 68));
    assertTrue(lastScript(), lastScript().endsWith("wulinSafeArea({top: 47, bottom: 0})"));
    Build.VERSION.SDK_INT = 24;  // neither: the page keeps its browser's own
    page.dispatchApplyWindowInsets(notched(94, 68));
    assertEquals(SafeArea.UNKNOWN, lastScript());
  }

  private static WebResourceRequest request(final String method, final String url) {
    return new WebResourceRequest() {
      @Override
      public Uri getUrl() { return Uri.parse(url); }

      @Override
      public String getMethod() { return method; }
    };
  }

  private static byte[] read(InputStream in) throws IOException {
    ByteArrayOutputStream out = new ByteArrayOutputStream();
    byte[] chunk = new byte[4096];
    for (int n; (n = in.read(chunk)) > 0;) out.write(chunk, 0, n);
    return out.toByteArray();
  }

  @Test
  public void everyRequestIsAnsweredFromTheAssetsOr404() throws IOException {
    // {method, url, status, MIME type, the asset opened or null}
    Object[][] cases = {
        {"GET", "https://wulin.invalid/?args=--autoplay", 200, "text/html", "web/index.html"},
        {"GET", "https://wulin.invalid/wulin-web.wasm", 200, "application/wasm", "web/wulin-web.wasm"},
        {"GET", "https://wulin.invalid/missing.js", 404, "text/plain", "web/missing.js"},
        {"POST", "https://wulin.invalid/index.html", 404, "text/plain", null},
        {"GET", "https://example.org/index.html", 404, "text/plain", null},
        {"GET", "https://wulin.invalid/%2e%2e/AndroidManifest.xml", 404, "text/plain", null},
    };
    for (Object[] c : cases) {
      activity.assets.opened.clear();
      WebResourceResponse r = page.client.shouldInterceptRequest(page, request((String) c[0], (String) c[1]));
      String what = c[0] + " " + c[1];
      assertEquals(what, (int) c[2], r.getStatusCode());
      assertEquals(what, c[3], r.getMimeType());
      assertEquals(what, c[4] == null ? 0 : 1, activity.assets.opened.size());
      if (c[4] != null) assertEquals(what, c[4], activity.assets.opened.get(0));
      byte[] body = read(r.getData());
      if ((int) c[2] == 200) assertTrue(what, Arrays.equals(activity.assets.files.get(c[4]), body));
      else assertEquals(what, 0, body.length);
    }
  }
}
