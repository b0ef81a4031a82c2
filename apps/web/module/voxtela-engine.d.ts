// The module's interface for TypeScript: GeoJSON-shaped coordinates in and out.
export type Position = [number, number] | [number, number, number];
export type Ring = Position[];
export type PolygonCoordinates = Ring[];
export type MultiPolygonCoordinates = PolygonCoordinates[];
export type Operand =
  | PolygonCoordinates
  | MultiPolygonCoordinates
  | {type: "Polygon"; coordinates: PolygonCoordinates}
  | {type: "MultiPolygon"; coordinates: MultiPolygonCoordinates};

// Invalid input; operand is "A" or "B" when the fault lies in one of them.
export class VoxtelaInputError extends Error {
  operand: "A" | "B" | undefined;
}

export function intersection(a: Operand, b: Operand): MultiPolygonCoordinates;
export function union(a: Operand, b: Operand): MultiPolygonCoordinates;
// A − B.
export function difference(a: Operand, b: Operand): MultiPolygonCoordinates;
export function xor(a: Operand, b: Operand): MultiPolygonCoordinates;
