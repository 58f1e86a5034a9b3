#pragma once

namespace orv {
class TranslationPrompts;
}

namespace orv::translation {

// Plain message and input boxes standing in for the translation information
// and choice windows while the program has none installed.
TranslationPrompts& fallbackPrompts();

}  // namespace orv::translation
