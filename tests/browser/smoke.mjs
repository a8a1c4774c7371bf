// The browser set-up works: a page written here draws into a canvas and Chromium reads it back.
import { launchBrowser } from './browser.mjs';

const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.setContent('<canvas id=c width=4 height=4></canvas><script>' +
      'const g = document.getElementById("c").getContext("2d");' +
      'g.fillStyle = "#ff0000"; g.fillRect(0, 0, 2, 2);</script>');
  const pixel = await page.evaluate(() =>
      Array.from(document.getElementById('c').getContext('2d').getImageData(0, 0, 1, 1).data));
  if (pixel.join(',') !== '255,0,0,255') throw new Error(`canvas read back ${pixel}`);
  const blank = await page.evaluate(() =>
      Array.from(document.getElementById('c').getContext('2d').getImageData(3, 3, 1, 1).data));
  if (blank.join(',') !== '0,0,0,0') throw new Error(`untouched pixel read back ${blank}`);
  console.log('browser ok');
} finally {
  await browser.close();
}
