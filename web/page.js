// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The page over the door: one form per command, built from the program's
// own words. The list of commands is `kovris --help`'s, each form's fields
// are the options its `kovris COMMAND --help` gives (named as the options,
// labelled and hinted by their help text), so the page follows whatever the
// commands become. Answering runs the command through window.kovris.run and
// shows what it printed: the JSON as it is, its figures as a table, the
// refusal in the command's words; the files it writes are previewed (SVG)
// and offered for download byte for byte.
(function () {
  var door = window.kovris;

  function el(tag, attrs, children) {
    var e = document.createElement(tag);
    Object.keys(attrs || {}).forEach(function (k) {
      if (k === 'text') e.textContent = attrs[k];
      else e.setAttribute(k, attrs[k]);
    });
    (children || []).forEach(function (c) { if (c) e.appendChild(c); });
    return e;
  }

  // "  name          summary" lines after "Commands:" in kovris --help.
  function commandList(help) {
    var list = [], inList = false;
    help.split('\n').forEach(function (line) {
      if (line === 'Commands:') { inList = true; return; }
      if (!inList) return;
      var m = /^  (\S+)\s+(\S.*)$/.exec(line);
      if (m) list.push({name: m[1], summary: m[2]});
      else inList = false;
    });
    return list;
  }

  // The options of a command's --help: "  --name META   help", the help going
  // on in the indented lines below; an option listed twice (pattern's
  // --guide) has both helps. Also the words standing alone in the usage
  // line (pattern's TEMPLATE): a file the command reads.
  function optionList(help) {
    var options = [], byName = {}, current = null, positional = [];
    var usage = (help.split('\n')[0] || '').replace(/\[[^\]]*\]/g, '');
    var words = usage.split(/\s+/);
    words.forEach(function (w, i) {
      if (i > 2 && /^[A-Z][A-Z_]+$/.test(w) && !/^-/.test(words[i - 1]))
        positional.push(w);
    });
    help.split('\n').forEach(function (line) {
      var m = /^  (--[a-z][a-z0-9-]*)(?: (\S+))?(?:\s{2,}(\S.*))?$/.exec(line);
      if (m) {
        var known = byName[m[1]];
        if (known) {
          known.help += ' Or ' + (m[2] ? m[2] + ': ' : '') + (m[3] || '');
          current = known;
        } else {
          current = {option: m[1], meta: m[2] || '', help: m[3] || ''};
          byName[m[1]] = current;
          options.push(current);
        }
        return;
      }
      m = /^\s{6,}(\S.*)$/.exec(line);
      if (current && m) current.help += (current.help ? ' ' : '') + m[1];
      else current = null;
    });
    var lines = help.split('\n');
    positional = positional.map(function (word) {
      var about = lines.filter(function (l) { return l.indexOf(word + ' is') === 0; });
      var text = about.length ? help.slice(help.indexOf(about[0])).split('\n\n')[0]
                               .replace(/\s+/g, ' ') : word;
      return {word: word, help: text};
    });
    return {options: options, positional: positional};
  }

  // The endings a file option takes, from its help (".pdf, .svg"), with
  // PostScript's .ps where the help names it as the default form.
  function endingsOf(help) {
    var found = [];
    if (/PostScript/.test(help)) found.push('ps');
    (help.match(/\(\.[a-z]+(?:[ ,a-z.]*)\)|\.[a-z]{2,3}\b/g) || []).join(' ')
        .replace(/\.([a-z]{2,3})\b/g, function (_, e) {
          if (found.indexOf(e) < 0 && e !== 'eps') found.push(e);
        });
    return found;
  }

  // A figure's unit, from the ending of its JSON name (gain_dbi: dBi).
  var kUnits = {mm: 'mm', m: 'm', mhz: 'MHz', ghz: 'GHz', db: 'dB', dbi: 'dBi',
                deg: '°', k: 'K', wavelengths: 'λ', percent: '%', s: 's',
                in: 'in', ft: 'ft', dbk: 'dBK'};
  function figureName(key) {
    var m = /^(.*)_([a-z]+)$/.exec(key);
    if (m && kUnits[m[2]]) return {name: m[1].replace(/_/g, ' '), unit: kUnits[m[2]]};
    return {name: key.replace(/_/g, ' '), unit: ''};
  }

  function figureRows(value, path, rows) {
    if (value !== null && typeof value === 'object' && !Array.isArray(value)) {
      Object.keys(value).forEach(function (k) {
        if (path === '' && (k === 'command' || k === 'input' || k === 'warnings')) return;
        figureRows(value[k], path ? path + ' ' + k : k, rows);
      });
    } else if (Array.isArray(value) && value.some(function (v) { return typeof v === 'object' && v; })) {
      value.forEach(function (v, i) { figureRows(v, path + ' ' + (i + 1), rows); });
    } else {
      var words = path.split(' ');
      var last = figureName(words.pop());
      rows.push({name: words.concat([last.name]).join(' '),
                 value: Array.isArray(value) ? value.join(', ') : String(value),
                 unit: last.unit});
    }
  }

  // The figures of a command shown as text (pattern): its "# name: value"
  // lines after the table.
  function commentRows(text) {
    var rows = [];
    text.split('\n').forEach(function (line) {
      var m = /^# ([^:]{2,60}): (.*)$/.exec(line);
      if (m) rows.push({name: m[1], value: m[2], unit: ''});
    });
    return rows;
  }

  function formOf(file) {
    var m = /\.([a-z0-9]+)$/i.exec(file);
    var ending = m ? m[1].toLowerCase() : 'file';
    return /-sheets\./.test(file) ? 'sheets-' + ending : ending;
  }

  function bytesUrl(bytes, type) {
    return URL.createObjectURL(new Blob([bytes], {type: type}));
  }

  function buildForm(command, help, consoleOnly) {
    var parsed = optionList(help);
    var id = 'cmd-' + command.name;
    var section = el('section', {id: id, 'aria-labelledby': id + '-title'});
    section.appendChild(el('h2', {id: id + '-title', text: command.name}));
    section.appendChild(el('p', {'class': 'summary', text: command.summary}));
    var form = el('form', {'data-command': command.name, novalidate: ''});
    var fields = [];
    var hasJson = false;
    parsed.options.forEach(function (o) {
      var name = o.option.slice(2);
      if (name === 'help') return;
      // The pattern command's table is its answer: the page shows its
      // text, as it shows the entries' reports, and not its JSON.
      if (name === 'json') { hasJson = command.name !== 'pattern'; return; }
      var fid = 'field-' + command.name + '--' + name;
      var label = o.help.split(/;|, or |: /)[0];
      var hint = el('span', {'class': 'hint', id: fid + '-hint',
                             text: o.option + (o.meta ? ' ' + o.meta : '') + ': ' + o.help});
      var input;
      if (!o.meta) {
        input = el('input', {type: 'checkbox', name: name, id: fid,
                             'aria-describedby': fid + '-hint'});
        form.appendChild(el('div', {'class': 'field check'},
            [input, el('label', {'for': fid, text: label}), hint]));
      } else {
        input = el('input', {type: 'text', name: name, id: fid, autocomplete: 'off',
                             spellcheck: 'false', 'aria-describedby': fid + '-hint'});
        if (o.meta === 'FILE') input.setAttribute('placeholder', command.name + '.' +
            (endingsOf(o.help)[0] || 'txt'));
        form.appendChild(el('div', {'class': 'field'},
            [el('label', {'for': fid, text: label}), input, hint]));
      }
      fields.push({option: o.option, name: name, meta: o.meta, help: o.help, input: input});
    });
    parsed.positional.forEach(function (p) {
      var fid = 'field-' + command.name + '--' + p.word.toLowerCase();
      var input = el('input', {type: 'file', name: p.word, id: fid,
                               'aria-describedby': fid + '-hint'});
      form.appendChild(el('div', {'class': 'field'}, [
        el('label', {'for': fid, text: p.word + ' (instead of the options above)'}), input,
        el('span', {'class': 'hint', id: fid + '-hint', text: p.help})]));
      fields.push({positional: p.word, input: input});
    });
    form.appendChild(el('p', {'class': 'hint', text:
        'Several values for an option given more than once: separate them with ";".'}));
    form.appendChild(el('button', {type: 'submit', text: 'Answer'}));
    section.appendChild(form);
    consoleOnly.forEach(function (c) {
      if (new RegExp('kovris ' + command.name + '\\b').test(c.help))
        section.appendChild(el('p', {'class': 'note', text: 'The full-wave check needs the ' +
            'openEMS field solver, which a web page cannot start: run it at a console, ' +
            'as in '}, [el('code', {text: c.usage})]));
    });
    var results = el('div', {'class': 'results', 'aria-live': 'polite'});
    section.appendChild(results);

    function argsOf(fileValue) {
      var args = [command.name], inputs = {};
      fields.forEach(function (f) {
        if (f.positional) {
          if (f.input.files && f.input.files[0]) {
            args.push(f.input.files[0].name);
            inputs[f.input.files[0].name] = f.bytes;
          }
          return;
        }
        if (!f.meta) { if (f.input.checked) args.push(f.option); return; }
        var v = f.meta === 'FILE' && fileValue ? fileValue(f) : f.input.value.trim();
        if (v === '') return;
        v.split(';').forEach(function (part) { args.push(f.option, part.trim()); });
      });
      if (hasJson) args.push('--json');
      return {args: args, inputs: inputs};
    }

    function answer() {
      results.textContent = '';
      var main = argsOf(null);
      var r = door.run(main.args, main.inputs);
      results.appendChild(el('p', {'class': 'command'}, [el('code', {
        'data-args': '', text: 'kovris ' + main.args.map(function (a) {
          return /^[A-Za-z0-9_.,\/=:+-]+$/.test(a) ? a : "'" + a.replace(/'/g, "'\\''") + "'";
        }).join(' ')})]));
      if (r.status !== 0) {
        results.appendChild(el('div', {role: 'alert', 'class': 'alert', 'data-status': r.status,
                                       text: r.stderr || r.stdout}));
        return;
      }
      if (r.stderr) results.appendChild(el('div', {'class': 'warning', role: 'status', text: r.stderr}));
      var rows = [], warnings = [];
      if (hasJson) {
        var json = null;
        try { json = JSON.parse(r.stdout); } catch (e) { json = null; }
        if (json) {
          figureRows(json, '', rows);
          warnings = Array.isArray(json.warnings) ? json.warnings : [];
        }
      } else {
        rows = commentRows(r.stdout);
      }
      var table = el('table', {'class': 'figures'}, [el('thead', {}, [el('tr', {}, [
        el('th', {scope: 'col', text: 'figure'}), el('th', {scope: 'col', text: 'value'}),
        el('th', {scope: 'col', text: 'unit'})])])]);
      var body = el('tbody');
      rows.forEach(function (row) {
        body.appendChild(el('tr', {}, [el('th', {scope: 'row', text: row.name}),
          el('td', {'data-value': '', text: row.value}), el('td', {text: row.unit})]));
      });
      table.appendChild(body);
      var warnList = el('ul', {'class': 'warnings', 'aria-label': 'warnings'});
      warnings.forEach(function (w) {
        warnList.appendChild(el('li', {text: typeof w === 'string' ? w : JSON.stringify(w)}));
      });
      results.appendChild(el('div', {'class': 'figures-and-warnings'}, [table, warnings.length ? warnList : null]));
      results.appendChild(el('pre', hasJson ? {'data-json': '', text: r.stdout}
                                            : {'data-output': '', text: r.stdout}));

      // Every form of each file the command can write: the name given, or
      // the command's name, with each ending the option's help lists.
      var files = {};
      Object.keys(r.files).forEach(function (n) { files[n] = r.files[n]; });
      fields.forEach(function (f) {
        if (f.meta !== 'FILE') return;
        var given = f.input.value.trim();
        var base = given ? given.replace(/\.[A-Za-z]+$/, '') : command.name;
        endingsOf(f.help).forEach(function (ending) {
          var name = base + '.' + ending;
          if (name === given) return;
          var extra = argsOf(function (g) { return g === f ? name : g.input.value.trim(); });
          var e = door.run(extra.args, extra.inputs);
          if (e.status !== 0) {
            results.appendChild(el('div', {role: 'alert', 'class': 'alert', text: e.stderr}));
            return;
          }
          Object.keys(e.files).forEach(function (n) { if (!(n in files)) files[n] = e.files[n]; });
        });
      });
      var names = Object.keys(files).sort();
      names.filter(function (n) { return /\.svg$/i.test(n); }).forEach(function (n) {
        var svg = new TextDecoder().decode(files[n]);
        results.appendChild(el('figure', {'class': 'preview'}, [
          el('img', {'data-preview': n, alt: 'preview of ' + n,
                     src: 'data:image/svg+xml;base64,' + btoa(unescape(encodeURIComponent(svg)))}),
          el('figcaption', {text: n + ' (true size when printed from this page at 100 %)'})]));
      });
      if (names.length) {
        var list = el('ul', {'class': 'downloads', 'aria-label': 'downloads'});
        names.forEach(function (n) {
          list.appendChild(el('li', {}, [el('a', {
            href: bytesUrl(files[n], 'application/octet-stream'), download: n,
            'data-form': formOf(n), text: n + ' (' + files[n].length + ' bytes)'})]));
        });
        results.appendChild(list);
      }
    }

    form.addEventListener('submit', function (ev) {
      ev.preventDefault();
      results.textContent = '';  // no old answer while a file is read
      var reads = fields.filter(function (f) {
        return f.positional && f.input.files && f.input.files[0];
      }).map(function (f) {
        return f.input.files[0].arrayBuffer().then(function (b) { f.bytes = new Uint8Array(b); });
      });
      Promise.all(reads).then(answer);
    });
    return section;
  }

  function build() {
    var main = document.getElementById('kovris-page');
    main.textContent = '';
    var commands = commandList(door.run(['--help']).stdout);
    var consoleOnly = commands.filter(function (c) {
      return door.consoleOnly.indexOf(c.name) >= 0;
    }).map(function (c) {
      var help = door.run([c.name, '--help']).stdout;
      return {name: c.name, help: help,
              usage: (help.split('\n')[0] || '').replace(/^Usage:\s*/, '')};
    });
    var header = el('header', {}, [
      el('h1', {text: 'KOVRIS ' + door.version}),
      el('p', {text: 'Microwave antennas: horns, cones, a dual-mode feed, dishes, lenses, ' +
                     'test ranges and noise measurements, with true-scale cutting templates. ' +
                     'The figures are those of the console program: the page runs its commands.'}),
      el('p', {'class': 'licence'}, door.versionText.split('\n').slice(1, 3).map(function (line) {
        return el('span', {text: line});
      }))]);
    var paper = el('select', {id: 'paper', name: 'paper'}, [
      el('option', {value: '', text: 'the page both A4 and US Letter hold'}),
      el('option', {value: 'a4', text: 'A4'}), el('option', {value: 'letter', text: 'US Letter'}),
      el('option', {value: 'a3', text: 'A3'}), el('option', {value: 'legal', text: 'US Legal'})]);
    paper.addEventListener('change', function () { door.setPaper(paper.value); });
    header.appendChild(el('p', {}, [el('label', {'for': 'paper',
        text: 'Templates laid out for the paper (PAPERSIZE at a console): '}), paper]));
    document.body.insertBefore(header, main);
    var nav = el('nav', {'aria-label': 'commands'});
    var navList = el('ul');
    commands.forEach(function (c) {
      if (door.consoleOnly.indexOf(c.name) >= 0) return;
      navList.appendChild(el('li', {}, [el('a', {href: '#cmd-' + c.name, text: c.name})]));
    });
    nav.appendChild(navList);
    main.appendChild(nav);
    commands.forEach(function (c) {
      if (door.consoleOnly.indexOf(c.name) >= 0) return;
      main.appendChild(buildForm(c, door.run([c.name, '--help']).stdout, consoleOnly));
    });
    consoleOnly.forEach(function (c) {
      var section = el('section', {id: 'cmd-' + c.name}, [el('h2', {text: c.name}),
        el('p', {text: 'Not on this page: it starts the openEMS field solver, which a web page ' +
                       'cannot. Run it at a console:'}), el('pre', {text: c.help})]);
      main.appendChild(section);
    });
    document.body.appendChild(el('footer', {}, [el('p', {}, [
      document.createTextNode('The README tells more: '),
      el('a', {href: '../README.md#the-web-page', text: 'the web page'}),
      document.createTextNode(', '),
      el('a', {href: '../README.md#commands-one-calculation-per-command', text: 'the commands'}),
      document.createTextNode(', '),
      el('a', {href: '../README.md#printing-a-template-at-true-scale', text: 'printing a template at true scale'}),
      document.createTextNode(', '),
      el('a', {href: '../README.md#licence', text: 'the licence'}),
      document.createTextNode('.')])]));
    document.documentElement.setAttribute('data-ready', '');
  }

  door.ready.then(build);
})();
