// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The main menu and the program's one loop: banner, menu, key, entry, pause.
#pragma once

class Console;

/// A menu procedure: one entry of the menu, a self-contained dialogue.
using MenuProcedure = void (*)(Console&);

/// The procedure of menu letter `key` (already upper-cased), or nullptr when
/// the letter has none (the menu answers "Huh?").
MenuProcedure menu_procedure(char key);

/// Writes the menu screen; clears the screen first when `clear_screen`.
void menu(Console& con, bool clear_screen);

/// Start-up sequence and key loop. Returns the exit status: 0 on Q, Ctrl-C
/// or the end of the input at the menu, the start-up read or the pause.
int run_program(Console& con, bool clear_screen);
