// The window that the SVG tests show a file in, as vexsvg takes it for the viewport units: the
// root's width and height in pixels; a side not given takes the view box's, in its proportions
// when the other side is given; 300 x 150 without a view box; at least 1 pixel each way.
import { readFileSync } from 'node:fs';

export function rootWindow(file) {
  const root = readFileSync(file, 'utf8').match(/<svg\b[^>]*>/)?.[0] ?? '';
  const side = (name) => {
    const value = root.match(new RegExp(`\\s${name}="([0-9.]+)(px)?"`));
    return value ? Number(value[1]) : null;
  };
  let width = side('width'), height = side('height');
  const box = root.match(/\sviewBox="([^"]*)"/)?.[1].trim().split(/[\s,]+/).map(Number);
  if (box?.length === 4 && box[2] > 0 && box[3] > 0) {
    if (width === null && height === null) [width, height] = [box[2], box[3]];
    else if (height === null) height = (width * box[3]) / box[2];
    else if (width === null) width = (height * box[2]) / box[3];
  }
  const pixels = (value, fallback) => Math.max(1, Math.ceil(value ?? fallback));
  return { width: pixels(width, 300), height: pixels(height, 150) };
}
