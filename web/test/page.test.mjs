// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The web page in a real browser (Debian's Chromium, headless, driven by
// playwright-core), opened from disk: for a table of designs of every
// command, the page's door and its forms give what the console program built
// in the same run gives, byte for byte, files included; refusals come in the
// command's own words. KOVRIS_CONSOLE and KOVRIS_PAGE name the two builds.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '../..');
const consoleProgram = path.resolve(process.env.KOVRIS_CONSOLE || path.join(root, 'build/kovris'));
const pageFile = path.resolve(process.env.KOVRIS_PAGE || path.join(root, 'build-web/index.html'));
const outDir = path.dirname(pageFile);
const browserPath = process.env.KOVRIS_CHROMIUM || '/usr/bin/chromium';

// One design per line; every command of the page has at least one, with a
// file of each form where the command writes one.
const designs = [
  ['horn', '--freq', '10368', '--guide', 'WR90', '--gain', '20', '--template', 'horn.svg', '--json'],
  ['horn', '--freq', '10368', '--guide', 'WR90', '--gain', '20', '--template', 'horn.ps'],
  ['horn', '--freq', '2304', '--guide', '3.9,1.95', '--gain', '17', '--inches', '--template', 'h.pdf', '--json'],
  ['horn-gain', '--freq', '10368', '--guide', 'WR90', '--horn', '135,100,150', '--template', 'hg.dxf', '--json'],
  ['feed-horn', '--freq', '10368', '--guide', 'WR90', '--fd', '1.2', '--template', 'fh.svg', '--json'],
  ['cone', '--freq', '10368', '--guide', '20', '--aperture', '80', '--length', '120', '--template', 'c.svg', '--json'],
  ['optimum-cone', '--freq', '10368', '--gain', '18', '--guide', '20', '--template', 'oc.pdf', '--json'],
  ['w2imu', '--freq', '10368', '--guide', '23', '--aperture', '40', '--template', 'w.dxf', '--json'],
  ['dish', '--freq', '10368', '--diameter', '600', '--fd', '0.45', '--template', 'd.svg', '--json'],
  ['offset-dish', '--freq', '10368', '--large-axis', '800', '--small-axis', '720', '--depth', '40', '--position', '350', '--json'],
  ['offset-fit', '--freq', '10368', '--large-axis', '800', '--small-axis', '720', '--depth', '40', '--position', '350', '--point', '30,200', '--json'],
  ['lens', '--freq', '10368', '--diameter', '300', '--spacing', '20', '--guide', 'WR90', '--horn', '60,45,80', '--report', 'l.txt', '--json'],
  ['range', '--freq', '10368', '--aperture', '600', '--length', '30', '--height', '3', '--json'],
  ['noise-gain', '--freq', '10368', '--excess-noise', '15', '--standard-gain', '20', '--readings', '2,1.5,600', '--json'],
  ['sky-noise', '--sky-temp', '10', '--ground-temp', '290', '--y-factor', '5', '--json'],
  ['pattern', '--freq', '10368', '--guide', 'WR90', '--horn', '135,100,150', '--fd', '0.45', '--dish', '600', '--plot', 'p.svg'],
  ['pattern', '--freq', '10368', '--guide', '20', '--cone', '80,120', '--step', '5', '--plot', 'pc.pdf'],
];

// Refusals and usage errors: the page must say what the console says.
const refusals = [
  ['horn', '--freq', '10368', '--guide', 'WR90', '--gain', '40', '--json'],
  ['horn', '--freq', 'abc', '--guide', 'WR90', '--gain', '20'],
  ['feed-horn', '--freq', '10368', '--guide', 'WR90', '--fd', '0.45', '--json'],
  ['dish', '--freq', '10368', '--diameter', '600', '--json'],
  ['sky-noise', '--sky-temp', '10', '--ground-temp', '290', '--y-factor', '-1', '--json'],
  ['no-such-command'],
];

function runConsole(args) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kovris-web-'));
  const env = { ...process.env, PAPERSIZE: 'a4' };
  const r = spawnSync(consoleProgram, args, { cwd: dir, encoding: 'utf8', env });
  const files = {};
  for (const name of fs.readdirSync(dir)) files[name] = fs.readFileSync(path.join(dir, name));
  fs.rmSync(dir, { recursive: true });
  return { status: r.status, stdout: r.stdout, stderr: r.stderr, files };
}

let browser, page, readyMs;

