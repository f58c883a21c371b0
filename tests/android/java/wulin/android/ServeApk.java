package wulin.android;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpsConfigurator;
import com.sun.net.httpserver.HttpsServer;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.security.KeyStore;
import java.security.MessageDigest;
import java.util.Base64;
import java.util.concurrent.Executors;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import javax.net.ssl.KeyManagerFactory;
import javax.net.ssl.SSLContext;

/**
 * The game as the app serves it, for a desktop browser: every request goes through
 * {@link AssetRouter} as the WebView's do, and is answered from the APK's own assets, or 404.
 * HTTPS on a free loopback port, with the key of a keystore made for the test.
 *
 * <pre>java wulin.android.ServeApk APK KEYSTORE.p12 PASSWORD</pre>
 *
 * Prints "serving PORT SPKI" (the certificate's key as chromium's
 * --ignore-certificate-errors-spki-list takes it) and stops when its standard input closes.
 */
public final class ServeApk {
  public static void main(String[] args) throws Exception {
    ZipFile apk = new ZipFile(args[0]);
    char[] password = args[2].toCharArray();
    KeyStore keys = KeyStore.getInstance("PKCS12");
    try (InputStream in = new FileInputStream(args[1])) {
      keys.load(in, password);
    }
    KeyManagerFactory managers = KeyManagerFactory.getInstance(KeyManagerFactory.getDefaultAlgorithm());
    managers.init(keys, password);
    SSLContext tls = SSLContext.getInstance("TLS");
    tls.init(managers.getKeyManagers(), null, null);

    HttpsServer server = HttpsServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
    server.setHttpsConfigurator(new HttpsConfigurator(tls));
    server.createContext("/", exchange -> answer(apk, exchange));
    server.setExecutor(Executors.newCachedThreadPool());  // the page loads its files at once
    server.start();

    String alias = keys.aliases().nextElement();
    byte[] spki = MessageDigest.getInstance("SHA-256").digest(keys.getCertificate(alias).getPublicKey().getEncoded());
    System.out.println("serving " + server.getAddress().getPort() + " " + Base64.getEncoder().encodeToString(spki));
    System.out.flush();
    while (System.in.read() >= 0) {}
    server.stop(0);
    System.exit(0);
  }

  private static void answer(ZipFile apk, HttpExchange exchange) throws IOException {
    // The address as the page asked for it, which is what the WebView hands the app.
    String url = "https://" + exchange.getRequestHeaders().getFirst("Host") + exchange.getRequestURI().toString();
    AssetRouter.Route route = AssetRouter.route(exchange.getRequestMethod(), url);
    // A service worker's requests never reach the WebView's interception, and so fail on a phone:
    // refusing its script here keeps the page without one, as in the app.
    if (exchange.getRequestHeaders().containsKey("Service-Worker")) route = null;
    ZipEntry entry = route == null ? null : apk.getEntry("assets/" + route.asset);
    if (entry == null) {
      exchange.sendResponseHeaders(404, -1);
      exchange.close();
      return;
    }
    String type = route.charset == null ? route.mimeType : route.mimeType + "; charset=" + route.charset;
    exchange.getResponseHeaders().set("Content-Type", type);
    exchange.sendResponseHeaders(200, entry.getSize());
    try (InputStream in = apk.getInputStream(entry); OutputStream out = exchange.getResponseBody()) {
      in.transferTo(out);
    }
  }
}
