// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The prose of entries I and P.
//
// Both texts are fixed: the same words go to the screen and to the file the
// user names, so they are written straight to whatever stream is given. No
// line is longer than 78 characters, so the text fits an 80-column console
// and prints on any printer without wrapping.
#include <ostream>

#include "shell/help_text.h"

// Where `cmake --install` puts the calibration square; the build passes the
// real data folder so that the printing help names the file as installed.
#ifndef KOVRIS_DATADIR
#define KOVRIS_DATADIR "/usr/local/share"
#endif
// The Windows program names the file beside it instead.
#ifndef KOVRIS_CALIBRATION_FILE
#define KOVRIS_CALIBRATION_FILE KOVRIS_DATADIR "/kovris/calibrate.ps"
#endif

// The whole text is one raw string literal sent by a single insertion, so line breaks, leading
// spaces, quotes and brackets go out exactly as they stand here, and only the sequence of closing
// bracket, txt and quote ends it. The text opens right after the bracket, so no blank line comes
// first. Limits such as 10 to 25 dB, the 10 mm overlap or 400 sheets are plain words, not taken
// from constants: when the program's behaviour changes, the wording must be changed by hand. The
// stream's state is not checked or reported, so a caller writing to a file must test it
// afterwards.
void info_listing(std::ostream& ostrm) {
  ostrm << R"txt(KOVRIS does the calculations for several kinds of microwave antenna:
rectangular and conical horns, parabolic dishes (prime-focus and offset-fed)
and metal-plate lenses. It also helps to set up an antenna range for gain
measurement and turns noise measurements into antenna gain and receiver
noise figure. Several entries write true-scale PostScript templates that
you print, fix to sheet metal and cut out.

VERSION 3:

Offset dishes are now taken to be a section of a parabola whose lower edge
is the centre (the vertex) of the full parabola. The earlier calculations
could leave the bottom edge of the dish offset from that centre, which gave
an error in the tilt angle and a small error in the focal point. Most
offset dishes are made this way, but an oddly shaped one may not fit the
assumption: check the results against the dish itself.

All dimensions are in millimetres. About one millimetre is the accuracy an
antenna needs to work well at 10 GHz, so whole millimetres are fine enough
and easier to measure than fractions of an inch. Entry U switches to
inches for those who prefer them. Frequencies are always typed in MHz.

MENU CHOICES:

  H

Designs an optimum rectangular (pyramidal) horn for a gain you choose
between 10 and 25 dB, at any frequency. You give the frequency and the
inside dimensions of the feeding waveguide: the broad (H-plane) side must
lie between half a wavelength and a little over one wavelength. KOVRIS
finds the axial length and the two apertures, shows the gain and the E- and
H-plane phase centres, and lets you change the dimensions and evaluate the
horn again as often as you like. The design is made for a whole number
of dB: 15.9 dB designs the 15 dB horn. Phase centres are given in
wavelengths inside the horn mouth.

It can then write a PostScript template file of the flat pattern of the
four side plates. Fix the paper template to a sheet of thin copper or
brass, cut the sheet out and fold it on the template lines, solder the
seams together and solder the horn to a waveguide. In the PostScript file
the solder flap's outline is dashed, to be cut, and its hinge solid, to be
folded; a PDF, SVG or DXF template draws cuts solid and folds dashed. A
pattern too tall for one sheet comes as two pages, one E-plane and one
H-plane side plate, each to be cut out twice. See entry P for printing the
template at true scale.

  E

Calculates the gain and the other parameters of an existing horn. Measure
the inside of its waveguide, its two apertures and its axial length, from
the waveguide end to the mouth; the waveguide must not be wider than the
H-plane aperture. KOVRIS shows the gain and the phase centres, and it can
also make a template, to copy a horn that is known to work well.

  D

Dish calculations. Lay a straightedge across the rim and measure the depth
at the centre: from the diameter and that depth KOVRIS finds the focal
length and the f/D ratio, which you need to choose the feed (you may also
type the f/D directly). It shows the angle that the rim subtends at the
focus, the space attenuation to the rim, the feed taper for a 10 dB edge
illumination, the diameter and beamwidth of a simple feed horn that gives
that taper, and the gain at 50 % aperture efficiency.

For smaller dishes it can make a template of the dish profile, half the
cross-section from the centre to the rim, drawn in a box whose sides are
the dish axis and the aperture plane. Cut along the curve and use the
cut-out as a gauge to check the curve of the dish. When the centre of the
dish is flat or has a hole, a template for a slightly larger or smaller
f/D may fit better.

  L

Designs a metal-plate lens fed by a rectangular horn. The lens is a stack
of flat metal plates parallel to the E-field and a fixed distance apart;
between the plates the wave travels faster than in free space, so the lens
is thicker at its rim than at its centre. You give the frequency, the
approximate lens diameter, the plate spacing, the waveguide and the horn.
KOVRIS shows the focal length, the gain, the distance from the horn to the
lens and the curve radius and width of every plate; the report can be
saved to a text file together with a sketch. The diameter is adjusted
to a whole number of plate pairs. When the horn's phase centres differ, the
report gives plate shifts that correct the H-plane; when the plates grow
too wide, it gives the step of a zoned lens.

Entry H may be used to design the feed horn first. A few trials may be
needed: the optimum horns of entry H do not usually have the matched E- and
H-plane phase centres that a lens needs, and adjusting the horn dimensions
helps. There are no templates: the lens curves are circles, best drawn with
a compass.

  R

Range design for antenna measurement. For the largest aperture you mean to
measure, KOVRIS gives the minimum range length (the Rayleigh distance) and
a measurement height. You then type the length and height you actually
have; KOVRIS warns when either is too small and gives the height of the
source antenna that puts the peak of the field, where the wave reflected
from the ground adds to the direct wave, at the measurement height. The
range length and the measurement height are typed in metres, or in feet
when inches are chosen.

  M  (was C in previous versions)

Converts the readings of a noise-figure meter into antenna gain. Point a
standard gain antenna of known gain and then the antenna under test at the
same noise source and note the meter reading for each: from the meter's
calibration setting KOVRIS recovers the two Y factors, and their difference
is the difference in gain. With the aperture diameter it also gives the
aperture efficiency. Repeat with as many pairs of readings as you like.

  P

A short explanation of how to print the PostScript template files true to
scale, with a calibration file and two small scripts. The explanation is
also saved to a text file whose name you type.

  I

This summary. At the menu, press the first letter of an entry: no ENTER is
needed. Answer each question and press ENTER; after an entry, type any
letter and ENTER to see the menu again. This text can be saved to a file.
Outside the menu, the command kovris pattern TEMPLATE prints the E- and
H-plane patterns of a horn from its template, with the beamwidths and the
edge taper and efficiency it gives a dish (see kovris pattern --help).

Every file KOVRIS writes (templates, the lens report, these help texts) is
made in the current folder, or where the name you type says, and is named
exactly as typed: no extension is added, and .PS is only a suggestion for
templates. A file of the same name is replaced without a question. A file
that cannot be written is reported, and the entry goes on without it.

The ending of a template's name, in capitals or not, picks its form:
.pdf gives a PDF for any printer, .svg an SVG drawing for a browser or a
laser cutter, .dxf a DXF drawing in millimetres for a CAD program or a
CNC machine; every other name gives the PostScript file. All are drawn at
true size, and the questions are the same for every form.

A PostScript or PDF template that does not fit the paper it is printed
on (entry P says how it is set), labels included, comes with a warning
that says by how much and with the whole drawing tiled at true size over
sheets of that paper in a second file named with -sheets before the
ending: cone.ps gives cone-sheets.ps. Its first page is a map of the
sheets. Each sheet shows its part with a 10 mm blank margin, overlaps its
neighbours by 10 mm, and carries a thin line where each neighbour's part
begins, crosses in the overlap, its row and column, and 100 mm rulers.
Print every sheet at 100 %. Where a sheet has a neighbour on its right or
below, trim the blank margin off that side at the edge of the print, lay
the trimmed edge on the neighbour's thin line with the crosses over the
neighbour's crosses (they mark the same points of the drawing), and tape.
Over 400 sheets are not made. Old sheets of the same name are replaced,
or removed when the drawing fits; a file KOVRIS did not write is never
touched. A name typed with a blank in it ends at the blank: KOVRIS says
so and drops the rest of the line.

  U

Chooses millimetres or inches for the dimensions you type and read.
Millimetres are the default; the choice lasts until you change it again
or leave the program. Templates are always drawn at true size.

  O

Offset-fed reflectors with an oval rim. A curve fit finds the focal point
and the tilt angle for aiming the dish. You measure the large and the small
axis of the rim and, with a straightedge across the rim along the large
axis, the depth of the deepest point and its distance from the bottom
edge. KOVRIS shows where the focus lies, how far to tilt the dish for a
beam on the horizon, the feed angles, the beamwidth and equivalent f/D of
a suitable feed, and the gain. Reflectors that are not oval need other
methods. Entry T does the same with more measured points, fitting the
curve to all of them. A rectangular feedhorn for the dish can then be
designed with entry F.

  F

Designs a rectangular feedhorn for a dish of given f/D from a straight-line
approximation to the G3RPE curves: accurate to about 2 % for f/D below 0.8
and to about 6 % above. It makes a template as entry H does.

The E- and H-plane phase centres of such a horn need not match: adjust the
axial length until they match within 0.1 wavelength and the phase centre
error messages go away. Symmetric illumination is assumed; for a reflector
that needs different illumination angles in the two planes, run this
option once for each angle and build the horn from both results. Mount the
horn so that its E-plane follows the polarization.

  N

Receiver noise figure from the noise of cold sky and warm ground. Type the
sky and ground temperatures once, then point the antenna at the sky and at
the ground and type the ratio of the two noise readings (the Y factor, in
dB) as many times as you like: KOVRIS gives the receiver noise temperature
and noise figure for each. The ground temperature is asked in kelvin, or
in degrees Fahrenheit when inches are chosen.

  C

Conical horn design and gain. You give the frequency, the diameters of the
input waveguide and of the aperture, and either the axial length or the
flare angle; KOVRIS finds the other one, the simple aperture gain and the
gain corrected for the phase error across the aperture. The template shows
its three dimensions on the screen as well.

Simple conical horns are not recommended as dish feeds: their E- and
H-plane phase centres differ (corrugated scalar horns avoid this). The
option can also make a template for the flare section of a W2IMU feed from
its input and output diameters and its flare angle.

Fix the paper template to thin copper or brass, cut it out and roll it up
until the straight edges meet, solder along them and solder the horn to a
circular waveguide. A horn too large for the paper comes tiled over
several sheets as well, as told above. See entry P for printing.

  G

Designs the optimal conical horn for a given gain: the horn that reaches
the gain with the least material, at an efficiency of about 52 %. You give
the frequency, the gain and the input waveguide diameter; KOVRIS gives the
aperture, the flare angle and the axial length, checks the gain, and can
make a template as entry C does.

  W

W2IMU dual-mode feedhorns, with a range of apertures for dishes of
different f/D; KOVRIS can suggest an aperture for your f/D. The horn is a
circular waveguide, a short flare and a straight phasing section. The
flared section creates the second mode, and its flare angle sets the ratio
of the two modes; the phasing section brings them into step at the mouth.
A template for the flare section is made as for the conical horn.

  Q

'Q' for Quit ends the program.


)txt";
}

