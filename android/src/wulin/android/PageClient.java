package wulin.android;

import android.content.res.AssetManager;
import android.webkit.WebResourceRequest;
import android.webkit.WebResourceResponse;
import android.webkit.WebView;
import android.webkit.WebViewClient;
import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.util.Collections;

/**
 * Answers every request of the page itself, from the web build in the APK's assets
 * ({@link AssetRouter}), and 404 to anything else: nothing the page asks for reaches the
 * network. (A service worker's requests do not come here; the page copes when it cannot
 * register one, and the app has no use for an offline copy of what it carries.)
 */
final class PageClient extends WebViewClient {
  private final AssetManager assets;
  private final Runnable loaded;

  /** `loaded` runs each time the page has finished loading. */
  PageClient(AssetManager assets, Runnable loaded) {
    this.assets = assets;
    this.loaded = loaded;
  }

  @Override
  public WebResourceResponse shouldInterceptRequest(WebView view, WebResourceRequest request) {
    AssetRouter.Route route = AssetRouter.route(request.getMethod(), request.getUrl().toString());
    if (route != null) {
      try {
        return new WebResourceResponse(route.mimeType, route.charset, assets.open(route.asset));
      } catch (IOException e) {
        // not in the build: 404 below
      }
    }
    return new WebResourceResponse("text/plain", "utf-8", 404, "Not Found",
        Collections.<String, String>emptyMap(), new ByteArrayInputStream(new byte[0]));
  }

  @Override
  public void onPageFinished(WebView view, String url) {
    loaded.run();
  }
}
