// Figures of the web pages in headless Chromium (Debian's, through tests/browser/browser.mjs):
//   first frame  page load (the navigation's start) to the first present on the canvas, for each
//                program page in a fresh browser profile (the folder set up and the examples
//                fetched, as at a first start) and again in the same profile; RUNS loads each
//   latency      vexdraw: F5 and F6 in turn, COUNT presses 150 ms apart, from the key event's
//                time stamp to the end of the present that shows it (the page's own figures)
//   idle CPU     vexdraw and vexview at rest, each the only page open: the page's main-thread
//                busy time (the DevTools metric TaskDuration) over 10 s after 1 s to settle, and
//                the CPU time of every process of the browser meanwhile
// Prints each as a RESULT line of bench/summary.sh's form, and the latency median alone as
// "web key median MS" for bench/web_pages.sh's ratio.
//   node bench/web_pages.mjs WEB_FOLDER [COUNT] [RUNS]
import { launchBrowser } from '../tests/browser/browser.mjs';
import { serve } from '../web/serve.mjs';

const [folder, countText = '30', runsText = '5'] = process.argv.slice(2);
const count = Number(countText);
const runs = Number(runsText);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const result = (what, figure, goal = '-', verdict = '-') =>
  console.log(['RESULT', what, figure, goal, verdict].join('\t'));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const server = await serve(folder);
const site = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();

async function open(context, name) {
  const page = await context.newPage();
  await page.setViewport({ width: 1400, height: 1050 });  // the screen at scale 2
  await page.goto(site + name + '.html');
  await page.waitForFunction(() => window.Module?.page?.figures.firstFrameMs !== null);
  return page;
}

try {
  for (const name of ['vexdraw', 'vexdraw16', 'vexview', 'vexview10']) {
    const fresh = [], again = [];
    for (let run = 0; run < runs; ++run) {
      const context = await browser.createBrowserContext();
      for (const list of [fresh, again]) {
        const page = await open(context, name);
        list.push(await page.evaluate(() => Module.page.figures.firstFrameMs));
        await page.close();
      }
      await context.close();
    }
    const worst = Math.max(...fresh, ...again);
    console.log(`${name} first frame: first start median ${median(fresh).toFixed(1)} ms, ` +
                `again median ${median(again).toFixed(1)} ms, worst ${worst.toFixed(1)} ms`);
    result(`web first frame, ${name} (worst of ${2 * runs} loads)`, `${worst.toFixed(1)} ms`,
           '<= 1000 ms', worst <= 1000 ? 'met' : 'MISSED');
  }

  const context = await browser.createBrowserContext();
  const draw = await open(context, 'vexdraw');
  await sleep(1000);
  for (let i = 0; i < count; ++i) {
    await draw.keyboard.press(i % 2 ? 'F6' : 'F5');
    await sleep(150);
  }
  await sleep(200);
  const latencies = await draw.evaluate(() => Module.page.figures.latenciesMs);
  const sorted = [...latencies].sort((a, b) => a - b);
  const mean = latencies.reduce((a, b) => a + b, 0) / latencies.length;
  const figures = `${latencies.length} presents, median ${median(latencies).toFixed(2)} ms, ` +
                  `mean ${mean.toFixed(2)} ms, worst ${sorted[sorted.length - 1].toFixed(2)} ms`;
  console.log(`web vexdraw key: ${figures}`);
  result('web input latency, vexdraw key', figures);
  console.log(`web key median ${median(latencies).toFixed(3)}`);

  await draw.close();
  // CPU time of every process of the browser, in seconds.
  const processes = await browser.target().createCDPSession();
  const browserCpu = async () => (await processes.send('SystemInfo.getProcessInfo')).processInfo
      .reduce((sum, process) => sum + process.cpuTime, 0);
  for (const name of ['vexdraw', 'vexview']) {
    const page = await open(context, name);
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
        .find((metric) => metric.name === 'TaskDuration').value;
    await sleep(1000);
    const [pageBefore, browserBefore] = [await busy(), await browserCpu()];
    const start = performance.now();
    await sleep(10000);
    const seconds = (performance.now() - start) / 1000;
    const pagePercent = 100 * (await busy() - pageBefore) / seconds;
    const browserPercent = 100 * (await browserCpu() - browserBefore) / seconds;
    console.log(`web ${name} at rest: the page's main thread ${pagePercent.toFixed(2)}% of one ` +
                `core, the whole browser ${browserPercent.toFixed(2)}%`);
    result(`web idle CPU, ${name} page (main thread)`, `${pagePercent.toFixed(2)}% of one core`,
           '<= 2%', pagePercent <= 2 ? 'met' : 'MISSED');
    // Reported only: it holds the browser's own work, the DevTools session's included.
    result(`web idle CPU, ${name} (whole browser, every process)`,
           `${browserPercent.toFixed(2)}% of one core`);
    await page.close();
  }
  await context.close();
} finally {
  await browser.close();
  server.close();
}
