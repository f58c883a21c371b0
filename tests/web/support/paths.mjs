// Where the builds under test are: `make test-web` says so through the environment; by
// default the native build/ and the browser build-web/ of this source tree.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

export const assetsDir = path.join(root, 'assets');
export const nativeBinary = process.env.WULIN_NATIVE ?? path.join(root, 'build', 'wulin');
export const webBuild = process.env.WULIN_WEB ?? path.join(root, 'build-web');
