package android.webkit;

import android.content.Context;
import android.view.View;
import java.util.ArrayList;
import java.util.List;

/** Stand-in: records what the app asks of the page; scripts wait until the test answers them. */
public class WebView extends View {
  public static final class Script {
    public final String text;
    public final ValueCallback<String> callback;

    Script(String text, ValueCallback<String> callback) {
      this.text = text;
      this.callback = callback;
    }
  }

  public final WebSettings settings = new WebSettings();
  public final List<Script> scripts = new ArrayList<>();
  public WebViewClient client;
  public String loaded;
  public boolean paused;

  public WebView(Context context) {}

  public WebSettings getSettings() { return settings; }

  public void setWebViewClient(WebViewClient c) { client = c; }

  public void loadUrl(String url) { loaded = url; }

  public void evaluateJavascript(String script, ValueCallback<String> callback) {
    scripts.add(new Script(script, callback));
  }

  public void onPause() { paused = true; }

  public void onResume() { paused = false; }
}
