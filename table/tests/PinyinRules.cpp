/*
 * Derives the expected forms of a Pinyin syllable from the syllable alone, so tests can check
 * stored rows against them. Split runs each character through a letter table built on first use,
 * giving a toneless lower-case spelling and a tone. Upper and Capitalized map characters through
 * the same table. ReadingKey and RegularZhuyin both start from Split. RegularZhuyin spells the
 * toneless syllable in Bopomofo by trying a whole syllable first, then an initial plus a final,
 * then a bare final.
 */
#include "PinyinRules.h"

#include <map>

namespace pinyin {
namespace {

// One table entry: the upper-case form, the base letter without its tone mark, and the tone, which
// is 1 to 4 or 5 when the character has no mark.
struct Letter {
    char32_t upper;
    char32_t toneless;
    int tone;
};

const std::map<char32_t, Letter>& Letters() {
    // Built once, on the first call. Plain a to z take their upper case by subtracting 32, the
    // ASCII gap, and get tone 5. v is left out, so Split marks any syllable with v invalid.
    static const std::map<char32_t, Letter> letters = [] {
        std::map<char32_t, Letter> m;
        for (char32_t c = U'a'; c <= U'z'; ++c)
            if (c != U'v') m[c] = {static_cast<char32_t>(c - 32), c, 5};
        const struct {
            char32_t lower, upper, base;
            int tone;
        } marked[] = {
            {U'ā', U'Ā', U'a', 1}, {U'á', U'Á', U'a', 2}, {U'ǎ', U'Ǎ', U'a', 3}, {U'à', U'À', U'a', 4},
            {U'ē', U'Ē', U'e', 1}, {U'é', U'É', U'e', 2}, {U'ě', U'Ě', U'e', 3}, {U'è', U'È', U'e', 4},
            {U'ī', U'Ī', U'i', 1}, {U'í', U'Í', U'i', 2}, {U'ǐ', U'Ǐ', U'i', 3}, {U'ì', U'Ì', U'i', 4},
            {U'ō', U'Ō', U'o', 1}, {U'ó', U'Ó', U'o', 2}, {U'ǒ', U'Ǒ', U'o', 3}, {U'ò', U'Ò', U'o', 4},
            {U'ū', U'Ū', U'u', 1}, {U'ú', U'Ú', U'u', 2}, {U'ǔ', U'Ǔ', U'u', 3}, {U'ù', U'Ù', U'u', 4},
            {U'ü', U'Ü', U'ü', 5}, {U'ǘ', U'Ǘ', U'ü', 2}, {U'ǚ', U'Ǚ', U'ü', 3}, {U'ǜ', U'Ǜ', U'ü', 4},
            {U'ň', U'Ň', U'n', 3},
        };
        // Plain ü keeps tone 5, and ň reduces to n with tone 3.
        for (const auto& l : marked) m[l.lower] = {l.upper, l.base, l.tone};
        return m;
    }();
    return letters;
}

const std::map<std::u32string, std::u32string> kInitials = {
    {U"b", U"ㄅ"}, {U"p", U"ㄆ"}, {U"m", U"ㄇ"}, {U"f", U"ㄈ"},  {U"d", U"ㄉ"},  {U"t", U"ㄊ"},  {U"n", U"ㄋ"},
    {U"l", U"ㄌ"}, {U"g", U"ㄍ"}, {U"k", U"ㄎ"}, {U"h", U"ㄏ"},  {U"j", U"ㄐ"},  {U"q", U"ㄑ"},  {U"x", U"ㄒ"},
    {U"zh", U"ㄓ"}, {U"ch", U"ㄔ"}, {U"sh", U"ㄕ"}, {U"r", U"ㄖ"}, {U"z", U"ㄗ"}, {U"c", U"ㄘ"}, {U"s", U"ㄙ"},
};

const std::map<std::u32string, std::u32string> kFinals = {
    {U"a", U"ㄚ"},      {U"o", U"ㄛ"},      {U"e", U"ㄜ"},      {U"ai", U"ㄞ"},     {U"ei", U"ㄟ"},
    {U"ao", U"ㄠ"},     {U"ou", U"ㄡ"},     {U"an", U"ㄢ"},     {U"en", U"ㄣ"},     {U"ang", U"ㄤ"},
    {U"eng", U"ㄥ"},    {U"ong", U"ㄨㄥ"},  {U"i", U"ㄧ"},      {U"ia", U"ㄧㄚ"},   {U"ie", U"ㄧㄝ"},
    {U"iao", U"ㄧㄠ"},  {U"iu", U"ㄧㄡ"},   {U"ian", U"ㄧㄢ"},  {U"in", U"ㄧㄣ"},   {U"iang", U"ㄧㄤ"},
    {U"ing", U"ㄧㄥ"},  {U"iong", U"ㄩㄥ"}, {U"u", U"ㄨ"},      {U"ua", U"ㄨㄚ"},   {U"uo", U"ㄨㄛ"},
    {U"uai", U"ㄨㄞ"},  {U"ui", U"ㄨㄟ"},   {U"uan", U"ㄨㄢ"},  {U"un", U"ㄨㄣ"},   {U"uang", U"ㄨㄤ"},
    {U"ü", U"ㄩ"},      {U"üe", U"ㄩㄝ"},   {U"üan", U"ㄩㄢ"},  {U"ün", U"ㄩㄣ"},
};

// The finals that stand alone as syllables.
const std::u32string kAlone[] = {U"a", U"ai", U"an", U"ang", U"ao", U"e", U"ei", U"en", U"eng", U"o", U"ou"};

const std::map<std::u32string, std::u32string> kWholeSyllables = {
    {U"zhi", U"ㄓ"},    {U"chi", U"ㄔ"},    {U"shi", U"ㄕ"},    {U"ri", U"ㄖ"},     {U"zi", U"ㄗ"},
    {U"ci", U"ㄘ"},     {U"si", U"ㄙ"},     {U"er", U"ㄦ"},     {U"m", U"ㄇ"},      {U"n", U"ㄋ"},
    {U"yi", U"ㄧ"},     {U"ya", U"ㄧㄚ"},   {U"yo", U"ㄧㄛ"},   {U"ye", U"ㄧㄝ"},   {U"yao", U"ㄧㄠ"},
    {U"you", U"ㄧㄡ"},  {U"yan", U"ㄧㄢ"},  {U"yin", U"ㄧㄣ"},  {U"yang", U"ㄧㄤ"}, {U"ying", U"ㄧㄥ"},
    {U"yong", U"ㄩㄥ"}, {U"yu", U"ㄩ"},     {U"yue", U"ㄩㄝ"},  {U"yuan", U"ㄩㄢ"}, {U"yun", U"ㄩㄣ"},
    {U"wu", U"ㄨ"},     {U"wa", U"ㄨㄚ"},   {U"wo", U"ㄨㄛ"},   {U"wai", U"ㄨㄞ"},  {U"wei", U"ㄨㄟ"},
    {U"wan", U"ㄨㄢ"},  {U"wen", U"ㄨㄣ"},  {U"wang", U"ㄨㄤ"}, {U"weng", U"ㄨㄥ"},
};

// Returns empty when no rule fits. Whole syllables come first, so "zhi" gives ㄓ rather than ㄓㄧ. A
// two-letter initial is tried before a one-letter one, so "zhang" splits as zh + ang and gives ㄓㄤ.
std::u32string Letters(const std::u32string& syllable) {
    if (const auto whole = kWholeSyllables.find(syllable); whole != kWholeSyllables.end()) return whole->second;
    for (std::size_t length : {2u, 1u}) {
        const auto initial = kInitials.find(syllable.substr(0, length));
        // An initial that makes up the whole syllable is skipped. The lone "m" and "n" were
        // already caught as whole syllables.
        if (initial == kInitials.end() || syllable.size() <= length) continue;
        std::u32string final = syllable.substr(length);
        // After j, q and x, a written u stands for ü, so "ju" looks up the final ü and gives ㄐㄩ.
        if ((initial->first == U"j" || initial->first == U"q" || initial->first == U"x") && final[0] == U'u')
            final[0] = U'ü';
        const auto f = kFinals.find(final);
        // Once an initial matches with letters left over, this decides the result. An unknown
        // final gives empty without trying the shorter initial.
        return f == kFinals.end() ? std::u32string() : initial->second + f->second;
    }
    for (const std::u32string& alone : kAlone)
        if (syllable == alone) return kFinals.at(alone);
    return {};
}

}  // namespace

Syllable Split(const std::u32string& pinyin) {
    // Empty input is invalid. Unknown characters set valid to false but are skipped, and the last
    // marked character sets the tone.
    Syllable s{{}, 5, !pinyin.empty()};
    for (char32_t c : pinyin) {
        const auto it = Letters().find(c);
        if (it == Letters().end()) {
            s.valid = false;
            continue;
        }
        s.toneless += it->second.toneless;
        if (it->second.tone != 5) s.tone = it->second.tone;
    }
    return s;
}

std::u32string Upper(const std::u32string& pinyin) {
    std::u32string out;
    for (char32_t c : pinyin) {
        const auto it = Letters().find(c);
        // Characters outside the table pass through unchanged.
        out += it == Letters().end() ? c : it->second.upper;
    }
    return out;
}

std::u32string Capitalized(const std::u32string& pinyin) {
    std::u32string out = pinyin;
    if (!out.empty()) out[0] = Upper(pinyin.substr(0, 1))[0];
    return out;
}

std::string ReadingKey(const std::u32string& pinyin, const std::string& strokes) {
    const Syllable s = Split(pinyin);
    std::string key;
    // "lǚ" with strokes "7": toneless "lü", tone 3, so the key is "LV3,07;".
    for (char32_t c : s.toneless) key += c == U'ü' ? 'V' : static_cast<char>(c - 32);
    key += std::to_string(s.tone);
    // A one-digit stroke count gets a leading 0, so "7" becomes ",07" while "15" stays ",15".
    key += strokes.size() == 1 ? ",0" : ",";
    key += strokes;
    key += ';';
    return key;
}

std::u32string RegularZhuyin(const std::u32string& pinyin) {
    const Syllable s = Split(pinyin);
    const std::u32string letters = s.valid ? Letters(s.toneless) : std::u32string();
    if (letters.empty()) return {};
    // Indexed by tone. Tone 1 takes no mark, and index 0 is unused.
    static const std::u32string kMarks[] = {U"", U"", U"ˊ", U"ˇ", U"ˋ"};
    if (s.tone != 5) return letters + kMarks[s.tone];
    // A neutral tone puts a middle dot before the letters: "ma" gives "·ㄇㄚ".
    std::u32string neutral(1, U'·');
    return neutral += letters;
}

}  // namespace pinyin
