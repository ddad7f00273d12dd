// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "MessageFormat.h"

#include <span>
#include <string_view>

namespace Tetrafor {

// The languages of the translation files, built into the program (written
// at build time by generators/catalog.py): no file is read at run time.
struct BuiltInLanguage {
    std::string_view language; // "sk", as the files name it
    std::span<const Translation> translations;
};

extern const std::span<const BuiltInLanguage> kBuiltInLanguages;

} // namespace Tetrafor