before(async () => {
  assert.ok(fs.existsSync(consoleProgram), `no console program at ${consoleProgram}`);
  assert.ok(fs.existsSync(pageFile), `no page at ${pageFile}`);
  browser = await chromium.launch({
    executablePath: browserPath,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run'],
  });
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 360, height: 800 } });
  page = await context.newPage();
  page.on('pageerror', (e) => { throw e; });
  // Nothing but the page itself may be loaded.
  page.on('request', (req) => {
    if (!req.url().startsWith('file://') && !req.url().startsWith('data:') && !req.url().startsWith('blob:'))
      throw new Error(`the page loaded ${req.url()}`);
  });
  const t0 = Date.now();
  await page.goto('file://' + pageFile);
  await page.waitForSelector('html[data-ready]');
  readyMs = Date.now() - t0;
  await page.evaluate(() => window.kovris.setPaper('a4'));
});

after(async () => { if (browser) await browser.close(); });

async function runPage(args) {
  return page.evaluate((a) => {
    const r = window.kovris.run(a);
    const files = {};
    for (const [k, v] of Object.entries(r.files)) files[k] = Array.from(v);
    return { status: r.status, stdout: r.stdout, stderr: r.stderr, files };
  }, args);
}

// The one known difference: the web build's C library (musl) rounds some
// mathematical functions in the last bit otherwise than glibc does, which the
// JSON's 17-digit numbers show. Everything else must be the same byte for
// byte; a JSON number may differ only in its last digits (1e-13 relative),
// and each such case is listed in the test's output.
const lastDigits = [];
const kNumber = /-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?/g;
function assertSameText(web, con, what) {
  if (web === con) return;
  assert.equal(web.replace(kNumber, '#'), con.replace(kNumber, '#'), `${what}: the words`);
  const a = web.match(kNumber) || [], b = con.match(kNumber) || [];
  assert.equal(a.length, b.length, `${what}: numbers`);
  a.forEach((x, i) => {
    if (x === b[i]) return;
    assert.ok(x.length >= 15 && Math.abs(+x - +b[i]) <= 1e-13 * Math.abs(+b[i]),
              `${what}: ${x} against the console's ${b[i]}`);
  });
  lastDigits.push(what);
}

function assertSame(web, con, what) {
  assert.equal(web.status, con.status, `${what}: status`);
  assertSameText(web.stdout, con.stdout, `${what}: stdout`);
  assert.equal(web.stderr, con.stderr, `${what}: stderr`);
  assert.deepEqual(Object.keys(web.files).sort(), Object.keys(con.files).sort(), `${what}: files`);
  for (const name of Object.keys(con.files))
    assert.ok(Buffer.from(web.files[name]).equals(con.files[name]), `${what}: bytes of ${name}`);
}

test('the door gives the version and the console program\'s answers', async (t) => {
  const version = await page.evaluate(() => window.kovris.version);
  assert.equal(`kovris ${version}`, runConsole(['--version']).stdout.split('\n')[0]);
  for (const args of [...designs, ...refusals, ['--help'], ['horn', '--help']]) {
    await t.test(args.join(' '), async () => {
      const con = runConsole(args);
      if (designs.includes(args)) assert.equal(con.status, 0, con.stderr);
      if (refusals.includes(args)) assert.notEqual(con.status, 0);
      assertSame(await runPage(args), con, args.join(' '));
    });
  }
});

// The option list of a design as the page's fields: name -> value ("" for
// a switch), a repeated option's values joined by ";".
function fieldsOf(args) {
  const fields = new Map();
  for (let i = 1; i < args.length; ++i) {
    const name = args[i].slice(2);
    if (name === 'json') continue;
    const next = args[i + 1];
    if (next === undefined || next.startsWith('--') && !/^--?\d/.test(next)) { fields.set(name, null); continue; }
    fields.set(name, fields.has(name) ? fields.get(name) + ';' + next : next);
    ++i;
  }
  return fields;
}

async function fillForm(args) {
  const form = page.locator(`form[data-command="${args[0]}"]`);
  await form.evaluate((f) => f.reset());
  for (const [name, value] of fieldsOf(args)) {
    const input = form.locator(`[name="${name}"]`);
    if (value === null) await input.check();
    else await input.fill(value);
  }
  await form.locator('button[type=submit]').click();
  return page.locator(`#cmd-${args[0]} .results`);
}

