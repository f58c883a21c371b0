package android.app;

import android.content.Context;
import android.content.res.AssetManager;
import android.content.res.Resources;
import android.media.AudioManager;
import android.os.Bundle;
import android.view.View;
import android.view.Window;

/** Stand-in: records what the Activity asked of the system; the tests read the fields. */
public class Activity extends Context {
  public final Window window = new Window();
  public final AssetManager assets = new AssetManager();
  public final AudioManager audioManager = new AudioManager();
  public final Resources resources = new Resources();
  public View content;
  public int volumeStream = -1;
  /** How many times the system's own back (leaving the app) ran. */
  public int systemBacks;

  protected void onCreate(Bundle saved) {}

  protected void onResume() {}

  protected void onPause() {}

  public void onWindowFocusChanged(boolean hasFocus) {}

  public void onBackPressed() {
    ++systemBacks;
  }

  public Window getWindow() {
    return window;
  }

  public Resources getResources() {
    return resources;
  }

  public AssetManager getAssets() {
    return assets;
  }

  @Override
  public Object getSystemService(String name) {
    return AUDIO_SERVICE.equals(name) ? audioManager : null;
  }

  public void setContentView(View view) {
    content = view;
  }

  public void setVolumeControlStream(int stream) {
    volumeStream = stream;
  }
}
