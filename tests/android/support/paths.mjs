// Where the Android build under test is: `make test-android` says so through the environment;
// by default build-android/ and build-web/ of this source tree.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const out = process.env.WULIN_ANDROID ?? path.join(root, 'build-android');

export const apk = path.join(out, 'wulin.apk');
export const testClasses = path.join(out, 'test-classes');
export const webBuild = process.env.WULIN_WEB ?? path.join(root, 'build-web');
