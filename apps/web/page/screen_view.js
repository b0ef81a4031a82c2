// The screen on the page as the window shows it: the 640 x 350 picture the program presents,
// in the largest 4:3 place the stage leaves, counted in device pixels so that the rule is
// the window's own: whole factors pixel for pixel, only the last fraction smoothed, and below
// one device pixel per screen pixel a smooth reduction, so that no line is lost.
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
    // Enlarging, a linear step; reducing, the browser's best filter, which averages every
    // pixel in where a linear step would skip some.
    const reducing = fit.width < sharpWidth || fit.height < sharpHeight;
    context.imageSmoothingQuality = reducing ? "high" : "low";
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
