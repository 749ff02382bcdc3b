// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Independent pieces of work done side by side on the machine's cores, such as the samples of the
// curves of one drawing: the result is the same as doing them one after another.

#include <functional>
#include <vector>

// Runs every job and returns when all are done; the calling thread takes its share. Jobs must not
// touch the same data.
void SideBySide(const std::vector<std::function<void()>>& jobs);
