package android.content.res;

import java.io.ByteArrayInputStream;
import java.io.FileNotFoundException;
import java.io.InputStream;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** Stand-in: the APK's assets as a map the test fills; records every name opened. */
public class AssetManager {
  public final Map<String, byte[]> files = new HashMap<>();
  public final List<String> opened = new ArrayList<>();

  public InputStream open(String name) throws FileNotFoundException {
    opened.add(name);
    byte[] bytes = files.get(name);
    if (bytes == null) throw new FileNotFoundException(name);
    return new ByteArrayInputStream(bytes);
  }
}
