// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a text a pupil types: the conversion into the language neither crashes nor hangs,
// converting its result again changes nothing, and the place of a fault in the result lies in it.
#include "expr/FaultPlace.h"
#include "expr/PupilNotation.h"
#include "expr/TypedCharacters.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& typed, const std::string& language, const char* what)
{
    std::fprintf(stderr, "'%s' became '%s': %s\n", typed.c_str(), language.c_str(), what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string typed(reinterpret_cast<const char*>(data), size);
    const std::string language = PupilNotationToLanguage(typed);
    if (PupilNotationToLanguage(language) != language)
        Fail(typed, language, "converting it again changes it");
    if (const std::optional<ExpressionFault> fault = LocateFault(language)) {
        const std::size_t characters = TypedCharacters(language).size();
        if (fault->position < 1 || fault->length < 1 || fault->position + fault->length - 1 > characters)
            Fail(typed, language, "the place of its fault lies outside it");
    }
    return 0;
}
