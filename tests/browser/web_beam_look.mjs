// The beam look on vexdraw's page: with b on, the space preview's light is composed into the
// canvas at 2x (a 1280x960 canvas in the same place), brighter where the record lies and the
// screen's colours elsewhere; b again gives the 640x480 screen back, pixel for pixel.
// Environment: VEX_WEB (the built pages).
import { drag, moveTo, openProgram, sleep, startRun } from './page_run.mjs';

const run = await startRun('web-beam-look');
const { check, browser, site } = run;

// The canvas's size and its pixels as RGB bytes.
async function picture(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) {
      text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    }
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  return { width, height, rgb: Buffer.from(base64, 'base64') };
}

const brightness = (p, x, y) => {
  const i = 3 * (y * p.width + x);
  return p.rgb[i] + p.rgb[i + 1] + p.rgb[i + 2];
};

async function key(page, name) {
  await page.keyboard.press(name);
  await sleep(400);
}

try {
  const page = await browser.newPage();
  run.reportErrors(page);
  await page.setViewport({ width: 900, height: 700 });
  await openProgram(page, site + 'vexdraw.html');
  await drag(page, 'left', 230, 232, 216, 216);  // a line 16 px up from the start point
  await moveTo(page, 600, 390);
  await key(page, 'Space');
  const plain = await picture(page);
  check(plain.width === 640 && plain.height === 480, `the screen alone is 640x480 (${plain.width})`);

  await key(page, 'b');
  await key(page, 'Space');
  const lit = await picture(page);
  check(lit.width === 1280 && lit.height === 960, `the beam look is 1280x960 (${lit.width})`);
  if (lit.width === 1280) {
    let brighter = 0, elsewhere = 0;
    for (let y = 2 * 220; y < 2 * 230; ++y) {
      if (brightness(lit, 448, y) > brightness(plain, 224, y >> 1)) ++brighter;
    }
    for (let y = 0; y < 960; y += 7) {
      for (let x = 700; x < 1280; x += 7) {
        if (brightness(lit, x, y) !== brightness(plain, x >> 1, y >> 1)) ++elsewhere;
      }
    }
    check(brighter === 20, `the record's column is lit (${brighter} of 20 pixels)`);
    check(elsewhere === 0, `away from the record the screen shows as it is (${elsewhere})`);
  }
  const title = await page.title();
  check(title.endsWith(' - beam'), `the title says the beam look is on (${title})`);

  await key(page, 'b');
  const off = await picture(page);
  check(off.width === 640 && off.rgb.equals(plain.rgb), 'b again shows the screen alone');
} finally {
  await run.close();
}
run.finish('web beam look ok');