// The figures of the console's JSON, in its order, as the page's table is
// to show them: every value outside the echo of the input and the warnings.
function jsonFigures(value, top = true, out = []) {
  if (value && typeof value === 'object' && !Array.isArray(value)) {
    for (const [k, v] of Object.entries(value))
      if (!(top && ['command', 'input', 'warnings'].includes(k))) jsonFigures(v, false, out);
  } else if (Array.isArray(value) && value.some((v) => v && typeof v === 'object')) {
    for (const v of value) jsonFigures(v, false, out);
  } else out.push(Array.isArray(value) ? value.join(', ') : String(value));
  return out;
}

test('each form filled field by field shows the console\'s JSON and figures', async (t) => {
  for (const args of designs.filter((a) => a.includes('--json'))) {
    await t.test(args.join(' '), async () => {
      const con = runConsole(args);
      const door = await runPage(args);
      const results = await fillForm(args);
      const json = await results.locator('pre[data-json]').textContent();
      assert.equal(json, door.stdout);
      assertSameText(json, con.stdout, args.join(' '));
      const shown = await results.locator('table.figures td[data-value]').allTextContents();
      assert.deepEqual(shown, jsonFigures(JSON.parse(door.stdout)));
      assert.equal(shown.length, jsonFigures(JSON.parse(con.stdout)).length);
      const warnings = JSON.parse(con.stdout).warnings || [];
      assert.equal(await results.locator('ul.warnings li').count(), warnings.length);
    });
  }
});

test('refusals and usage errors are in the alert in the command\'s words', async (t) => {
  for (const args of refusals.filter((a) => a[0] !== 'no-such-command')) {
    await t.test(args.join(' '), async () => {
      const con = runConsole(args);
      const results = await fillForm(args);
      assert.equal(await results.locator('[role=alert]').first().textContent(), con.stderr);
      assert.equal(await results.locator('pre[data-json]').count(), 0);
    });
  }
});

// The saved downloads read back as their machines read them. The cut
// outlines of the SVG and the DXF (the project's reader, ezdxf for the DXF)
// are the horn's four sides: trapezoids whose narrow ends are WR90's inside
// sides, 22.86 and 10.16 mm, and whose wide ends are the mouth's. The PDF's
// page is A4 (210 by 297 mm, the paper the page is set to), and Ghostscript
// takes the PostScript whole.
function measureHornFiles(dir, design) {
  const reader = path.join(root, 'dialogue/support/cut_lines.py');
  for (const name of ['horn.svg', 'horn.dxf']) {
    const r = spawnSync('/usr/bin/python3', [reader, path.join(dir, name)], { encoding: 'utf8' });
    assert.equal(r.status, 0, `${name}: ${r.stderr}`);
    const rings = r.stdout.split('\n').filter((l) => l.startsWith('ring ')).map((l) => l.split(' ').slice(1).map(Number));
    assert.equal(rings.length, 4, `${name}: four pieces`);
    const ends = rings.map((p) => {
      const w1 = Math.hypot(p[6] - p[0], p[7] - p[1]);
      const w2 = Math.hypot(p[4] - p[2], p[5] - p[3]);
      return [Math.min(w1, w2), Math.max(w1, w2)];
    }).sort((a, b) => a[0] - b[0]);
    const want = [[10.16, design.mouth_e_mm], [10.16, design.mouth_e_mm],
                  [22.86, design.mouth_h_mm], [22.86, design.mouth_h_mm]];
    ends.forEach(([narrow, wide], i) => {
      assert.ok(Math.abs(narrow - want[i][0]) <= 0.2, `${name}: narrow end ${narrow} mm, not ${want[i][0]}`);
      assert.ok(Math.abs(wide - want[i][1]) <= 0.2, `${name}: wide end ${wide} mm, not ${want[i][1]}`);
    });
  }
  const info = spawnSync('pdfinfo', [path.join(dir, 'horn.pdf')], { encoding: 'utf8' });
  const m = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info.stdout);
  assert.ok(m, `pdfinfo: ${info.stderr}`);
  assert.ok(Math.abs(+m[1] * 25.4 / 72 - 210) <= 0.2 && Math.abs(+m[2] * 25.4 / 72 - 297) <= 0.2,
            `PDF page ${m[1]} x ${m[2]} pt, not A4`);
  const gs = spawnSync('gs', ['-q', '-dNOPAUSE', '-dBATCH', '-dSAFER', '-sDEVICE=bbox', path.join(dir, 'horn.ps')],
                       { encoding: 'utf8' });
  assert.equal(gs.status, 0, gs.stderr);
  const boxes = [...gs.stderr.matchAll(/%%HiResBoundingBox: ([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)/g)];
  assert.equal(boxes.length, 2, 'two pages of the PostScript drawn');
  for (const b of boxes) assert.ok(+b[3] <= 595.3 && +b[4] <= 841.9, 'drawn within A4');
}

