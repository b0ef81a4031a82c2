
// The module's own exports, over the engine compiled above it in this file. Node reads the
// wasm beside this file itself; a browser fetches it.
const inNode = typeof process === "object" && typeof process.versions?.node === "string";
const wasmFile = new URL("voxtela-engine.wasm", import.meta.url);
const engine = voxtelaEngineApi(await createEngineCore(
  inNode ? {wasmBinary: await (await import("node:fs/promises")).readFile(wasmFile)} : {}));

// Each takes two operands, the coordinates of a Polygon or a MultiPolygon (or such a GeoJSON
// geometry), and returns the result as a MultiPolygon's coordinates; invalid input throws a
// VoxtelaInputError that names the operand and the fault.
export const {intersection, union, difference, xor, VoxtelaInputError} = engine;
