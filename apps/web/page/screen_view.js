// The screen on the page as the window shows it: the 640 x 350 picture the program presents,
// in the largest 4:3 place the stage leaves, counted in device pixels so that the rule is
// the window's own: whole factors pixel for pixel, only the last fraction smoothed, and below
// one device pixel per screen pixel an average of the pixels each covers, so that no line is
// lost.
"use strict";

const screenView = (() => {
  const canvas = () => document.getElementById("screen");
  // The picture enlarged by the whole factors, from which the smooth step is taken.
  const sharp = document.createElement("canvas");
  let program;
  let picture;

  // {x, y, width, height, scaleX, scaleY, smooth} in device pixels, by the program's rule.
  function fitInStage() {
    const stage = canvas().parentElement;
    const ratio = window.devicePixelRatio || 1;
    const address = program._webFitPicture(Math.round(stage.clientWidth * ratio),
                                            Math.round(stage.clientHeight * ratio));
    const [x, y, width, height, scaleX, scaleY, smooth] = program.HEAP32.subarray(address >> 2, (address >> 2) + 7);
    return {x, y, width, height, scaleX, scaleY, smooth: smooth !== 0, ratio};
  }

  // For each of size shown pixels along one axis of a picture inputs long: the picture's
  // pixels it takes, with their weights. Reducing, each takes the pixels it covers, by how
  // much of it they cover, so that every line of the picture counts; enlarging, the linear
  // step between the two nearest.
  function axisWeights(inputs, size) {
    const weights = [];
    for (let i = 0; i < size; i++) {
      const taken = [];
      if (size < inputs) {
        const from = (i * inputs) / size;
        const to = ((i + 1) * inputs) / size;
        for (let k = Math.floor(from); k < to; k++) {
          taken.push([k, (Math.min(to, k + 1) - Math.max(from, k)) / (to - from)]);
        }
      } else {
        const at = ((i + 0.5) * inputs) / size - 0.5;
        const k = Math.floor(at);
        const clamp = (index) => Math.min(inputs - 1, Math.max(0, index));
        taken.push([clamp(k), 1 - (at - k)], [clamp(k + 1), at - k]);
      }
      weights.push(taken);
    }
    return weights;
  }

  // The picture at width x height, smaller than itself along one axis at least.
  function reduced(picture, width, height) {
    const source = picture.getContext("2d").getImageData(0, 0, picture.width, picture.height).data;
    const columns = axisWeights(picture.width, width);
    const rows = axisWeights(picture.height, height);
    const across = new Float32Array(width * picture.height * 3);
    for (let y = 0; y < picture.height; y++) {
      for (let x = 0; x < width; x++) {
        const out = (y * width + x) * 3;
        for (const [k, weight] of columns[x]) {
          const at = (y * picture.width + k) * 4;
          for (let c = 0; c < 3; c++) across[out + c] += source[at + c] * weight;
        }
      }
    }
    const image = new ImageData(width, height);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const out = (y * width + x) * 4;
        for (let c = 0; c < 3; c++) {
          let sum = 0;
          for (const [k, weight] of rows[y]) sum += across[(k * width + x) * 3 + c] * weight;
          image.data[out + c] = sum;
        }
        image.data[out + 3] = 255;
      }
    }
    return image;
  }

  function place(screen, fit) {
    if (screen.width !== fit.width || screen.height !== fit.height) {
      screen.width = fit.width;
      screen.height = fit.height;
    }
    Object.assign(screen.style, {
      left: `${fit.x / fit.ratio}px`, top: `${fit.y / fit.ratio}px`,
      width: `${fit.width / fit.ratio}px`, height: `${fit.height / fit.ratio}px`,
    });
  }

  function draw() {
    if (!program || !picture) return;
    const screen = canvas();
    const fit = fitInStage();
    place(screen, fit);
    const context = screen.getContext("2d", {alpha: false});
    if (!fit.smooth) {
      context.imageSmoothingEnabled = false;
      context.drawImage(picture, 0, 0, fit.width, fit.height);
      return;
    }
    if (fit.width < picture.width || fit.height < picture.height) {
      context.putImageData(reduced(picture, fit.width, fit.height), 0, 0);
      return;
    }
    const sharpWidth = picture.width * fit.scaleX;
    const sharpHeight = picture.height * fit.scaleY;
    if (sharp.width !== sharpWidth || sharp.height !== sharpHeight) {
      sharp.width = sharpWidth;
      sharp.height = sharpHeight;
    }
    const sharpContext = sharp.getContext("2d", {alpha: false});
    sharpContext.imageSmoothingEnabled = false;
    sharpContext.drawImage(picture, 0, 0, sharpWidth, sharpHeight);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = "low";  // linear
    context.drawImage(sharp, 0, 0, fit.width, fit.height);
  }

  new ResizeObserver(draw).observe(canvas().parentElement);
  // A change of zoom changes the device pixels behind the same CSS size.
  window.addEventListener("resize", draw);

  return {
    // The program whose pictures are shown, as it starts.
    follow(newProgram) {
      program = newProgram;
      picture = undefined;
      newProgram.onPicture = (presented) => {
        picture = presented;
        draw();
      };
    },
  };
})();
