// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/PupilEdits.h"

#include "expr/PupilOperands.h"

#include <algorithm>
#include <utility>

// Records insertions and removals against the positions of a token list; Apply then writes the
// edited list in one pass. Each inserted piece carries an owner number, and pieces at one position
// are ordered by it so that lower owners stand outside higher ones. Every index must be below the
// size of the list given here, and Apply expects a list of that size.
PupilEdits::PupilEdits(const Tokens& tokens)
    : tokens_(tokens), before_(tokens.size()), after_(tokens.size()), removed_(tokens.size(), false)
{
}

void PupilEdits::Before(std::size_t i, Token piece, std::size_t owner)
{
    before_[i].push_back({std::move(piece), owner});
}

void PupilEdits::After(std::size_t i, Token piece, std::size_t owner)
{
    after_[i].push_back({std::move(piece), owner});
}

void PupilEdits::Bracket(std::size_t from, std::size_t to, std::size_t owner)
{
    Before(from, {TokenKind::Open, "("}, owner);
    // to is one past the last token, so the closing bracket follows token to-1; from must be below
    // to.
    After(to - 1, {TokenKind::Close, ")"}, owner);
}

void PupilEdits::BracketUnlessGroup(std::size_t from, std::size_t to, std::size_t owner)
{
    if (!IsGroup(tokens_, from, to))
        Bracket(from, to, owner);
}

void PupilEdits::Remove(std::size_t i)
{
    removed_[i] = true;
}

Tokens PupilEdits::Apply(Tokens tokens)
{
    Tokens edited;
    edited.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // Outer changes begin earlier: their pieces go first before a piece and last after it.
        std::stable_sort(before_[i].begin(), before_[i].end(),
                         [](const Added& a, const Added& b) { return a.owner < b.owner; });
        std::stable_sort(after_[i].begin(), after_[i].end(),
                         [](const Added& a, const Added& b) { return a.owner > b.owner; });
        if (!before_[i].empty())
            before_[i].front().piece.blanks = std::exchange(tokens[i].blanks, {});
        for (Added& added : before_[i])
            edited.push_back(std::move(added.piece));
        // A removed token still has its inserted pieces written around its place.
        if (!removed_[i])
            edited.push_back(std::move(tokens[i]));
        for (Added& added : after_[i])
            edited.push_back(std::move(added.piece));
    }
    return edited;
}
