// Whether two screenshots show the same picture. The page shows the text cursor, which the
// native shots leave out: a difference confined to the underline of one text cell, the
// two bottom rows of an 8 x 14 cell, solid in one colour on the page, is that cursor.
const CELL_WIDTH = 8;
const CELL_HEIGHT = 14;
const CURSOR_FIRST_ROW = 12;

function isCursor(shot, cell) {
  if (cell === "not a cursor") return false;
  const [column, row] = cell.split(",").map(Number);
  const colours = new Set();
  for (let y = CURSOR_FIRST_ROW; y < CELL_HEIGHT; y++) {
    for (let x = 0; x < CELL_WIDTH; x++) {
      const at = ((row * CELL_HEIGHT + y) * shot.width + column * CELL_WIDTH + x) * 4;
      colours.add(shot.rgba.readUInt32BE(at));
    }
  }
  return colours.size === 1 && !colours.has(0x000000ff);
}

// undefined when they match; otherwise what differs.
export function screenDifference(shot, reference) {
  if (shot.width !== reference.width || shot.height !== reference.height) {
    return `${shot.width} x ${shot.height} against ${reference.width} x ${reference.height}`;
  }
  const cells = new Set();
  let count = 0;
  let first;
  for (let i = 0; i < shot.width * shot.height; i++) {
    const at = i * 4;
    if (shot.rgba.readUInt32BE(at) === reference.rgba.readUInt32BE(at)) continue;
    const x = i % shot.width;
    const y = Math.floor(i / shot.width);
    count++;
    first ??= `(${x}, ${y})`;
    cells.add(y % CELL_HEIGHT >= CURSOR_FIRST_ROW ? `${Math.floor(x / CELL_WIDTH)},${Math.floor(y / CELL_HEIGHT)}` : "not a cursor");
  }
  if (count === 0 || (cells.size === 1 && isCursor(shot, [...cells][0]))) return undefined;
  return `${count} pixels, the first at ${first}`;
}
