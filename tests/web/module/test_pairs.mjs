// Pairs of polygons as GeoJSON coordinates (each operand a MultiPolygon's, rings closed), for
// the module's tests and its benchmark: seeded random star-shaped polygons and interlocking
// combs at any size, polygons with holes, and pairs that touch, share sides or coincide.

// A seeded generator of numbers in [0, 1) (mulberry32), so every run sees the same pairs.
export function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const closed = (ring) => [...ring, ring[0]];

// A star-shaped ring of n vertices around (cx, cy): its angles evenly spaced, its radii drawn
// from [0.15, 0.4].
export function starRing(n, cx, cy, random) {
  return Array.from({length: n}, (_, i) => {
    const angle = (2 * Math.PI * i) / n;
    const radius = 0.15 + 0.25 * random();
    return [cx + radius * Math.cos(angle), cy + radius * Math.sin(angle)];
  });
}

// Two stars of n vertices each, offset so their boundaries cross about n / 4 times or more.
export function starPair(n, seed) {
  const random = seededRandom(seed);
  return {
    name: `stars of ${n} (seed ${seed})`,
    a: [[closed(starRing(n, 0.45, 0.5, random))]],
    b: [[closed(starRing(n, 0.55, 0.5, random))]],
  };
}

// A smooth wavy ring of n vertices around (cx, 0.5): its radius 0.3 give or take 0.05 over
// `waves` waves, a trace of noise on each vertex.
export function wavyRing(n, cx, waves, random) {
  return Array.from({length: n}, (_, i) => {
    const angle = (2 * Math.PI * i) / n;
    const radius = 0.3 + 0.05 * Math.sin(waves * angle) + 1e-4 * random() / Math.sqrt(n);
    return [cx + radius * Math.cos(angle), 0.5 + radius * Math.sin(angle)];
  });
}

// Two wavy rings of n vertices each, offset, whose boundaries cross a few dozen times
// whatever n is: outlines as maps have them, where the vertices grow and the crossings don't.
export function wavyPair(n, seed) {
  const random = seededRandom(seed);
  return {
    name: `wavy outlines of ${n} (seed ${seed})`,
    a: [[closed(wavyRing(n, 0.45, 7 + (seed % 3), random))]],
    b: [[closed(wavyRing(n, 0.55, 11 + (seed % 5), random))]],
  };
}

// A comb of n + 3 vertices (n a multiple of 4): a spine 0.3 deep along y = base and n / 4
// teeth reaching 0.8 from it, up (dir 1) or down (-1). B's teeth are shifted a quarter of a
// tooth from A's, so each tooth crosses two of the other comb's and reaches into its spine.
function combRing(n, base, dir, shift) {
  const teeth = n / 4;
  const width = 1 / teeth;
  const ring = [];
  for (let t = 0; t < teeth; t++) {
    const x = t * width + shift;
    ring.push([x, base + dir * 0.3], [x, base + dir * 0.8], [x + width / 2, base + dir * 0.8],
              [x + width / 2, base + dir * 0.3]);
  }
  ring.push([1 + shift, base + dir * 0.3], [1 + shift, base], [shift, base]);
  return dir > 0 ? ring : ring.reverse();
}

export function combPair(n) {
  return {
    name: `combs of about ${n}`,
    a: [[closed(combRing(n, 0, 1, 0))]],
    b: [[closed(combRing(n, 1, -1, 0.25 / (n / 4)))]],
  };
}

const square = (x, y, side) => [[x, y], [x + side, y], [x + side, y + side], [x, y + side]];
const clockwise = (ring) => [...ring].reverse();

// Pairs whose rings touch, share sides, nest or coincide, and operands with holes and of
// several parts.
export const specialPairs = [
  {name: "overlapping squares", a: [[closed(square(0, 0, 2))]], b: [[closed(square(1, 1, 2))]]},
  {name: "B inside A", a: [[closed(square(0, 0, 4))]], b: [[closed(square(1, 1, 1))]]},
  {name: "a shared side", a: [[closed(square(0, 0, 1))]], b: [[closed(square(1, 0, 1))]]},
  {name: "a shared corner", a: [[closed(square(0, 0, 1))]], b: [[closed(square(1, 1, 1))]]},
  {name: "disjoint", a: [[closed(square(0, 0, 1))]], b: [[closed(square(3, 3, 1))]]},
  {name: "identical", a: [[closed(square(0, 0, 1))]], b: [[closed(square(0, 0, 1))]]},
  {
    name: "a square with a hole against a square across the hole",
    a: [[closed(square(0, 0, 6)), closed(clockwise(square(2, 2, 2)))]],
    b: [[closed(square(3, 1, 4))]],
  },
  {
    name: "two parts against a bar across both",
    a: [[closed(square(0, 0, 2))], [[...closed(square(4, 0, 2))]]],
    b: [[closed([[1, 0.5], [5, 0.5], [5, 1.5], [1, 1.5]])]],
  },
  {
    name: "holes in both",
    a: [[closed(square(0, 0, 10)), closed(clockwise(square(2, 2, 3)))]],
    b: [[closed(square(4, 4, 10)), closed(clockwise(square(8, 8, 3)))]],
  },
];

// The area of a MultiPolygon's coordinates: each polygon's outer ring less its holes.
export function multiPolygonArea(polygons) {
  const ringArea = (ring) => {
    let twice = 0;
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
      twice += (ring[j][0] - ring[i][0]) * (ring[j][1] + ring[i][1]);
    }
    return Math.abs(twice) / 2;
  };
  let area = 0;
  for (const [outer, ...holes] of polygons) {
    area += ringArea(outer) - holes.reduce((sum, hole) => sum + ringArea(hole), 0);
  }
  return area;
}

// The larger side of a pair's bounding box, the scale of its tolerances.
export function pairSide({a, b}) {
  const points = [...a.flat(2), ...b.flat(2)];
  const xs = points.map((p) => p[0]);
  const ys = points.map((p) => p[1]);
  return Math.max(Math.max(...xs) - Math.min(...xs), Math.max(...ys) - Math.min(...ys));
}

// The length of every ring of both operands.
export function pairPerimeter({a, b}) {
  let length = 0;
  for (const ring of [...a.flat(1), ...b.flat(1)]) {
    for (let i = 1; i < ring.length; i++) length += Math.hypot(ring[i][0] - ring[i - 1][0], ring[i][1] - ring[i - 1][1]);
  }
  return length;
}
