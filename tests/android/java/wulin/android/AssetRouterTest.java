package wulin.android;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNull;

import org.junit.Test;

/** The addresses the page may ask for, and the hostile ones it must never get an answer for. */
public class AssetRouterTest {
  private static final String O = AssetRouter.ORIGIN;

  /** {url, the asset answering it} */
  private static final String[][] SERVED = {
      {O + "/", "web/index.html"},
      {O, "web/index.html"},
      {O + "/?args=--scene%20Game", "web/index.html"},
      {O + "/#top", "web/index.html"},
      {O + "?args=x", "web/index.html"},
      {O + "/index.html?args=--scene%20Game#x", "web/index.html"},
      {O + "/wulin-web.wasm", "web/wulin-web.wasm"},
      {O + "/version.js?v=2", "web/version.js"},
      {O + "/icon-192.png", "web/icon-192.png"},
      {O + "/a/b.js", "web/a/b.js"},                      // a folder of the build
      {O + "/%E6%AD%A6.png", "web/武.png"},                // percent-decoded as UTF-8
      {O + "/a%2Fb.js", "web/a/b.js"},                    // an escaped slash is a slash
      {O + "/a%20b.js", "web/a b.js"},
      {O + "/a+b.js", "web/a+b.js"},                      // '+' is no space in a path
      {O + "/...js", "web/...js"},                        // dots inside a name are a name
  };

  /** Addresses that must get a 404, each for its reason. */
  private static final String[] REFUSED = {
      "http://wulin.invalid/",                    // cleartext
      "https://wulin.invalid:8443/index.html",    // another port
      "https://wulin.invalid.example/index.html", // names that merely begin like ours
      "https://wulin.invalidx/index.html",
      "https://wulin.invalid@example.org/index.html",  // our name as a user, another host
      "https://user@wulin.invalid/",
      "https://example.org/index.html",
      "https://example.org/?u=https://wulin.invalid/",
      "file:///android_asset/web/index.html",
      "content://wulin/index.html",
      "javascript:alert(1)",
      "data:text/html,hi",
      "",
      O + "/../shared_prefs/x.xml",               // out of the build's folder
      O + "/%2e%2e/shared_prefs/x.xml",
      O + "/%2E%2E%2Fshared_prefs%2Fx.xml",
      O + "/a/..%2f..%2fAndroidManifest.xml",
      O + "/./index.html",
      O + "/a/.",
      O + "//index.html",                         // empty steps
      O + "/a//b.js",
      O + "/a/",
      O + "/a%2F",
      O + "/index.html%00.png",                   // NUL
      O + "/a%5C..%5Cb",                          // backslashes
      O + "/a\\b",
      O + "/%zz",                                 // malformed escapes
      O + "/%4",
      O + "/%",
      O + "/%C3%28",                              // bytes that are not UTF-8
      O + "/%C0%AE%C0%AE/x",                      // overlong UTF-8 for ".."
      O + "/武.png",                               // a raw non-ASCII character
  };

  @Test
  public void servesTheBuildsFilesWhateverTheQueryOrFragment() {
    for (String[] c : SERVED) {
      AssetRouter.Route r = AssetRouter.route("GET", c[0]);
      assertEquals(c[0], c[1], r == null ? null : r.asset);
    }
  }

  @Test
  public void refusesEverythingElse() {
    for (String url : REFUSED) assertNull(url, AssetRouter.route("GET", url));
  }

  @Test
  public void answersOnlyGet() {
    for (String method : new String[] {"POST", "PUT", "DELETE", "HEAD", "get", null})
      assertNull(String.valueOf(method), AssetRouter.route(method, O + "/index.html"));
    assertNull(AssetRouter.route("GET", null));
  }

  @Test
  public void namesTheTypesThePageNeeds() {
    // {file, MIME type, charset}: WebAssembly compiles as it streams only as application/wasm.
    String[][] types = {
        {"index.html", "text/html", "utf-8"},
        {"page.js", "text/javascript", "utf-8"},
        {"wulin-web.wasm", "application/wasm", null},
        {"wulin-web.data", "application/octet-stream", null},
        {"manifest.webmanifest", "application/manifest+json", "utf-8"},
        {"icon.svg", "image/svg+xml", "utf-8"},
        {"icon-512.png", "image/png", null},
        {"x.json", "application/json", "utf-8"},
        {"README", "application/octet-stream", null},
    };
    for (String[] t : types) {
      AssetRouter.Route r = AssetRouter.route("GET", O + "/" + t[0]);
      assertEquals(t[0], t[1], r.mimeType);
      assertEquals(t[0], t[2], r.charset);
    }
  }
}
