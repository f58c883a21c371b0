// The APK as a phone takes it: signed (v2 and v3) and aligned; the identity, SDK levels,
// orientation and permissions the manifest declares; the icons at every density; the web
// build inside byte for byte and nothing else; and a dex that is what the Java gives.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { apk, root, webBuild } from './support/paths.mjs';

const run = (command, args) => execFileSync(command, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
const entries = () => run('unzip', ['-Z1', apk]).split('\n').filter(Boolean);
const entry = (name) => execFileSync('unzip', ['-p', apk, name], { maxBuffer: 64 << 20 });
const manifestTree = () => run('aapt', ['dump', 'xmltree', apk, 'AndroidManifest.xml']);
// An attribute of the compiled manifest, as aapt shows it: `(type 0x12)0xffffffff` is true.
const attribute = (tree, name) =>
  tree.match(new RegExp(`A: android:${name}\\(0x[0-9a-f]+\\)=(.*?)(?: \\(Raw: .*)?$`, 'm'))?.[1];
const kTrue = '(type 0x12)0xffffffff', kFalse = '(type 0x12)0x0';

describe('the APK', () => {
  test('carries valid v2 and v3 signatures', () => {
    const out = run('apksigner', ['verify', '--verbose', apk]);
    assert.match(out, /^Verifies$/m);
    assert.match(out, /APK Signature Scheme v2\): true/);
    assert.match(out, /APK Signature Scheme v3\): true/);
  });

  test('is aligned', () => {
    execFileSync('zipalign', ['-c', '-p', '4', apk]);
  });

  test('shows the id, label, SDK levels, launcher Activity, portrait and no permission', () => {
    const badging = run('aapt', ['dump', 'badging', apk]);
    const id = readFileSync(path.join(root, 'android/AndroidManifest.xml'), 'utf8').match(/package="([^"]+)"/)[1];
    assert.match(id, /^[a-z]+(\.[a-z][a-z0-9_]*)+$/, 'a reverse-domain id');
    assert.match(badging, new RegExp(`^package: name='${id.replaceAll('.', '\\.')}'`, 'm'));
    for (const line of ["application-label:'武林'", "sdkVersion:'24'", "targetSdkVersion:'35'",
      "launchable-activity: name='wulin.android.GameActivity'", "uses-feature: name='android.hardware.screen.portrait'"])
      assert.ok(badging.split('\n').some((l) => l.trim().startsWith(line)), `badging shows ${line}`);
    assert.doesNotMatch(badging, /permission/);
  });

  test('declares no cleartext, its backup rules and a lasting launcher Activity, the only one exported', () => {
    const tree = manifestTree();
    assert.equal(attribute(tree, 'usesCleartextTraffic'), kFalse);
    assert.equal(attribute(tree, 'allowBackup'), kTrue);
    assert.ok(attribute(tree, 'fullBackupContent')?.startsWith('@0x7f'));
    assert.equal(attribute(tree, 'debuggable'), undefined);
    assert.equal(tree.match(/E: (activity|activity-alias|service|receiver|provider) /g).length, 1);
    assert.equal(attribute(tree, 'exported'), kTrue);
    assert.equal(attribute(tree, 'screenOrientation'), '(type 0x10)0x1', 'portrait');
    // orientation, screenSize, smallestScreenSize, keyboard, keyboardHidden: turning the phone or
    // a keyboard coming does not recreate the Activity.
    const changes = Number(attribute(tree, 'configChanges').replace('(type 0x11)', ''));
    for (const bit of [0x80, 0x400, 0x800, 0x10, 0x20]) assert.ok(changes & bit, `configChanges has 0x${bit.toString(16)}`);
    const rules = run('aapt', ['dump', 'xmltree', apk, 'res/xml/backup_rules.xml']);
    assert.match(rules, /E: include[^]*domain.*"root"[^]*path.*"app_webview\/Default\/IndexedDB"/);
    assert.doesNotMatch(rules, /E: exclude/, 'what is not included stays out');
  });

  test('lets the game draw into a notch on the top or bottom edge', () => {
    // The theme's entries up to the next resource; windowLayoutInDisplayCutoutMode is
    // 0x01010586 on every Android, shortEdges its value 1.
    const resources = run('aapt', ['dump', '--values', 'resources', apk]);
    const theme = resources.split(/style\/Game: <bag>\n/)[1]?.split(/\n\s*(?:\S+ )?resource /)[0];
    assert.match(theme ?? '', /^\s*#\d+ \(Key=0x01010586\): \(\w+\) #00000001$/m);
  });

  test('has the launcher icon at every density, and the adaptive icon', () => {
    const width = (name) => entry(name).readUInt32BE(16);  // a PNG's IHDR width
    for (const [density, scale] of Object.entries({ mdpi: 1, hdpi: 1.5, xhdpi: 2, xxhdpi: 3, xxxhdpi: 4 })) {
      const folder = `res/mipmap-${density}-v4`;
      assert.equal(width(`${folder}/ic_launcher.png`), 48 * scale, folder);
      assert.equal(width(`${folder}/ic_launcher_foreground.png`), 108 * scale, folder);
      assert.equal(width(`${folder}/ic_launcher_background.png`), 108 * scale, folder);
    }
    const adaptive = run('aapt', ['dump', 'xmltree', apk, 'res/mipmap-anydpi-v26/ic_launcher.xml']);
    assert.match(adaptive, /E: adaptive-icon[^]*E: background[^]*E: foreground/);
  });

  test('carries the web build byte for byte, and no other asset', () => {
    const site = readFileSync(path.join(webBuild, 'site-files.txt'), 'utf8').split('\n').filter(Boolean);
    const assets = entries().filter((e) => e.startsWith('assets/'));
    assert.deepEqual(assets.sort(), site.map((f) => 'assets/web/' + f).sort());
    for (const f of site) assert.ok(entry('assets/web/' + f).equals(readFileSync(path.join(webBuild, f))), f);
  });
});

