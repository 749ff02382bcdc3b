// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes one step of the conversion makes to the pieces of a text, gathered while the step
// reads the pieces as they are and applied all at once, so that a step takes time in proportion
// to the text however many changes it makes.

#include "expr/PupilTokens.h"

#include <cstddef>
#include <vector>

class PupilEdits {
public:
    explicit PupilEdits(const Tokens& tokens);

    // A piece put before or after the piece at i, for a change that begins at the piece `owner`.
    // Pieces at the same place nest: those of a change that begins earlier stand outside.
    void Before(std::size_t i, Token piece, std::size_t owner);
    void After(std::size_t i, Token piece, std::size_t owner);
    // Brackets around from ... to-1, for a change that begins at `owner`.
    void Bracket(std::size_t from, std::size_t to, std::size_t owner);
    // Brackets around from ... to-1 unless they are one bracket with its contents already.
    void BracketUnlessGroup(std::size_t from, std::size_t to, std::size_t owner);
    void Remove(std::size_t i);

    // The pieces with every change made. The blanks typed before a piece go before what is put
    // in front of it; those of a piece removed go with it.
    Tokens Apply(Tokens tokens);

private:
    struct Added {
        Token piece;
        std::size_t owner;
    };

    const Tokens& tokens_;
    std::vector<std::vector<Added>> before_;
    std::vector<std::vector<Added>> after_;
    std::vector<bool> removed_;
};
