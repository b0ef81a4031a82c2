// The canvas: the view's transform (zoom and pan, y up), the picture of the pair, its result,
// its fault and the steps, and which vertex or edge lies under a point of the canvas.
"use strict";

const COLOURS = {
  a: "#55ff55", b: "#ff5555", aFill: "rgba(85, 255, 85, 0.2)", bFill: "rgba(255, 85, 85, 0.2)",
  island: "rgba(255, 255, 85, 0.85)", hole: "rgba(85, 85, 255, 0.9)", fault: "#ff2020",
  selected: "#ffffff", drawing: "#55ffff",
};
// How near, in CSS pixels, a pointer must come to a vertex or an edge to take it; a finger
// reaches further.
const VERTEX_REACH = 9;
const EDGE_REACH = 6;
const TOUCH_REACH_FACTOR = 2.5;
// Vertex marks are left out past this many vertices, where they would cover the outline.
const MARKED_VERTICES = 2000;

class LiveView {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext("2d");
    this.center = [0.5, 0.5];
    this.scale = 400;  // CSS pixels per unit
    this.width = 0;
    this.height = 0;
  }

  // The canvas's size in CSS pixels, its backing store in device pixels.
  resize() {
    const ratio = window.devicePixelRatio || 1;
    this.width = this.canvas.clientWidth;
    this.height = this.canvas.clientHeight;
    this.canvas.width = Math.round(this.width * ratio);
    this.canvas.height = Math.round(this.height * ratio);
    this.context.setTransform(ratio, 0, 0, ratio, 0, 0);
  }

  toScreen([x, y]) {
    return [(x - this.center[0]) * this.scale + this.width / 2,
            this.height / 2 - (y - this.center[1]) * this.scale];
  }

  toWorld(sx, sy) {
    return [(sx - this.width / 2) / this.scale + this.center[0],
            (this.height / 2 - sy) / this.scale + this.center[1]];
  }

  fit(shapes) {
    const [x, y, side] = liveFormats.frameOf(shapes);
    this.center = [x + side / 2, y + side / 2];
    this.scale = Math.max(1e-9, Math.min(this.width, this.height) / side);
  }

  // factor > 1 zooms in, keeping the world point under (sx, sy) where it is.
  zoomAt(sx, sy, factor) {
    const before = this.toWorld(sx, sy);
    this.scale = Math.min(1e12, Math.max(1e-6, this.scale * factor));
    const after = this.toWorld(sx, sy);
    this.center = [this.center[0] + before[0] - after[0], this.center[1] + before[1] - after[1]];
  }

  panBy(dx, dy) {
    this.center = [this.center[0] - dx / this.scale, this.center[1] + dy / this.scale];
  }

  tracePolygons(polygons) {
    const c = this.context;
    for (const polygon of polygons) {
      for (const ring of polygon) this.traceRing(ring);
    }
    return c;
  }

  traceRing(ring) {
    const c = this.context;
    for (let i = 0; i < ring.length; i++) {
      const [sx, sy] = this.toScreen(ring[i]);
      if (i === 0) c.moveTo(sx, sy);
      else c.lineTo(sx, sy);
    }
    c.closePath();
  }

  fillPolygons(polygons, colour) {
    const c = this.context;
    c.beginPath();
    this.tracePolygons(polygons);
    c.fillStyle = colour;
    c.fill("evenodd");
  }

  strokePolygons(polygons, colour, width) {
    const c = this.context;
    c.beginPath();
    this.tracePolygons(polygons);
    c.strokeStyle = colour;
    c.lineWidth = width;
    c.stroke();
  }

  // Islands over their holes, the larger islands first, so an island inside a hole shows.
  fillResult(polygons) {
    const byArea = [...polygons].sort((p, q) => Math.abs(ringArea(q[0])) - Math.abs(ringArea(p[0])));
    for (const polygon of byArea) {
      if (polygon.length > 1) this.fillPolygons([polygon.slice(1)], COLOURS.hole);
      this.fillPolygons([polygon], COLOURS.island);
    }
  }

  markVertices(polygons, colour) {
    const c = this.context;
    c.fillStyle = colour;
    for (const polygon of polygons) {
      for (const ring of polygon) {
        for (const point of ring) {
          const [sx, sy] = this.toScreen(point);
          if (sx > -4 && sy > -4 && sx < this.width + 4 && sy < this.height + 4) c.fillRect(sx - 2.5, sy - 2.5, 5, 5);
        }
      }
    }
  }

  // The edges or the ring of the fault in red, with the point where the edges meet.
  drawFault(pair, fault) {
    const rings = ringsInOrder(pair[fault.operand]);
    const c = this.context;
    c.strokeStyle = COLOURS.fault;
    c.lineWidth = 3;
    c.beginPath();
    if (fault.edges) {
      for (const edge of fault.edges) {
        const points = rings[edge.ring - 1].points;
        const [x1, y1] = this.toScreen(points[edge.from]);
        const [x2, y2] = this.toScreen(points[edge.to]);
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
      }
      c.stroke();
      const [sx, sy] = this.toScreen(fault.at);
      c.beginPath();
      c.arc(sx, sy, 7, 0, 2 * Math.PI);
    } else {
      this.traceRing(rings[fault.ring - 1].points);
    }
    c.stroke();
  }

  // scene: {pair, result (polygons, or null when none was computed), fault, selected (a
  // vertex), drawing (the points of a polygon being drawn), overlay(view) for the steps}.
  draw(scene) {
    const c = this.context;
    c.fillStyle = "#000";
    c.fillRect(0, 0, this.width, this.height);
    const {pair} = scene;
    this.fillPolygons(pair.a, COLOURS.aFill);
    this.fillPolygons(pair.b, COLOURS.bFill);
    if (!scene.overlay && scene.result) this.fillResult(scene.result);
    this.strokePolygons(pair.a, COLOURS.a, 1.5);
    this.strokePolygons(pair.b, COLOURS.b, 1.5);
    if (scene.overlay) scene.overlay(this);
    if (vertexCount(pair.a) + vertexCount(pair.b) <= MARKED_VERTICES) {
      this.markVertices(pair.a, COLOURS.a);
      this.markVertices(pair.b, COLOURS.b);
    }
    if (scene.fault) this.drawFault(pair, scene.fault);
    if (scene.selected) {
      const [sx, sy] = this.toScreen(scene.selectedPoint);
      c.strokeStyle = COLOURS.selected;
      c.lineWidth = 2;
      c.strokeRect(sx - 6, sy - 6, 12, 12);
    }
    if (scene.drawing) {
      c.beginPath();
      scene.drawing.forEach((point, i) => {
        const [sx, sy] = this.toScreen(point);
        if (i === 0) c.moveTo(sx, sy);
        else c.lineTo(sx, sy);
      });
      c.strokeStyle = COLOURS.drawing;
      c.lineWidth = 1.5;
      c.stroke();
      this.markVertices([[scene.drawing]], COLOURS.drawing);
    }
  }

  // The vertex nearest (sx, sy) within reach (times reachFactor), B's before A's on a tie as
  // B is drawn last.
  vertexAt(pair, sx, sy, reachFactor = 1) {
    let best = null;
    let bestDistance = (VERTEX_REACH * reachFactor) ** 2;
    forEachVertex(pair, ["b", "a"], (ref, point) => {
      const [px, py] = this.toScreen(point);
      const distance = (px - sx) ** 2 + (py - sy) ** 2;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = ref;
      }
    });
    return best;
  }

  // The edge nearest (sx, sy) within reach: {ref, point} with ref its first vertex and point
  // the nearest point on it, in world coordinates.
  edgeAt(pair, sx, sy, reachFactor = 1) {
    let best = null;
    let bestDistance = (EDGE_REACH * reachFactor) ** 2;
    forEachVertex(pair, ["b", "a"], (ref, point, ring) => {
      const [x1, y1] = this.toScreen(point);
      const [x2, y2] = this.toScreen(ring[(ref.vertex + 1) % ring.length]);
      const length = (x2 - x1) ** 2 + (y2 - y1) ** 2;
      const t = length === 0 ? 0 : Math.max(0, Math.min(1, ((sx - x1) * (x2 - x1) + (sy - y1) * (y2 - y1)) / length));
      const distance = (x1 + t * (x2 - x1) - sx) ** 2 + (y1 + t * (y2 - y1) - sy) ** 2;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = {ref, point: this.toWorld(x1 + t * (x2 - x1), y1 + t * (y2 - y1))};
      }
    });
    return best;
  }
}