describe('the dex', () => {
  // android.jar and dx come from Debian 11, which the archive may no longer have.
  const sdk = spawnSync(path.join(root, 'scripts/android-sdk.sh'), { encoding: 'utf8' });
  test('android/smali/ is what the Java gives today', { skip: sdk.status !== 0 && sdk.stderr.trim() }, () => {
    execFileSync(path.join(root, 'scripts/android-smali.sh'), ['--check'], { stdio: 'inherit' });
  });

  test('in the APK holds the app\'s classes', () => {
    const scratch = mkdtempSync(path.join(tmpdir(), 'wulin-dex-'));
    try {
      const dex = path.join(scratch, 'classes.dex');
      writeFileSync(dex, entry('classes.dex'));
      const classes = run('dexdump', [dex]);
      for (const c of ['GameActivity', 'PageClient', 'AssetRouter', 'SafeArea'])
        assert.match(classes, new RegExp(`Class descriptor\\s+: 'Lwulin/android/${c};'`));
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
  });
});

describe('signing', () => {
  const signer = (file) => run('apksigner', ['verify', '--print-certs', file]).match(/certificate DN: (.*)/)[1];

  test('without a release key, with the debug key', { skip: process.env.WULIN_ANDROID_KEYSTORE && 'built with a release key' }, () => {
    assert.equal(signer(apk), 'CN=Wulin debug');
  });

  test('with the release key the environment names', () => {
    const scratch = mkdtempSync(path.join(tmpdir(), 'wulin-release-'));
    try {
      const keystore = path.join(scratch, 'release.p12');
      const password = randomBytes(12).toString('hex');
      execFileSync('keytool', ['-genkeypair', '-keystore', keystore, '-storetype', 'PKCS12', '-storepass', password,
        '-alias', 'wulin', '-keyalg', 'EC', '-groupname', 'secp256r1', '-validity', '2', '-dname', 'CN=Wulin release test'],
        { stdio: 'ignore' });
      const build = (env) => spawnSync(path.join(root, 'scripts/android-build.sh'), [webBuild, path.join(scratch, 'out')],
        { encoding: 'utf8', env: { ...process.env, WULIN_ANDROID_KEYSTORE: keystore, ...env } });
      const noAlias = build({ WULIN_ANDROID_KEYSTORE_PASS: password });
      assert.notEqual(noAlias.status, 0);
      assert.match(noAlias.stderr, /WULIN_ANDROID_KEY_ALIAS/);
      const built = build({ WULIN_ANDROID_KEY_ALIAS: 'wulin', WULIN_ANDROID_KEYSTORE_PASS: password });
      assert.equal(built.status, 0, built.stderr);
      assert.doesNotMatch(built.stdout + built.stderr, new RegExp(password), 'the password is never shown');
      const released = path.join(scratch, 'out', 'wulin.apk');
      assert.equal(signer(released), 'CN=Wulin release test');
      assert.match(run('apksigner', ['verify', '--verbose', released]), /APK Signature Scheme v3\): true/);
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
  });
});
