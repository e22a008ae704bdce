#include "info/updateWindow.h"
#include "platform/core/Utf8.h"

#include <cstddef>

// Text from the update manifest as the offer shows it. The manifest comes from whoever answers the request: what it
// says is quoted, never allowed to pass for the program's own words, and kept to a size that a dialog can show.

using platform::String;

namespace {

constexpr std::size_t kLongestVersion = 64; // characters
constexpr std::size_t kShownCharacters = 2000;
constexpr std::size_t kShownLines = 30;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;
constexpr const char* kEllipsis = "\xE2\x80\xA6"; // "…"

// Characters of a description that act on the text around them instead of being seen: the controls (C0, DEL, C1)
// and the bidirectional formatting characters, which can reverse the words that follow them. Other format
// characters (the zero-width joiner of an emoji, a soft hyphen) belong to ordinary text and are kept there; the
// version, quoted inside the program's own sentence, takes none of them.
constexpr bool IsObeyed(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

bool updateWindow::IsShownVersion(const String& version)
{
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < version.size(); ++characters) {
        const auto character = platform::utf8::Decode(version, offset);
        if (characters == kLongestVersion || (character.wellFormed && platform::utf8::IsUnseen(character.codePoint)))
            return false;
        offset += character.length;
    }
    return characters > 0;
}

String updateWindow::ShownDescription(const String& description)
{
    String shown;
    std::size_t characters = 0;
    std::size_t lines = 1;
    for (std::size_t offset = 0; offset < description.size();) {
        const auto character = platform::utf8::Decode(description, offset);
        offset += character.length;
        // Bytes that are not UTF-8 show as the replacement character, as they would anyway.
        char32_t c = character.wellFormed ? character.codePoint : kReplacement;
        if (c == '\r') {
            c = '\n';
            if (offset < description.size() && description[offset] == '\n')
                ++offset;
        }
        // The dialog would begin a line at them too: they are line breaks, and counted.
        if (c == kLineSeparator || c == kParagraphSeparator)
            c = '\n';
        if (c == '\n' && lines == kShownLines) {
            // The line break that would begin one line too many: the text ends here, cut if anything follows.
            if (offset < description.size())
                shown += kEllipsis;
            return shown;
        }
        if (characters == kShownCharacters)
            return shown + kEllipsis;
        if (c == '\n')
            ++lines;
        else if (c != '\t' && IsObeyed(c))
            c = kReplacement;
        platform::utf8::Append(shown, c);
        ++characters;
    }
    return shown;
}
