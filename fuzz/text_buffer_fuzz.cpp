// Random sequences of every CTextBuffer operation, checked against a plain
// std::string model of the same rules.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "text/TextBuffer.h"

namespace
{

// Hands out the fuzzer's bytes front to back without copying them, so the data must outlive it.
// Past the end Byte gives 0, so a step begun on the last byte still gets all its parameters.
class CInput
{
public:
    CInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_pos >= m_size; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // A short text without NUL bytes; a few letters make matches likely.
    std::string Text()
    {
        std::string text;
        for (int length = Byte() % 12; length > 0; --length)
        {
            uint8_t b = Byte();
            // The literal holds twelve characters, so b % 12 never picks its terminator: 7 gives
            // the backslash, 14 a space. Bytes from 128 up pass unchanged.
            text += b < 128 ? "ab \t\r\n.\\x/:A"[b % 12] : char(b);
        }
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// The trap works in every build, where an assert would vanish under NDEBUG.
void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// Only a-z fold.
std::string UpperAsciiModel(std::string s)
{
    for (char& c : s)
    {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return s;
}

// The text is cut at the line break first, so blanks before the break count as trailing: " a
// \r\nb" becomes " a ", then "a".
void TrimModel(std::string& s)
{
    size_t cut = s.find_first_of("\r\n");
    if (cut != std::string::npos)
        s.resize(cut);
    size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
    {
        s.clear();
        return;
    }
    s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

int ReplaceAllModel(std::string& s, const std::string& find, const std::string& repl)
{
    if (find.empty())
        return 0;
    // Built in one pass: replacing in place is quadratic on the long texts
    // that repeated replacements grow.
    int count = 0;
    size_t from = 0;
    size_t at;
    std::string result;
    while (count < 32767 && (at = s.find(find, from)) != std::string::npos)
    {
        result.append(s, from, at - from);
        result += repl;
        // Going on behind the match keeps matches from overlapping and inserted text from being
        // searched: "aa" to "b" turns "aaa" into "ba", count 1.
        from = at + find.size();
        ++count;
    }
    result.append(s, from, std::string::npos);
    s = std::move(result);
    return count;
}

// An n of 0 means the whole text. Inside s, exactly n characters go in, padded with spaces: "x"
// with n 3 at 1 turns "ab" into "ax  b". From the end on, spaces fill the gap up to pos and the
// text loses its trailing ones: "x " at 4 makes "ab  x".
void InsertAtModel(std::string& s, int pos, const std::string& text, int n)
{
    if (n == 0)
        n = int(text.size());
    int length = int(s.size());
    if (pos < length)
    {
        if (n == 0)
            return;
        std::string placed = text.substr(0, std::min<size_t>(size_t(n), text.size()));
        placed.resize(size_t(n), ' ');
        s.insert(size_t(pos), placed);
        return;
    }
    size_t last = text.find_last_not_of(' ');
    // Nothing but spaces adds nothing, not even the gap.
    if (text.empty() || last == std::string::npos)
        return;
    n = std::min(n, int(last) + 1);
    s.append(size_t(pos - length), ' ');
    s.append(text, 0, size_t(n));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CInput in(data, size);
    CTextBuffer buffer;
    std::string model;
    while (!in.Empty())
    {
        uint8_t op = in.Byte() % 12;
        std::string text = in.Text();
        // Reaches up to three places past the end, so gaps and out-of-range positions come up;
        // count runs from -2 to 13.
        int pos = in.Byte() % (int(model.size()) + 4);
        int count = int(in.Byte() % 16) - 2;
        switch (op)
        {
        case 0:
            buffer.Assign(text.c_str());
            model = text;
            break;
        case 1:
            // A count below 1 must be refused and leave the old text: the model stays as it was,
            // and the comparison after the switch checks that.
            Check(buffer.AssignN(text.c_str(), count) == (count >= 1));
            if (count >= 1)
                model = text.substr(0, size_t(count));
            break;
        case 2:
            Check(buffer.Append(text.c_str()));
            model += text;
            break;
        case 3:
        {
            // Append of the buffer's own text (kept small: it doubles).
            if (model.size() > 4096)
                break;
            std::string before = model;
            Check(buffer.Append(buffer.Text()));
            model += before;
            break;
        }
        case 4:
            if (count >= 0)
            {
                buffer.InsertAt(pos, text.c_str(), count);
                InsertAtModel(model, pos, text, count);
            }
            break;
        case 5:
            if (count >= 0)
            {
                buffer.RemoveAt(pos, count);
                // std::string::erase throws for a position past the end, where the buffer is
                // expected to do nothing; a count that is too long just stops at the end.
                if (size_t(pos) < model.size())
                    model.erase(size_t(pos), size_t(count));
            }
            break;
        case 6:
        {
            std::unique_ptr<CTextBuffer> cut = buffer.CutOut(pos, count);
            std::string expected;
            if (size_t(pos) < model.size())
            {
                // A negative count takes the whole tail, and is tested first because the sum could
                // be negative too. From "abcd" at 1, count 2 cuts "bc" and leaves "ad"; count 3
                // reaches the end.
                if (count < 0 || size_t(pos + count) >= model.size())
                {
                    expected = model.substr(size_t(pos));
                    model.resize(size_t(pos));
                }
                else
                {
                    expected = model.substr(size_t(pos), size_t(count));
                    model.erase(size_t(pos), size_t(count));
                }
            }
            Check(cut && expected == cut->Text());
            break;
        }
        case 7:
        {
            // Long enough to reach the 32767 cap; repeated replacements
            // would otherwise grow the text to megabytes and slow every run.
            if (model.size() > 65536)
                break;
            std::string repl = in.Text();
            Check(buffer.ReplaceAll(text.c_str(), repl.c_str()) == ReplaceAllModel(model, text, repl));
            break;
        }
        case 8:
            buffer.Trim();
            TrimModel(model);
            break;
        case 9:
        {
            // Path parts: no model, but a part is found in the path, and
            // only a blank path is refused.
            CTextBuffer part("\x01");
            // The part starts as a character that Text never produces, so a call that returns true
            // without setting it fails the strstr check.
            const bool taken =
                (count & 1) ? part.AssignDirectoryPart(text.c_str()) : part.AssignExtensionPart(text.c_str());
            const bool blank = text.find_first_not_of(" \t") == std::string::npos;
            Check(taken != blank);
            if (taken)
                Check(std::strstr(text.c_str(), part.Text()) != nullptr);
            break;
        }
        case 10:
        {
            const char* found = TextFind(model.c_str(), text.c_str());
            // An empty text agrees only with the terminator.
            size_t at = text.empty() ? model.size() : model.find(text);
            Check(at == std::string::npos ? found == nullptr : found == model.c_str() + at);
            Check(TextStartsWith(model.c_str(), text.c_str()) == (model.compare(0, text.size(), text) == 0));
            Check(TextEqualsIgnoringCase(model.c_str(), text.c_str()) ==
                  (UpperAsciiModel(model) == UpperAsciiModel(text)));
            Check(IsBlank(text.c_str()) == (text.find_first_not_of(" \t") == std::string::npos));
            break;
        }
        default:
        {
            // Moving out and back must keep the text, as the model is untouched.
            CTextBuffer moved(std::move(buffer));
            buffer = std::move(moved);
            break;
        }
        }
        // Runs after every operation, skipped ones included, so a difference shows at the step
        // that caused it.
        Check(buffer.GetLength() == int(model.size()));
        Check(model == buffer.Text());
    }
    return 0;
}
