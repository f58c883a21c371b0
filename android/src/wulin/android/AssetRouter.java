package wulin.android;

import java.io.ByteArrayOutputStream;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;

/**
 * Which file of the app answers a request of the game's page, and as what type.
 *
 * <p>The page is loaded from {@link #ORIGIN}, on a name reserved never to resolve, so that only
 * this app can answer it; being https, the page is a secure context (WebAssembly streaming,
 * lasting IndexedDB). Every request is answered from the web build carried in the APK's assets
 * under {@link #FOLDER}, or not at all (the caller answers 404). The query and the fragment are
 * ignored; the path is percent-decoded, and a path with an empty step, a "." or ".." step, a
 * backslash or a NUL is refused, so that nothing outside that folder can be named.
 */
public final class AssetRouter {
  /** The page's origin; the game's address is this followed by "/". */
  public static final String ORIGIN = "https://wulin.invalid";
  /** The folder of the APK's assets that holds the web build. */
  public static final String FOLDER = "web/";

  /** An answer: the asset's name within the APK's assets, its MIME type and its charset. */
  public static final class Route {
    public final String asset;
    public final String mimeType;
    /** "utf-8" for text, null for binary files. */
    public final String charset;

    Route(String asset, String mimeType, String charset) {
      this.asset = asset;
      this.mimeType = mimeType;
      this.charset = charset;
    }
  }

  private AssetRouter() {}

  /** The route for a request, or null when the request names nothing the app serves. */
  public static Route route(String method, String url) {
    if (!"GET".equals(method) || url == null) return null;
    String rest;
    if (url.equals(ORIGIN)) rest = "/";
    else if (url.startsWith(ORIGIN + "/") || url.startsWith(ORIGIN + "?") || url.startsWith(ORIGIN + "#"))
      rest = url.substring(ORIGIN.length());
    else return null;
    int end = rest.length();
    int query = rest.indexOf('?'), fragment = rest.indexOf('#');
    if (query >= 0) end = Math.min(end, query);
    if (fragment >= 0) end = Math.min(end, fragment);
    String path = decode(rest.substring(0, end));
    if (path == null) return null;
    if (path.isEmpty() || path.equals("/")) path = "/index.html";
    String name = path.substring(1);  // the path begins with the "/" after the origin
    if (name.indexOf('\0') >= 0 || name.indexOf('\\') >= 0) return null;
    for (String step : name.split("/", -1))
      if (step.isEmpty() || step.equals(".") || step.equals("..")) return null;
    return typed(FOLDER + name, name);
  }

  private static Route typed(String asset, String name) {
    String extension = name.substring(name.lastIndexOf('.') + 1);
    switch (extension) {
      case "html": return new Route(asset, "text/html", "utf-8");
      case "js": return new Route(asset, "text/javascript", "utf-8");
      case "json": return new Route(asset, "application/json", "utf-8");
      case "webmanifest": return new Route(asset, "application/manifest+json", "utf-8");
      case "svg": return new Route(asset, "image/svg+xml", "utf-8");
      case "wasm": return new Route(asset, "application/wasm", null);
      case "png": return new Route(asset, "image/png", null);
      default: return new Route(asset, "application/octet-stream", null);
    }
  }

  /** The path with its %XX escapes decoded as UTF-8; null for a malformed escape or bytes that are not UTF-8. */
  static String decode(String path) {
    ByteArrayOutputStream bytes = new ByteArrayOutputStream();
    for (int i = 0; i < path.length(); ++i) {
      char c = path.charAt(i);
      if (c == '%') {
        if (i + 2 >= path.length()) return null;
        int high = Character.digit(path.charAt(i + 1), 16), low = Character.digit(path.charAt(i + 2), 16);
        if (high < 0 || low < 0) return null;
        bytes.write(high * 16 + low);
        i += 2;
      } else if (c < 0x80) {
        bytes.write(c);
      } else {
        return null;  // a URL as the WebView gives it is ASCII: anything else is escaped
      }
    }
    try {
      return StandardCharsets.UTF_8.newDecoder()
          .onMalformedInput(CodingErrorAction.REPORT)
          .onUnmappableCharacter(CodingErrorAction.REPORT)
          .decode(ByteBuffer.wrap(bytes.toByteArray()))
          .toString();
    } catch (CharacterCodingException e) {
      return null;
    }
  }
}
