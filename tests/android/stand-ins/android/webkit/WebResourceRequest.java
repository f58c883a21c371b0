package android.webkit;

import android.net.Uri;

/** Stand-in: as Android's, for the two things the app reads. */
public interface WebResourceRequest {
  Uri getUrl();

  String getMethod();
}
