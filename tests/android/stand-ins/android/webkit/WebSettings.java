package android.webkit;

/** Stand-in: the settings the app changes, with WebView's defaults. */
public class WebSettings {
  public boolean javaScript = false, fileAccess = true, contentAccess = true;

  public void setJavaScriptEnabled(boolean on) { javaScript = on; }

  public void setAllowFileAccess(boolean on) { fileAccess = on; }

  public void setAllowContentAccess(boolean on) { contentAccess = on; }
}
