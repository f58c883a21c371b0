package android.webkit;

/** Stand-in: the two calls the app answers, doing nothing unless overridden. */
public class WebViewClient {
  public WebResourceResponse shouldInterceptRequest(WebView view, WebResourceRequest request) {
    return null;
  }

  public void onPageFinished(WebView view, String url) {}
}
