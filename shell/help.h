// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Entries I and P: the information text and the printing help.
#pragma once

class Console;

/// Menu entry I: the banner and the information text, optionally saved.
void info(Console& con);

/// Menu entry P: the printing help, always saved to a file.
void postinfo(Console& con);
