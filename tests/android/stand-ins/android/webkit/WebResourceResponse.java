package android.webkit;

import java.io.InputStream;
import java.util.Map;

/** Stand-in: an answer to a request, status 200 unless given. */
public class WebResourceResponse {
  private final String mimeType, encoding, reason;
  private final int status;
  private final InputStream data;

  public WebResourceResponse(String mimeType, String encoding, InputStream data) {
    this(mimeType, encoding, 200, "OK", null, data);
  }

  public WebResourceResponse(String mimeType, String encoding, int status, String reason,
                             Map<String, String> headers, InputStream data) {
    // Android refuses these too.
    if (status < 100 || status > 599 || reason == null || reason.isEmpty()) throw new IllegalArgumentException();
    this.mimeType = mimeType;
    this.encoding = encoding;
    this.status = status;
    this.reason = reason;
    this.data = data;
  }

  public String getMimeType() { return mimeType; }

  public String getEncoding() { return encoding; }

  public int getStatusCode() { return status; }

  public String getReasonPhrase() { return reason; }

  public InputStream getData() { return data; }
}
