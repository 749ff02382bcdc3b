// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937_64& Generator()
{
    // A function-local static is built on first use from random_device, so values are random even
    // before SeedRandom is called.
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

std::function<double()>& InjectedSource()
{
    static std::function<double()> source;
    return source;
}

}  // namespace

void SeedRandom()
{
    Generator().seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double NextRandom()
{
    // An injected source takes precedence, and its values are returned as given, unchecked against
    // [0, 1).
    if (InjectedSource())
        return InjectedSource()();
    return std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
}

void InjectRandomSource(std::function<double()> source)
{
    InjectedSource() = std::move(source);
}