test('downloads and the preview are the console program\'s files', async () => {
  const args = ['horn', '--freq', '10368', '--guide', 'WR90', '--gain', '20', '--template', 'horn.svg', '--json'];
  const results = await fillForm(args);
  const links = results.locator('a[download]');
  const forms = await links.evaluateAll((as) => as.map((a) => a.getAttribute('data-form')));
  for (const form of ['ps', 'pdf', 'svg', 'dxf']) assert.ok(forms.includes(form), `a ${form} download`);
  for (let i = 0; i < await links.count(); ++i) {
    const [download] = await Promise.all([page.waitForEvent('download'), links.nth(i).click()]);
    const name = download.suggestedFilename();
    const saved = path.join(outDir, 'downloads', name);
    await download.saveAs(saved);
    const con = runConsole(args.map((a) => (a === 'horn.svg' ? name : a)));
    assert.ok(fs.readFileSync(saved).equals(con.files[name]), `download ${name}`);
  }
  measureHornFiles(path.join(outDir, 'downloads'), JSON.parse(runConsole(args).stdout));
  const src = await results.locator('img[data-preview="horn.svg"]').getAttribute('src');
  const svg = Buffer.from(src.replace(/^data:image\/svg\+xml;base64,/, ''), 'base64');
  assert.ok(svg.equals(runConsole(args).files['horn.svg']), 'preview is the SVG');
  // Printed from the page, the preview is at the SVG's own size: 1 mm is
  // 96/25.4 CSS pixels, as a printer at 100 % takes it.
  const mm = /width="([\d.]+)mm" height="([\d.]+)mm"/.exec(svg.toString());
  await page.emulateMedia({ media: 'print' });
  const box = await results.locator('img[data-preview="horn.svg"]').boundingBox();
  await page.emulateMedia({ media: 'screen' });
  assert.ok(Math.abs(box.width * 25.4 / 96 - +mm[1]) <= 0.2, `printed ${box.width * 25.4 / 96} mm wide, not ${mm[1]}`);
  assert.ok(Math.abs(box.height * 25.4 / 96 - +mm[2]) <= 0.2, `printed ${box.height * 25.4 / 96} mm high, not ${mm[2]}`);
  fs.mkdirSync(path.join(outDir, 'screenshots'), { recursive: true });
  await page.locator('#cmd-horn').screenshot({ path: path.join(outDir, 'screenshots/horn.png') });
});