// Three adjacent literals are joined at compile time, so KOVRIS_CALIBRATION_FILE must expand to a
// string literal; a variable would not compile. With the defaults it gives
// /usr/local/share/kovris/calibrate.ps. The six spaces before the first closing bracket indent
// that path, and the line break opening the last literal ends its line: keep both when editing.
// The indent and the default path take 42 columns, but a build path longer than 72 characters
// passes the 78-column limit. The macro is an ordinary literal, so backslashes in it need
// escaping, unlike in the raw text. The scale example is 4 / 4.04 = 0.990 and 4 / 3.98 = 1.005.
void post_print(std::ostream& ostrm) {
  ostrm << R"txt(
            PRINTING POSTSCRIPT[tm] FILES

      The templates of KOVRIS are PostScript files drawn at true scale: a
      millimetre on the paper is a millimetre on the antenna. The easiest
      way to print them is a PostScript laser printer, which takes the
      file as it is. For any other printer, and to look at a file on the
      screen, you need software that interprets PostScript. The free,
      open-source Ghostscript interpreter is one; it drives most laser,
      inkjet and dot-matrix printers. It is easiest to use from the two
      short scripts shown below, so that its options need not be typed
      every time. When you start Ghostscript by hand it waits at its GS>
      prompt after the last page: leave it properly by typing quit and
      ENTER, so that the last page is sent out and the printer released.

      Most printers today take PDF rather than PostScript. Type a
      template's name ending in .pdf (horn.pdf) and KOVRIS writes a PDF
      itself at true size, on the system's paper: the PAPERSIZE setting,
      else the file named by PAPERCONF, else /etc/papersize (a4, letter,
      ...); with none set, 210 by 279.4 mm, for both A4 and US Letter. A
      name ending in .svg gives an SVG drawing, .dxf a DXF drawing in mm,
      for laser cutters; any other name the PostScript file. PDF, SVG and
      DXF draw cuts solid, folds dashed; the PostScript keeps its own
      marks: a horn's solder flap has a dashed outline, to cut, and a
      solid hinge, to fold. kovris-pdf FILE turns a PostScript template
      into a PDF with the same marks (FILE with .pdf for its ending).
      Print a PDF at actual size (100 %), never with "fit to page", and
      check it with a ruler: the printer correction below is a line of
      the PostScript files.

      A template is a plain text file. Its lines that begin with % are
      comments: they describe the design and tell how to cut and assemble
      the part, and the printer does not print them.

      Printers do not all print true to size, and the paper feed of a
      dot-matrix printer may stretch or shrink a drawing by a few per cent.
      Before cutting metal, print the calibration file
      )txt" KOVRIS_CALIBRATION_FILE R"txt(
      which draws a square exactly four inches (101.6 mm) on a side, and
      measure the square across and up the page. Every template, and the
      calibration file too, has near its beginning the line

              1.0 1.0 scale

      The first number scales x (horizontal, across the page) and the
      second scales y (vertical, up the page). Copy the calibration file to
      your own folder and edit that line with any text editor: if the
      square measured 4.04 inches across and 3.98 inches up, make it
      0.990 1.005 scale (4 divided by what you measured). Print it again
      and repeat until the square is exactly four inches on both sides.
      Then put the same two numbers into every template you print on that
      printer, before printing it.

      Send the file to the printer as it is. Where a print dialogue offers
      "fit to page", "shrink to fit" or a percentage, turn that scaling off:
      it would undo the true scale. Before you cut, check one or two
      lengths of the printed template with a ruler against the dimensions
      that KOVRIS showed on the screen.

      A template larger than the paper (labels included) is written
      whole, a warning says by how much, and the drawing also goes at
      true size onto sheets of that paper in a second file: cone.ps gives
      cone-sheets.ps. Print every sheet at 100 %. Where a sheet has a
      neighbour on its right or below, trim the blank margin off that
      side at the edge of the print, lay the trimmed edge on the
      neighbour's thin line with the crosses over the neighbour's crosses
      (they mark the same points of the drawing), and tape.

      On Debian and the systems built on it, Ghostscript is the package
      ghostscript; install it with

         sudo apt-get install ghostscript

      Most other systems offer it in their package collections as well.
      It can also be built from its source archives: unpack them, then
      build and install as the instructions inside say. Commercial
      PostScript interpreters do the same work; whichever one you use,
      print the calibration square through it first.

      Two small scripts come with KOVRIS and are installed beside it.
      kovris-view FILE shows FILE on the screen. Press ENTER in the
      terminal for the next page; the viewer closes after the last one.
      kovris-print FILE [DEVICE] prints FILE on a 9-pin dot-matrix printer
      at 60 by 60 dots per inch, on the printer port /dev/lp0 or on the
      DEVICE or file named. For another printer, change the device name
      after -sDEVICE= (gs -h lists them). -dSAFER keeps the PostScript
      file from touching any other file on your computer. Both scripts
      stop with a usage line when no FILE is given.

      The batch files are as follows:

      kovris-view

   gs -dSAFER -dBATCH -- "$1"

      kovris-print

   gs -q -dSAFER -sDEVICE=epson -r60x60 -o "${2:-/dev/lp0}" -- "$1"
)txt";
}
