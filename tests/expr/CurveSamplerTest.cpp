// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CurveSampler.h"

#include "expr/Funksjonsverdi.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

// The engine's answer at x: its value, or nothing when it gives an error number.
std::optional<double> EngineAnswer(const std::string& uttrykk, double x, bool radianer)
{
    const Evaluation evaluation = Funksjonsverdi(uttrykk, x, radianer ? 1 : 0);
    if (evaluation.Feilnr != 0)
        return std::nullopt;
    return evaluation.value;
}

// The sampler's answer is the engine's, bit for bit, and a failure is no value.
void ExpectEnginesAnswer(const std::optional<double>& sampled, const std::string& uttrykk, double x, bool radianer)
{
    const std::optional<double> engine = EngineAnswer(uttrykk, x, radianer);
    ASSERT_EQ(sampled.has_value(), engine.has_value()) << uttrykk << " at " << x;
    if (sampled) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*sampled), std::bit_cast<std::uint64_t>(*engine))
            << uttrykk << " at " << x;
    }
}

struct Case {
    const char* uttrykk;
    double x;
    bool radianer;
    std::optional<double> value;  // worked out by hand; nothing where the expression has no value
};

TEST(CurveSamplerTest, GivesTheEnginesValueOrNothingWhereItFails)
{
    const double pi = std::numbers::pi;
    const std::vector<Case> cases{
        {"2*x^2-3*sin(x)", 2, true, 8 - 3 * std::sin(2.0)},
        {"2*x^2-3*sin(x)", 2, false, 8 - 3 * std::sin(pi / 90)},
        {"sin(x)", 30, false, 0.5},
        {"sin(x)", 30, true, std::sin(30.0)},
        {"sqr(x)", 4, true, 2},
        {"sqr(x)", -1, true, std::nullopt},
        {"1/x", 0, false, std::nullopt},
        {"log(x)", 0, true, std::nullopt},
        {"x^2", 1e200, true, std::nullopt},  // beyond the range of a double
        {"2*", 1, true, std::nullopt},       // no expression at all
        {"2E(X)", 3, true, 2000},            // left to the text engine: x's text makes it 2E3
    };
    for (const Case& c : cases) {
        const CurveSampler sampler(c.uttrykk, c.radianer);
        const std::optional<double> value = sampler.At(c.x);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.uttrykk << " at " << c.x;
        if (value) {
            EXPECT_NEAR(*value, *c.value, 1e-13 * std::max(1.0, std::fabs(*c.value))) << c.uttrykk << " at " << c.x;
        }
        ExpectEnginesAnswer(value, c.uttrykk, c.x, c.radianer);

        std::vector<std::optional<double>> all(1);
        sampler.AtAll(std::vector<double>{c.x}, all);
        EXPECT_EQ(all.front(), value) << c.uttrykk << " at " << c.x;
    }
}

TEST(CurveSamplerTest, AWholeRowOfXAtOnceGivesEachXsValue)
{
    // More x than go through the compiled form in one pass, with failures for x < 0 and at x = 1.
    const std::string uttrykk = "sqr(x)/(x-1)";
    std::vector<double> xs;
    for (int k = -300; k < 300; ++k)
        xs.push_back(k / 100.0);
    for (const bool radianer : {true, false}) {
        const CurveSampler sampler(uttrykk, radianer);
        std::vector<std::optional<double>> values(xs.size());
        sampler.AtAll(xs, values);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_EQ(values[i].has_value(), xs[i] >= 0 && xs[i] != 1) << xs[i];
            ExpectEnginesAnswer(values[i], uttrykk, xs[i], radianer);
            EXPECT_EQ(values[i], sampler.At(xs[i])) << xs[i];
        }
    }
}

}  // namespace
