// The editor's texts: GeoJSON read and written (the browser's own JSON), the program's pair
// file and an SVG picture written. WKT goes through the formats' reader and writer
// (live_calls.js). Rings are written closed, as GeoJSON and WKT have them.
"use strict";

const liveFormats = (() => {
  const closed = (polygons) => polygons.map((polygon) => polygon.map((ring) => [...ring, ring[0]]));

  function geometry(polygons) {
    return polygons.length === 1 ? {type: "Polygon", coordinates: closed(polygons)[0]}
                                 : {type: "MultiPolygon", coordinates: closed(polygons)};
  }

  const feature = (properties, polygons) => ({type: "Feature", properties, geometry: geometry(polygons)});

  function pairGeoJson(pair) {
    return JSON.stringify({
      type: "FeatureCollection",
      features: [feature({operand: "A"}, pair.a), feature({operand: "B"}, pair.b)],
    }) + "\n";
  }

  function resultGeoJson(operation, polygons) {
    return JSON.stringify({
      type: "Feature", properties: {operation},
      geometry: {type: "MultiPolygon", coordinates: closed(polygons)},
    }) + "\n";
  }

  // {pair} for a FeatureCollection of two features (A, B) or an object {"a": ..., "b": ...};
  // {one} for a Polygon, a MultiPolygon or a Feature of one. Throws with the reason.
  function readGeoJson(text, polygonsOf) {
    let read;
    try {
      read = JSON.parse(text);
    } catch (error) {
      throw new Error(`not JSON: ${error.message}`);
    }
    const geometryOf = (item, name) => {
      if (item?.type === "Feature") {
        if (!item.geometry) throw new Error(`not GeoJSON: ${name}: a Feature without a geometry`);
        return polygonsOf(item.geometry, name);
      }
      return polygonsOf(item, name);
    };
    if (read?.type === "FeatureCollection") {
      if (!Array.isArray(read.features) || read.features.length !== 2) {
        throw new Error("not a pair: a FeatureCollection holds a pair as exactly two features, A then B");
      }
      return {pair: {a: geometryOf(read.features[0], "A"), b: geometryOf(read.features[1], "B")}};
    }
    if (read && typeof read === "object" && "a" in read && "b" in read) {
      return {pair: {a: geometryOf(read.a, "A"), b: geometryOf(read.b, "B")}};
    }
    return {one: geometryOf(read, "the polygon")};
  }

  // The program's polygon data file: each operand's count, x values and y values on lines of
  // their own, every number in its shortest exact form. null with the reason when an operand
  // is not one ring, which is all the file holds.
  function pairFile(pair) {
    const lines = [];
    for (const [name, polygons] of [["A", pair.a], ["B", pair.b]]) {
      if (polygons.length !== 1 || polygons[0].length !== 1) {
        return {problem: `a pair file holds one ring for each polygon, and ${name} has ` +
                         `${ringsInOrder(polygons).length} rings`};
      }
      const ring = polygons[0][0];
      lines.push(String(ring.length), ring.map((p) => String(p[0])).join(" "),
                 ring.map((p) => String(p[1])).join(" "));
    }
    return {text: lines.join("\n") + "\n"};
  }

  // The pair's box with a margin: [minX, minY, side].
  function frameOf(shapes) {
    let minX = Infinity, minY = Infinity, maxX = -Infinity, maxY = -Infinity;
    for (const polygons of shapes) {
      for (const polygon of polygons) {
        for (const ring of polygon) {
          for (const [x, y] of ring) {
            minX = Math.min(minX, x);
            minY = Math.min(minY, y);
            maxX = Math.max(maxX, x);
            maxY = Math.max(maxY, y);
          }
        }
      }
    }
    if (minX > maxX) return [0, 0, 1];
    const side = Math.max(maxX - minX, maxY - minY) || 1;
    return [minX - side / 20, minY - side / 20, side * 1.1];
  }

  const pathOf = (rings) => rings.map((ring) => "M" + ring.map(([x, y]) => `${x} ${y}`).join("L") + "Z").join("");

  // The result filled, islands yellow over their holes in light blue (larger islands first, so
  // an island in a hole shows), A and B outlined in their colours, y up.
  function svgPicture(pair, operation, polygons) {
    const [x, y, side] = frameOf([pair.a, pair.b]);
    const byArea = [...polygons].sort((p, q) => Math.abs(ringArea(q[0])) - Math.abs(ringArea(p[0])));
    const parts = [];
    for (const polygon of byArea) {
      if (polygon.length > 1) parts.push(`<path d="${pathOf(polygon.slice(1))}" fill="#5555ff"/>`);
      parts.push(`<path d="${pathOf(polygon)}" fill="#ffff55" fill-rule="evenodd"/>`);
    }
    const outline = (shape, colour) => shape.length === 0 ? "" :
      `<path d="${pathOf(shape.flat())}" fill="none" stroke="${colour}" vector-effect="non-scaling-stroke"/>`;
    return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${x} ${-y - side} ${side} ${side}" width="600" height="600">\n` +
           `<title>VOXTELA live: ${operation}</title>\n` +
           `<rect x="${x}" y="${-y - side}" width="${side}" height="${side}" fill="#000"/>\n` +
           `<g transform="scale(1 -1)" stroke-linejoin="round">\n${parts.join("\n")}\n` +
           `${outline(pair.a, "#55ff55")}\n${outline(pair.b, "#ff5555")}\n</g>\n</svg>\n`;
  }

  return {pairGeoJson, resultGeoJson, readGeoJson, pairFile, svgPicture, frameOf};
})();

// The signed area of a ring, positive counter-clockwise (y up).
function ringArea(ring) {
  let twice = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    twice += (ring[j][0] - ring[i][0]) * (ring[j][1] + ring[i][1]);
  }
  return twice / 2;
}
