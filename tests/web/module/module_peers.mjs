// Where the module's tests and benchmark find what they run: the built module (the page's
// folder, VOXTELA_PAGE, default build-web/page), the batch tool (VOXTELA_BATCH, default
// build/apps/voxtela-batch), and the JavaScript peers, installed beside the browser tests'
// driver in tests/web/node_modules.
import path from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";
import * as martinez from "martinez-polygon-clipping";
import polygonClipping from "polygon-clipping";
import polybool from "polybooljs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../../..");
export const pageDir = path.resolve(root, process.env.VOXTELA_PAGE ?? "build-web/page");
export const batchProgram = path.resolve(root, process.env.VOXTELA_BATCH ?? "build/apps/voxtela-batch");

export function loadModule(folder = pageDir) {
  return import(pathToFileURL(path.join(folder, "voxtela-engine.js")).href);
}

// The peers' names for the operations, as the module names them.
export const PEER_OPERATIONS = {
  "polygon-clipping": {intersection: "intersection", union: "union", difference: "difference", xor: "xor"},
  martinez: {intersection: "intersection", union: "union", difference: "diff", xor: "xor"},
  polybooljs: {intersection: "intersect", union: "union", difference: "difference", xor: "xor"},
};

// Each peer as fn(operation, a, b) on MultiPolygon coordinates, returning the result's.
export const peers = {
  "polygon-clipping": (operation, a, b) => polygonClipping[operation](a, b),
  martinez: (operation, a, b) => {
    const result = martinez[PEER_OPERATIONS.martinez[operation]](a, b);
    // A single polygon comes back as a Polygon's coordinates.
    return result.length > 0 && typeof result[0][0][0] === "number" ? [result] : result;
  },
  polybooljs: (operation, a, b) => {
    const regions = (polygons) => ({regions: polygons.flat(1).map((ring) => ring.slice(0, -1)), inverted: false});
    const result = polybool[PEER_OPERATIONS.polybooljs[operation]](regions(a), regions(b));
    const geometry = polybool.polygonToGeoJSON(result);
    return geometry.type === "Polygon" ? [geometry.coordinates] : geometry.coordinates;
  },
};