test('pattern: the plot drawn from the command\'s SVG, the feed\'s lines in the table', async () => {
  const args = ['pattern', '--freq', '10368', '--guide', 'WR90', '--horn', '135,100,150', '--fd', '0.45', '--dish', '600'];
  const results = await fillForm(args);
  const con = runConsole([...args, '--plot', 'pattern.svg']);
  const src = await results.locator('img[data-preview="pattern.svg"]').getAttribute('src');
  assert.ok(Buffer.from(src.split(',')[1], 'base64').equals(con.files['pattern.svg']));
  const names = await results.locator('table.figures th[scope=row]').allTextContents();
  const feedLines = con.stdout.split('\n').filter((l) => /^# [^:]{2,60}: /.test(l)).map((l) => l.slice(2).split(':')[0]);
  assert.deepEqual(names, feedLines);
  assert.ok(names.some((n) => /phase centre/.test(n)) && names.some((n) => /efficiency/.test(n)));
  assert.match(await page.locator('#cmd-pattern .note').textContent(), /openEMS/);
  await page.locator('#cmd-pattern').screenshot({ path: path.join(outDir, 'screenshots/pattern.png') });
});

test('pattern reads a template the console wrote, through the door and the form', async () => {
  const made = runConsole(['horn', '--freq', '10368', '--guide', 'WR90', '--gain', '20', '--template', 'h.pdf']);
  const template = made.files['h.pdf'];
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kovris-web-'));
  fs.writeFileSync(path.join(dir, 'h.pdf'), template);
  const con = spawnSync(consoleProgram, ['pattern', '--fd', '0.5', 'h.pdf'],
                        { cwd: dir, encoding: 'utf8', env: { ...process.env, PAPERSIZE: 'a4' } });
  fs.rmSync(dir, { recursive: true });
  assert.equal(con.status, 0, con.stderr);
  const web = await page.evaluate((bytes) => {
    const r = window.kovris.run(['pattern', '--fd', '0.5', 'h.pdf'], { 'h.pdf': new Uint8Array(bytes) });
    return { status: r.status, stdout: r.stdout, stderr: r.stderr, files: Object.keys(r.files) };
  }, Array.from(template));
  assert.deepEqual(web, { status: 0, stdout: con.stdout, stderr: con.stderr, files: [] });
  const form = page.locator('form[data-command="pattern"]');
  await form.evaluate((f) => f.reset());
  await form.locator('[name="fd"]').fill('0.5');
  await form.locator('[name="TEMPLATE"]').setInputFiles({ name: 'h.pdf', mimeType: 'application/pdf', buffer: template });
  await form.locator('button[type=submit]').click();
  await page.waitForFunction(() => document.querySelector('#cmd-pattern pre[data-output]'));
  assert.equal(await page.locator('#cmd-pattern pre[data-output]').textContent(), con.stdout);
});

test('every command of the console is a form, or said to need the console', async () => {
  const help = runConsole(['--help']).stdout;
  const names = help.split('Commands:\n')[1].split('\n\n')[0].split('\n').map((l) => l.trim().split(/\s+/)[0]);
  for (const name of names) {
    const forms = await page.locator(`form[data-command="${name}"]`).count();
    const section = await page.locator(`#cmd-${name}`).count();
    assert.equal(section, 1, name);
    if (name !== 'simulate') assert.equal(forms, 1, `form for ${name}`);
  }
  assert.equal(await page.locator('form[data-command="simulate"]').count(), 0);
  // Usable at 360 px: nothing wider than the window.
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(width <= 360, `page is ${width} px wide at 360`);
});

test('the keyboard reaches a form and answers it', async () => {
  await page.locator('form[data-command="range"]').evaluate((f) => f.reset());
  await page.locator('#field-range--freq').focus();
  for (const v of ['10368', '600', '30', '3']) { await page.keyboard.type(v); await page.keyboard.press('Tab'); }
  await page.locator('form[data-command="range"] button').focus();
  await page.keyboard.press('Enter');
  const con = runConsole(['range', '--freq', '10368', '--aperture', '600', '--length', '30', '--height', '3', '--json']);
  assertSameText(await page.locator('#cmd-range pre[data-json]').textContent(), con.stdout, 'range by keyboard');
});

test('benchmark: ready time, size, a horn with its template', async () => {
  const ms = await page.evaluate(() => {
    const args = ['horn', '--freq', '10368', '--guide', 'WR90', '--gain', '20', '--template', 'horn.svg', '--json'];
    const times = [];
    for (let i = 0; i < 30; ++i) { const t = performance.now(); window.kovris.run(args); times.push(performance.now() - t); }
    return times.sort((a, b) => a - b)[15];
  });
  // The whole answer of the horn form with a template: its run, the run of
  // each other form of the template, the table, the preview and the links.
  await fillForm(['horn', '--freq', '10368', '--guide', 'WR90', '--gain', '20', '--template', 'horn.svg']);
  const formMs = await page.evaluate(async () => {
    const form = document.querySelector('form[data-command="horn"]');
    const times = [];
    for (let i = 0; i < 10; ++i) {
      const t = performance.now();
      form.requestSubmit();
      await new Promise((r) => setTimeout(r));
      times.push(performance.now() - t);
    }
    return times.sort((a, b) => a - b)[5];
  });
  const size = fs.statSync(pageFile).size;
  if (lastDigits.length)
    process.stdout.write(`# JSON numbers differing from the console's in their last digits: ${lastDigits.join('; ')}\n`);
  const line = `ready ${readyMs} ms from file://; index.html ${size} bytes; horn with an SVG template ${ms.toFixed(1)} ms a run (median of 30), the horn form's whole answer with all four forms of the template ${formMs.toFixed(1)} ms (median of 10)\n`;
  fs.writeFileSync(path.join(outDir, 'benchmark.txt'), line);
  process.stdout.write('# ' + line);
  assert.ok(size <= 3 * 1024 * 1024, 'index.html at most 3 MB');
});
