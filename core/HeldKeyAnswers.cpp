// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "HeldKeyAnswers.h"

namespace Tetrafor {

HeldKeyAnswers::Next HeldKeyAnswers::keyDown()
{
    held_ = true;
    return {false, Timer::Restart};
}

HeldKeyAnswers::Next HeldKeyAnswers::answer()
{
    if (!held_)
        return {true, Timer::Keep};
    // The key is still down as long as its commands keep coming.
    waiting_ = true;
    return {false, Timer::Restart};
}

HeldKeyAnswers::Next HeldKeyAnswers::keyUp()
{
    if (!held_)
        return {};
    held_ = false;
    const bool said = waiting_;
    waiting_ = false;
    return {said, Timer::Stop};
}

} // namespace Tetrafor
