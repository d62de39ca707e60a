/*
 * Checks ScanFiles, the search for a text in a list of files, through the report it fills.
 * CFakeFiles serves the files from memory and records how often each was opened and how far reads
 * went; StatusLines runs one scan and cuts the written report down to its status lines, which
 * FoundLinesIn and FoundPerFile turn into counts. The tests move occurrences over the seams
 * between pieces by varying offset and piece size, and vary encoding, case folding and whole-word
 * search. Expected counts stand in tables or, in the random tests, come from a plain comparison.
 * Since the records add up over scans, a test that checks them starts each scan with a fresh
 * CFakeFiles.
 */
#include "actions/TextFileScan.h"
#include "text/Utf16.h"
#include "text/Utf8.h"
#include "unit/PlainTextSearch.h"
#include "unit/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{

// Files in memory. A file's query can tell a size other than what its reads
// deliver: a file that shrank or grew between the query and the read.
class CFakeFiles : public ITextFileReader
{
public:
    // Filled by position in the three adding methods, so the order of the members matters. Only
    // AddUnopenable gives the third value; the others leave opens at its default.
    struct File
    {
        std::string bytes;
        // What Query tells. Read goes by bytes.size() instead, so the two can disagree: 46 bytes
        // with a query size of 100 make a file that ends early.
        uint64_t querySize;
        bool opens = true;
    };

    void Add(const std::string& path, const std::string& bytes) { m_files[path] = {bytes, bytes.size()}; }
    void AddShrunk(const std::string& path, const std::string& bytes, uint64_t querySize)
    {
        m_files[path] = {bytes, querySize};
    }
    void AddUnopenable(const std::string& path, const std::string& bytes)
    {
        m_files[path] = {bytes, bytes.size(), false};
    }

    // Counts attempts, failed ones included, because Open counts before it knows its result. A
    // path that was never opened has no entry and gives 0.
    int TimesOpened(const std::string& path) const
    {
        const auto it = m_opened.find(path);
        return it == m_opened.end() ? 0 : it->second;
    }
    // The furthest byte any read reached in a file.
    uint64_t FurthestRead() const { return m_furthest; }

    // A path that was not added fails here and leaves size untouched. Asking for the size does not
    // count as opening, which lets the tests tell a file ruled out by its size from one that was
    // read.
    bool Query(const std::string& path, uint64_t& size) override
    {
        const auto it = m_files.find(path);
        if (it == m_files.end())
            return false;
        size = it->second.querySize;
        return true;
    }
    bool Open(const std::string& path) override
    {
        // Counted before the result is known, so that a file that refuses to open still shows the
        // attempt.
        ++m_opened[path];
        // Throws for a path that was not added: a scan that goes on to open a file after its query
        // failed breaks the test instead of passing quietly.
        m_open = &m_files.at(path);
        // Each opening starts again at the first byte. The furthest byte read is not reset and
        // covers all files of the object.
        m_at = 0;
        return m_open->opens;
    }
    // Delivers fewer bytes than asked only where the file's bytes run out, and 0 from then on. It
    // reads through m_open, so Open must come first.
    size_t Read(unsigned char* into, size_t count) override
    {
        // The subtraction cannot wrap: m_at grows only by what was delivered and so stays at or
        // below the size.
        const size_t n = std::min(count, m_open->bytes.size() - m_at);
        std::memcpy(into, m_open->bytes.data() + m_at, n);
        m_at += n;
        m_furthest = std::max<uint64_t>(m_furthest, m_at);
        return n;
    }
    void Close() override { m_open = nullptr; }

private:
    std::map<std::string, File> m_files;
    std::map<std::string, int> m_opened;
    // Points into m_files, whose elements stay in place when more files are added. A copy of the
    // object would still point into the source's map, so copies are made only while nothing is
    // open.
    File* m_open = nullptr;
    size_t m_at = 0;
    uint64_t m_furthest = 0;
};

// Each char becomes one code unit, which is correct UTF-16 only below 0x80. Texts beyond ASCII go
// through Utf16Of or have their UTF-16 form written out in the tables.
std::u16string Widened(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// The report's status lines, without its three heading lines.
std::string StatusLines(const std::string& text, const std::u16string& utf16Text, const std::vector<std::string>& paths,
                        CFakeFiles& files, size_t pieceSize = kScanPieceSize, const TextSearchOptions& options = {})
{
    CTextSearchReport report;
    // The text goes in twice, as bytes and as UTF-16 units, because a file's mark decides which of
    // the two forms it is searched for. The caller must keep both in step.
    EXPECT_TRUE(ScanFiles(text, utf16Text, options, paths, files, report, pieceSize));
    const std::string written = CaptureWritten([&](IReportOutput& file) { report.Write(file, text.c_str()); });
    size_t at = 0;
    // Each turn moves at past one line end, whose two characters are the 2. The report must have
    // at least three line ends for the cut to fall right.
    for (int line = 0; line < 3; ++line)
        at = written.find("\r\n", at) + 2;
    return written.substr(at);
}

// The same for an ASCII text.
std::string StatusLines(const std::string& text, const std::vector<std::string>& paths, CFakeFiles& files,
                        size_t pieceSize = kScanPieceSize)
{
    return StatusLines(text, Widened(text), paths, files, pieceSize);
}

// The "Text found." lines of the file "f" among lines.
size_t FoundLinesIn(const std::string& lines)
{
    size_t count = 0;
    // The step of 15 is the length of the line looked for: "f", a tab, the 11 characters of "Text
    // found." and the two of the line end. A path that merely ends in "f" would match too, so
    // callers search a single file of that name.
    for (size_t at = 0; (at = lines.find("f\tText found.\r\n", at)) != std::string::npos; at += 15)
        ++count;
    return count;
}

// Searches one file that holds bytes, under the name FoundLinesIn looks for. The fake files end
// with the call, so tests that also check openings or the furthest read build their own and call
// StatusLines.
size_t FoundLines(const std::string& text, const std::u16string& utf16Text, const std::string& bytes, size_t pieceSize,
                  const TextSearchOptions& options = {})
{
    CFakeFiles files;
    files.Add("f", bytes);
    return FoundLinesIn(StatusLines(text, utf16Text, {"f"}, files, pieceSize, options));
}

TEST(ScanFiles, ReportsEveryFileInListOrderAndReadsEachOnceAtMost)
{
    CFakeFiles files;
    files.Add("twice", "needle, then\r\nneedle");
    // Five bytes against the six of "needle": the size alone rules it out, so it gets no status
    // line and must not be opened.
    files.Add("short", "needl");
    files.AddUnopenable("held", "needle");
    // The text stands in what arrives, but less arrives than the query said.
    files.AddShrunk("shrunk", std::string(40, '.') + "needle", 100);
    // Grown after the query: only the size it told is searched.
    files.AddShrunk("grown", "..needle" + std::string("needle"), 8);
    files.Add("none", "Needle, needl");
    const std::vector<std::string> paths = {"twice", "gone", "short", "held", "shrunk", "grown", "none"};
    // Pieces shorter than the text, as long as it, longer than the biggest of these files (46
    // bytes), and of the default size. The report must not depend on which.
    for (const size_t pieceSize : {size_t{4}, size_t{6}, size_t{64}, kScanPieceSize})
    {
        SCOPED_TRACE(pieceSize);
        // A copy taken before any scan has empty counts and no open file, so each piece size
        // starts from the same state.
        CFakeFiles fresh = files;
        // One line for each occurrence, in the order of the list. "short" and "none" get no line.
        // For "shrunk" the reading problem is the only line, although the text is among the bytes
        // that arrive.
        EXPECT_EQ("twice\tText found.\r\n"
                  "twice\tText found.\r\n"
                  "gone\tUnable to access\r\n"
                  "held\tProblem opening file.\r\n"
                  "shrunk\tProblem reading file.\r\n"
                  "grown\tText found.\r\n",
                  StatusLines("needle", paths, fresh, pieceSize));
        EXPECT_EQ(0, fresh.TimesOpened("short"));
        for (const char* path : {"twice", "held", "shrunk", "grown", "none"})
            EXPECT_EQ(1, fresh.TimesOpened(path)) << path;
    }
}

TEST(ScanFiles, WithoutFilesOrFindingsSaysTextNotFound)
{
    CFakeFiles files;
    // Twelve bytes, longer than the text, so the size does not rule the file out and its content
    // has to be searched.
    files.Add("none", "no such text");
    EXPECT_EQ("Text not found in any of the selected files.\r\n", StatusLines("needle", {}, files));
    EXPECT_EQ("Text not found in any of the selected files.\r\n", StatusLines("needle", {"none"}, files));
}

// An occurrence at every offset around the seams of pieces, for texts
// shorter than, as long as and longer than a piece.
TEST(ScanFiles, FindsAnOccurrenceAcrossEverySeamOnce)
{
    for (const size_t pieceSize : {size_t{1}, size_t{5}, size_t{16}})
    {
        for (const size_t length : {size_t{1}, size_t{2}, size_t{5}, size_t{16}, size_t{17}, size_t{40}})
        {
            // The first and last characters differ from those between and from the dots around, so
            // a match that is off by one cannot pass. With length 1 both writes hit the same
            // character and the text is "l".
            std::string text(length, 'q');
            text.front() = 'f';
            text.back() = 'l';
            // Lets the start run from 0 to 3 * pieceSize + 2. For pieces of 5 and a text of 2 the
            // file has 19 bytes and the start goes up to 17, past the seams at 5, 10 and 15.
            const size_t size = 3 * pieceSize + length + 2;
            for (size_t at = 0; at + length <= size; ++at)
            {
                std::string bytes(size, '.');
                bytes.replace(at, length, text);
                // Asserts instead of expecting, so that one broken offset ends the test and does
                // not print a failure for each of the many that follow.
                ASSERT_EQ(1u, FoundLines(text, Widened(text), bytes, pieceSize))
                    << "piece " << pieceSize << ", length " << length << ", at " << at;
            }
        }
    }
}

// Small alphabets make overlapping and partial occurrences frequent, also
// across seams.
TEST(ScanFiles, AgreesWithThePlainComparisonOverPieces)
{
    // The fixed seed gives the same rounds on each run, so a failing round can be repeated.
    std::mt19937 random(20261216);
    for (int round = 0; round < 400; ++round)
    {
        // From 0 to 199 bytes: empty files and files shorter than the text are part of the test.
        // The text below has 1 to 12 characters and is never empty.
        std::string bytes(random() % 200, ' ');
        for (char& byte : bytes)
            byte = static_cast<char>('a' + random() % 2);
        std::string text(1 + random() % 12, ' ');
        for (char& byte : text)
            byte = static_cast<char>('a' + random() % 2);
        size_t expected = 0;
        // Tries every start, so overlapping occurrences count: "aa" in "aaaa" gives 3. The
        // condition adds and does not subtract, because bytes.size() - text.size() would wrap for
        // a file shorter than the text.
        for (size_t p = 0; p + text.size() <= bytes.size(); ++p)
            expected += bytes.compare(p, text.size(), text) == 0;
        // From 1 to 24 bytes, so the text may span many pieces or fit in one several times.
        const size_t pieceSize = 1 + random() % 24;
        ASSERT_EQ(expected, FoundLines(text, Widened(text), bytes, pieceSize))
            << "round " << round << ": \"" << text << "\" in \"" << bytes << "\", pieces of " << pieceSize;
    }
}

TEST(ScanFiles, SearchesTheFirst20MiBOnly)
{
    const size_t limit = kTextSearchReadLimit;
    const struct
    {
        const char* name;
        size_t size;
        size_t textEnd; // the text's last byte is byte textEnd of the file, counting from 1
        bool found;
    } rows[] = {
        {"exactly 20 MiB, text on its last byte", limit, limit, true},
        {"one byte more, text on the last byte read", limit + 1, limit, true},
        {"one byte more, text on the byte past it", limit + 1, limit + 1, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::string bytes(row.size, '.');
        // Puts the three bytes at offsets textEnd - 3 to textEnd - 1. In the last row that leaves
        // "XY" as the last two bytes read and "Z" just outside, so the text must not be found.
        bytes.replace(row.textEnd - 3, 3, "XYZ");
        CFakeFiles files;
        files.Add("big", bytes);
        EXPECT_EQ(row.found ? "big\tText found.\r\n" : "Text not found in any of the selected files.\r\n",
                  StatusLines("XYZ", {"big"}, files));
        // Exact in all three rows: a file of 20 MiB is read to its end, and of a longer one no
        // byte past the limit is touched, as no Whole word search asks for the next character.
        EXPECT_EQ(limit, files.FurthestRead());
    }
}

enum class Order
{
    LittleEndian,
    BigEndian,
};

// Writes two bytes for each code unit and no mark. U+65E5 becomes E5 65 in little-endian and 65 E5
// in big-endian order. Surrogates are written like other units, so lone ones can be put into a
// file too.
std::string Utf16(const std::u16string& text, Order order)
{
    std::string bytes;
    for (const char16_t unit : text)
    {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += order == Order::LittleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// The bytes of U+FEFF in the given order. Neither is zero, so the literals convert to strings of
// exactly two bytes.
std::string Mark(Order order)
{
    return order == Order::LittleEndian ? "\xff\xfe" : "\xfe\xff";
}

// Files in UTF-16 with and without their mark, and what a search of them
// finds: the text is searched as the mark says the file stores it, after the
// mark and at the boundaries of its code units only.
TEST(ScanFiles, SearchesAFileThatBeginsWithAUtf16MarkInThatForm)
{
    const size_t limit = kTextSearchReadLimit;
    const std::u16string error = u"error";
    const std::string le = Mark(Order::LittleEndian);
    const std::string be = Mark(Order::BigEndian);
    const auto inLe = [](const std::u16string& text) { return Utf16(text, Order::LittleEndian); };
    const auto inBe = [](const std::u16string& text) { return Utf16(text, Order::BigEndian); };
    // "error" ends on the file's last byte that is read.
    const auto endingAt = [&](size_t end) {
        // The mark, end - 12 dots and the 10 bytes of "error" in UTF-16 make exactly end bytes;
        // dots then fill the file up to limit + 2, which end must not exceed. The row past the
        // limit uses limit + 2 and not limit + 1, since an odd end would put the text at an odd
        // offset, where it is not found anyway.
        std::string bytes = le + std::string(end - le.size() - 10, '.') + inLe(error);
        return bytes + std::string(limit + 2 - bytes.size(), '.');
    };
    // In the seam row, the 2 bytes of the mark and kScanPieceSize - 6 dots put the 10 bytes of
    // "error" 4 bytes before offset kScanPieceSize, so two code units lie before it and three
    // after. The rows that search for U+FEFF itself show that the mark at the start is not
    // counted, while the same character later in the file is.
    const struct
    {
        const char* name;
        std::string text;
        std::u16string utf16;
        std::string bytes;
        size_t found;
    } rows[] = {
        {"little-endian, at the start", "error", error, le + inLe(error) + inLe(u" here"), 1},
        {"big-endian, at the start", "error", error, be + inBe(error) + inBe(u" here"), 1},
        {"little-endian without the mark", "error", error, inLe(u"an error"), 0},
        {"big-endian without the mark", "error", error, inBe(u"an error"), 0},
        {"the other byte order", "error", error, le + inBe(u"an error"), 0},
        {"the plain text in a UTF-16 file", "error", error, le + "error", 0},
        // A mark takes both its bytes.
        {"the first byte of a big-endian mark alone",
         "error",
         error,
         "\xfe"
         "error",
         1},
        {"the first byte of a little-endian mark alone",
         "error",
         error,
         "\xff"
         "error",
         1},
        {"UTF-8 with its mark, byte for byte",
         "error",
         error,
         "\xef\xbb\xbf"
         "an error",
         1},
        {"every occurrence, overlaps included", "aa", u"aa", le + inLe(u"aaaa"), 3},
        {"not at an odd offset", "error", error, le + "." + inLe(error) + ".", 0},
        {"the text across an odd offset", "\xe0\xa8\x80", u"\x0a00", le + inLe(u"\x0000\x000a\x0000"), 0},
        {"characters beyond Latin", "\xc3\xa9\xe6\x97\xa5", u"\x00e9\x65e5", be + inBe(u"caf\x00e9\x65e5!"), 1},
        {"a character beyond the 16-bit range", "\xf0\x9f\x98\x80", u"\xd83d\xde00", le + inLe(u"a\xd83d\xde00"), 1},
        {"the mark is not the text", "\xef\xbb\xbf", u"\xfeff", le + inLe(u"a\xfeff"), 1},
        {"a file of the mark alone", "\xef\xbb\xbf", u"\xfeff", le, 0},
        // The UTF-16 form is shorter than the UTF-8 one: such a file is read.
        {"shorter than the text in UTF-8",
         "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e",
         u"\x65e5\x672c\x8a9e",
         le + inLe(u"\x65e5\x672c\x8a9e"),
         1},
        {"across the seam of two pieces",
         "error",
         error,
         le + std::string(kScanPieceSize - le.size() - 4, '.') + inLe(error),
         1},
        {"ending on the last byte searched", "error", error, endingAt(limit), 1},
        {"ending one byte past it", "error", error, endingAt(limit + 2), 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CFakeFiles files;
        files.Add("f", row.bytes);
        EXPECT_EQ(row.found, FoundLinesIn(StatusLines(row.text, row.utf16, {"f"}, files)));
    }
}

// Around every seam of small pieces: an occurrence at an even offset is
// found once, one at an odd offset never.
TEST(ScanFiles, FindsAUtf16OccurrenceAtEveryEvenOffsetOnce)
{
    for (const Order order : {Order::LittleEndian, Order::BigEndian})
    {
        for (const size_t pieceSize : {size_t{1}, size_t{3}, size_t{16}})
        {
            for (const std::u16string text : {u"f", u"fl", u"fqqql"})
            {
                const std::string stored = Utf16(text, order);
                // The mark takes the first two bytes, so the start runs from 2 to 3 * pieceSize +
                // 4. With pieces of an odd size a seam can also fall inside a code unit.
                const size_t size = 3 * pieceSize + stored.size() + 4;
                for (size_t at = 2; at + stored.size() <= size; ++at)
                {
                    // The dots pair up to units of 0x2E2E, which occur in none of the texts. The
                    // mark is two bytes long, so an even offset in the file is also a unit
                    // boundary of its text.
                    std::string bytes = Mark(order) + std::string(size - 2, '.');
                    bytes.replace(at, stored.size(), stored);
                    // The texts are ASCII, so each unit fits into one char.
                    const std::string narrow(text.begin(), text.end());
                    ASSERT_EQ(at % 2 ? 0u : 1u, FoundLines(narrow, text, bytes, pieceSize))
                        << "piece " << pieceSize << ", length " << text.size() << ", at " << at;
                }
            }
        }
    }
}

// The "Text found." lines of each file in one search of them all.
std::vector<size_t> FoundPerFile(const std::string& text, const std::u16string& utf16Text,
                                 const std::vector<std::string>& contents, size_t pieceSize,
                                 const TextSearchOptions& options)
{
    CFakeFiles files;
    std::vector<std::string> paths;
    for (const std::string& content : contents)
    {
        // The index is the file's name: the size is taken before the path is added, so the first
        // file is "0". One scan covers them all, so anything carried over from one file to the
        // next would show in the counts.
        paths.push_back(std::to_string(paths.size()));
        files.Add(paths.back(), content);
    }
    const std::string lines = StatusLines(text, utf16Text, paths, files, pieceSize, options);
    // Starts with 0 for each file, which remains for those without a line in the report.
    std::vector<size_t> found(contents.size());
    for (size_t at = 0; (at = lines.find("\tText found.\r\n", at)) != std::string::npos; ++at)
    {
        // The name runs from the last line end before the tab, or from the start of lines for the
        // first one, up to the tab.
        const size_t lineStart = lines.rfind('\n', at) == std::string::npos ? 0 : lines.rfind('\n', at) + 1;
        // Turns the name back into the index. Lines for the files "0", "2" and "2" again give {1,
        // 0, 2} for three files. A number out of range throws.
        ++found.at(std::stoul(lines.substr(lineStart, at - lineStart)));
    }
    return found;
}

// A well-formed UTF-8 text in UTF-16.
std::u16string Utf16Of(const std::string& utf8)
{
    std::u16string text;
    for (size_t at = 0; at < utf8.size();)
    {
        char32_t c = 0;
        const size_t length = DecodeUtf8(utf8.data() + at, utf8.size() - at, c);
        EXPECT_NE(0u, length) << "not UTF-8: " << utf8;
        text += EncodeUtf16(c);
        // A length of 0 means ill-formed bytes, which the check above has already reported.
        // Stepping on by one byte keeps the loop from running forever.
        at += length ? length : 1;
    }
    return text;
}

TextSearchOptions Options(bool matchCase, bool wholeWord)
{
    TextSearchOptions options;
    options.matchCase = matchCase;
    options.wholeWord = wholeWord;
    return options;
}

// The arguments are Match case, then Whole word. The fourth combination, Match case alone, is the
// {} of the tables.
const TextSearchOptions kIgnoreCase = Options(false, false);
const TextSearchOptions kWholeWord = Options(true, true);
const TextSearchOptions kIgnoreCaseWholeWord = Options(false, true);

// A file of text in UTF-8 or, behind the mark, in UTF-16 of either order.
enum class Encoding
{
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
};

constexpr Encoding kEncodings[] = {Encoding::Utf8, Encoding::Utf16LittleEndian, Encoding::Utf16BigEndian};

// UTF-8 comes back unchanged and without a mark. For UTF-16 the text must be well-formed, as
// Utf16Of fails the test otherwise. An empty text gives the mark alone, which the test at the 20
// MiB limit uses to learn how many bytes to cut off.
std::string Stored(const std::string& utf8, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return utf8;
    const Order order = encoding == Encoding::Utf16LittleEndian ? Order::LittleEndian : Order::BigEndian;
    return Mark(order) + Utf16(Utf16Of(utf8), order);
}

const char* NameOf(Encoding encoding)
{
    return encoding == Encoding::Utf8 ? "UTF-8" : encoding == Encoding::Utf16LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

// Without Match case, characters compare under simple case folding; with
// Whole word, only occurrences between characters that are no letter, mark,
// digit or "_" count. Every row holds in UTF-8 and in UTF-16 of both orders,
// but for the rows of bytes that are no UTF-8, which hold in UTF-8 files.
TEST(ScanFiles, FoldsCaseAndKeepsToWholeWordsInEveryEncoding)
{
    // Folding is from one character to one character: "STRAẞE" finds "straße" but not "STRASSE".
    // Whole word looks only at the neighbours in the file, whatever the text begins and ends with:
    // " x " does not count in "a x b" because of the a and the b, but does in ". x .".
    const struct
    {
        const char* name;
        std::string text;
        TextSearchOptions options;
        std::string file;
        size_t found;
        // Comes last and has a default, so that only the rows with ill-formed bytes in the text or
        // the file have to set it.
        bool utf8Only = false;
    } rows[] = {
        // Case folding
        {"ASCII in every case", "Error", kIgnoreCase, "error ERROR eRRoR Error", 4},
        {"Match case keeps to the bytes", "Error", {}, "error ERROR eRRoR Error", 1},
        {"overlapping, in other cases", "aa", kIgnoreCase, "AaAa", 3},
        {"Latin with accents", "CAFÉ ÀÉÎÕÜ", kIgnoreCase, "café àéîõü", 1},
        {"Greek, final sigma as sigma", "ΟΔΟΣ", kIgnoreCase, "οδος", 1},
        {"Greek theta symbol", "θ", kIgnoreCase, "Θ θ ϑ ϴ", 4},
        {"Cyrillic", "ПРИВЕТ", kIgnoreCase, "привет, Привет", 2},
        {"old Cyrillic forms, longer in UTF-8", "слово", kIgnoreCase, "ᲃлᲂᲀᲂ СЛОВО", 2},
        {"k finds the Kelvin sign", "k", kIgnoreCase, "K k \u212a", 3},
        {"the Kelvin sign finds k", "\u212a", kIgnoreCase, "Kelvin kelvin", 2},
        {"long s is s", "SS", kIgnoreCase, "ss ſſ Sſ", 3},
        {"capital sharp s is sharp s", "STRAẞE", kIgnoreCase, "straße STRASSE", 1},
        {"simple folding: ss is not sharp s", "ss", kIgnoreCase, "ß ẞ", 0},
        {"dotted capital I folds to nothing else", "i", kIgnoreCase, "İ ı I", 1},
        {"beyond 16 bits", "𐐀", kIgnoreCase, "𐐨 𐐀", 2},
        {"CJK has no case", "日本", kIgnoreCase, "日本語", 1},
        {"ill-formed bytes compare exactly",
         "\xff"
         "A",
         kIgnoreCase,
         "\xff"
         "a \xfe"
         "a",
         1,
         true},
        {"Latin-1 letters are no UTF-8: no folding", "\xe9", kIgnoreCase, "\xc9 \xe9", 1, true},
        {"a lone lead byte finds the start of a character", "\xc3", kIgnoreCase, "é É", 2, true},
        {"a character cut short is bytes",
         "É",
         kIgnoreCase,
         "\xc3"
         "x é",
         1,
         true},
        // Whole word
        {"ASCII words", "error", kWholeWord, "error errors error_1 _error 1error (error) error.", 3},
        {"in every case", "ERROR", kIgnoreCaseWholeWord, "Error errors (error)", 2},
        {"the file's first and last characters", "word", kWholeWord, "word", 1},
        {"digits are word characters", "42", kWholeWord, "x42 42 42a 4242 42٤ 42", 2},
        {"letters beyond ASCII", "cafe", kWholeWord, "cafeé écafe cafe€ ¿cafe?", 2},
        {"a combining mark goes on with the word", "cafe", kWholeWord, "cafe\u0301 cafe", 1},
        {"a vowel sign goes on with the word", "ह", kWholeWord, "हि ह", 1},
        {"Cyrillic words", "мир", kIgnoreCaseWholeWord, "мира мир, МИР", 2},
        {"a letter beyond 16 bits", "a", kWholeWord, "𝐀a a𝐀 a", 1},
        {"blanks of the text make no boundary of their own", " x ", kWholeWord, "a x b . x .", 1},
        {"a text ending in no letter", "(a)", kWholeWord, "b(a)c (a)", 1},
        {"a no-break space parts words", "word", kWholeWord, "\u00a0word\u00a0", 1},
        {"UTF-8 byte-order mark", "word", kWholeWord, "\xef\xbb\xbfword", 1},
        {"ill-formed bytes are no letters", "word", kWholeWord, "\xffword\xc3", 1, true},
        {"a letter's lead byte alone is no letter", "word", kIgnoreCaseWholeWord, "\xc3word \xe2\x84word", 2, true},
    };
    for (const auto& row : rows)
    {
        for (const Encoding encoding : kEncodings)
        {
            if (row.utf8Only && encoding != Encoding::Utf8)
                continue;
            SCOPED_TRACE(std::string(row.name) + ", " + NameOf(encoding));
            // A text of ill-formed bytes has no UTF-16 form, and Utf16Of would report it as a
            // failure. These rows run only on files without a UTF-16 mark, where the bytes of the
            // text decide.
            const std::u16string utf16 = row.utf8Only ? u"-" : Utf16Of(row.text);
            EXPECT_EQ(row.found, FoundLines(row.text, utf16, Stored(row.file, encoding), kScanPieceSize, row.options));
        }
    }
}

// Surrogates that are no pair, and the mark, in UTF-16 files.
TEST(ScanFiles, KeepsToWholeWordsAroundUtf16SurrogatesAndMark)
{
    const std::string le = Mark(Order::LittleEndian);
    const auto inLe = [](const std::u16string& text) { return Utf16(text, Order::LittleEndian); };
    // D835 DC00 is the pair of U+1D400, a letter. Whole next to "word" it makes the occurrence
    // part of a longer word; either half alone is no letter and leaves the word whole. The single
    // byte in the last row makes no code unit and so no neighbour.
    const struct
    {
        const char* name;
        std::string file;
        size_t found;
    } rows[] = {
        {"right after the mark", le + inLe(u"word"), 1},
        {"lone high surrogate before", le + inLe(u"\xd835word"), 1},
        {"lone low surrogate after", le + inLe(u"word\xdc00"), 1},
        {"a pair of a letter before", le + inLe(u"\xd835\xdc00word"), 0},
        {"a pair of a letter after", le + inLe(u"word\xd835\xdc00"), 0},
        {"an odd byte at the end", le + inLe(u"word") + "x", 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.found, FoundLines("word", u"word", row.file, kScanPieceSize, kIgnoreCaseWholeWord));
    }
}

// A file too short for every form of the text is not even opened; the
// shortest form may be the UTF-16 one, or a shorter case of a letter.
TEST(ScanFiles, NeverOpensAFileShorterThanTheTextInItsShortestForm)
{
    const std::string le = Mark(Order::LittleEndian);
    const std::u16string japanese = u"\x65e5\x672c\x8a9e";
    // The Japanese text takes 9 bytes in UTF-8 but 6 and the mark, so 8, in UTF-16: a file of 7
    // bytes stays closed and one of 8 is opened. Without Match case the Kelvin sign's 3 bytes
    // shrink to the one of "k", and the 3 of "ẞ" to the 2 of "ß".
    const struct
    {
        const char* name;
        std::string text;
        std::u16string utf16;
        TextSearchOptions options;
        std::string file;
        bool opened;
        size_t found;
    } rows[] = {
        {"one byte short", "error", u"error", {}, "erro", false, 0},
        {"as long as the text", "error", u"error", {}, "error", true, 1},
        {"UTF-16 and its mark one byte short",
         "日本語",
         japanese,
         {},
         le + Utf16(japanese, Order::LittleEndian).substr(1),
         false,
         0},
        {"UTF-16 and its mark", "日本語", japanese, {}, le + Utf16(japanese, Order::LittleEndian), true, 1},
        {"the Kelvin sign's bytes, one short", "\u212a", u"\u212a", {}, "\xe2\x84", false, 0},
        {"k for the Kelvin sign", "\u212a", u"\u212a", kIgnoreCase, "k", true, 1},
        {"sharp s for capital sharp s", "ẞ", u"ẞ", kIgnoreCase, "ß", true, 1},
        {"whole words need no more bytes", "word", u"word", kWholeWord, "word", true, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CFakeFiles files;
        files.Add("f", row.file);
        EXPECT_EQ(row.found, FoundLinesIn(StatusLines(row.text, row.utf16, {"f"}, files, kScanPieceSize, row.options)));
        // The count of findings cannot tell a file that was passed over from one read in vain; the
        // count of openings can.
        EXPECT_EQ(row.opened ? 1 : 0, files.TimesOpened("f"));
    }
}

// An occurrence whose forms are longer than the text, and the characters
// around it, at every offset around the seams of small pieces: the character
// before may end in the piece before, the one after begin in the next.
TEST(ScanFiles, FoldsAndJudgesWordsAcrossEverySeam)
{
    const struct
    {
        const char* name;
        std::string text;
        TextSearchOptions options;
        std::string around; // "|" stands for the occurrence
        std::string occurrence;
        size_t found;
    } rows[] = {
        {"Kelvin sign and long s", "ks", kIgnoreCase, ".|.", "\u212aſ", 1},
        {"between blanks", "ks", kIgnoreCaseWholeWord, "— | —", "\u212aſ", 1},
        {"after a letter", "ks", kIgnoreCaseWholeWord, "é|—", "\u212aſ", 0},
        {"before a letter", "ks", kIgnoreCaseWholeWord, "—|ẞ", "\u212aſ", 0},
        {"before a letter beyond 16 bits", "ks", kIgnoreCaseWholeWord, "—|𝐀", "\u212aſ", 0},
        {"exact, before a digit", "ks", kWholeWord, ".|٤", "ks", 0},
        {"exact, between full stops", "ks", kWholeWord, ".|.", "ks", 1},
    };
    for (const auto& row : rows)
    {
        std::string fragment = row.around;
        // Replaces the one "|" of the row. The occurrence may be longer than the text: "ks" has 2
        // bytes, the Kelvin sign and the long s have 3 + 2 in UTF-8.
        fragment.replace(fragment.find('|'), 1, row.occurrence);
        for (const Encoding encoding : kEncodings)
        {
            // With pieces of 1 byte each character of several bytes is spread over as many pieces,
            // so both folding and the look at the neighbours have to join bytes from different
            // reads.
            for (const size_t pieceSize : {size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{16}})
            {
                // File i holds the fragment after i blanks.
                const size_t size = 3 * pieceSize + 24;
                // All files of a round have the same length, as the blanks before and after the
                // fragment add up to size. Only the offset changes, by one byte for each file in
                // UTF-8 and by two in UTF-16.
                std::vector<std::string> files;
                for (size_t at = 0; at <= size; ++at)
                    files.push_back(Stored(std::string(at, ' ') + fragment + std::string(size - at, ' '), encoding));
                // Each offset must give the same count, so the index of a value that differs in
                // the failure message is the number of blanks before the fragment.
                EXPECT_EQ(std::vector<size_t>(files.size(), row.found),
                          FoundPerFile(row.text, Utf16Of(row.text), files, pieceSize, row.options))
                    << row.name << ", " << NameOf(encoding) << ", piece " << pieceSize;
            }
        }
    }
}

// An occurrence counts only when it lies wholly within the first 20 MiB; with
// Whole word, the character right after it is read even past them.
TEST(ScanFiles, JudgesAWordThatEndsAtThe20MiBLimitByTheFilesNextCharacter)
{
    const size_t limit = kTextSearchReadLimit;
    // The first byte past the limit is not enough to judge by: "𝐀" is a letter and "😀" is none,
    // yet both begin with the byte F0 in UTF-8. The same holds in UTF-16, where a pair needs both
    // units, so the scan has to see up to four bytes more.
    const struct
    {
        const char* name;
        std::string text;
        TextSearchOptions options;
        Encoding encoding;
        std::string occurrence;
        size_t end; // the occurrence ends before this byte of the file
        std::string after;
        size_t found;
    } rows[] = {
        {"a longer case ending at the limit", "ks", kIgnoreCase, Encoding::Utf8, "\u212aſ", limit, ".", 1},
        {"a longer case ending past it", "ks", kIgnoreCase, Encoding::Utf8, "\u212aſ", limit + 1, ".", 0},
        {"the file ends at the limit", "word", kWholeWord, Encoding::Utf8, "word", limit, "", 1},
        {"a full stop past the limit", "word", kWholeWord, Encoding::Utf8, "word", limit, ".", 1},
        {"a letter past the limit", "word", kWholeWord, Encoding::Utf8, "word", limit, "s", 0},
        {"two bytes of a letter past it", "word", kWholeWord, Encoding::Utf8, "word", limit, "é", 0},
        {"four bytes of a letter past it", "word", kWholeWord, Encoding::Utf8, "word", limit, "𝐀", 0},
        {"four bytes of no letter past it", "word", kWholeWord, Encoding::Utf8, "word", limit, "😀", 1},
        {"UTF-16, a letter past the limit",
         "word",
         kIgnoreCaseWholeWord,
         Encoding::Utf16LittleEndian,
         "WORD",
         limit,
         "s",
         0},
        {"UTF-16, a blank past the limit",
         "word",
         kIgnoreCaseWholeWord,
         Encoding::Utf16BigEndian,
         "WORD",
         limit,
         " ",
         1},
        {"UTF-16, a pair of a letter past it", "word", kWholeWord, Encoding::Utf16LittleEndian, "word", limit, "𝐀", 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Blanks up to the occurrence, then the character after it and more
        // blanks, unless the file ends with the occurrence.
        const std::string start = Stored("", row.encoding);
        // Stored puts a mark before everything it encodes. The file may have only one, at its
        // start, so it is cut off here and from the characters after the occurrence.
        const std::string occurrence = Stored(row.occurrence, row.encoding).substr(start.size());
        // Fills up so that mark, blanks and occurrence end at row.end. For "WORD" in UTF-16 at the
        // limit that is limit - 2 - 8 bytes, an even number, so the occurrence starts on a unit
        // boundary.
        std::string blanks(row.end - start.size() - occurrence.size(), ' ');
        if (row.encoding != Encoding::Utf8)
        {
            // Turns pairs of space bytes into the unit U+0020 by zeroing its high byte, which is
            // the second of each pair in little-endian order (20 00) and the first in big-endian
            // (00 20). Encoding 20 MiB of blanks one by one through Stored is not needed this way.
            for (size_t at = row.encoding == Encoding::Utf16LittleEndian ? 1 : 0; at < blanks.size(); at += 2)
                blanks[at] = '\0';
        }
        std::string file = start + blanks + occurrence;
        // The 32 blanks carry the file on past the character under test, so its end does not
        // decide the result. With no character given, the file ends with the occurrence, which
        // then counts as a whole word.
        if (!row.after.empty())
            file += Stored(row.after + std::string(32, ' '), row.encoding).substr(start.size());
        CFakeFiles files;
        files.Add("f", file);
        EXPECT_EQ(row.found,
                  FoundLinesIn(StatusLines(row.text, Utf16Of(row.text), {"f"}, files, kScanPieceSize, row.options)));
        // An upper bound, not an exact figure: how far past the limit a scan reads depends on the
        // options and on the file's size, but it must stay within the peek.
        EXPECT_LE(files.FurthestRead(), limit + kPeekPastReadLimit);
    }
}

// Random files and texts over an alphabet of letters with several cases of
// several lengths, word and other characters, surrogates and ill-formed
// bytes: every option and encoding agrees with the plain search over pieces.
TEST(ScanFiles, AgreesWithThePlainSearchUnderEveryOption)
{
    const std::vector<std::u16string> characters = {u"a",
                                                    u"A",
                                                    u"k",
                                                    u"K",
                                                    u"\u212a",
                                                    u"s",
                                                    u"S",
                                                    u"\u017f",
                                                    u"\u00df",
                                                    u"\u1e9e",
                                                    u"\u03c3",
                                                    u"\u03c2",
                                                    u"\u03a3",
                                                    u"_",
                                                    u" ",
                                                    u"1",
                                                    u"\u0301",
                                                    u"\U00010400",
                                                    u"\U00010428"};
    std::mt19937 random(20261217);
    for (int round = 0; round < 400; ++round)
    {
        // Appends the same random characters to both forms, so that a text or file means the same
        // in UTF-8 and UTF-16. The two values past the end of the table, 19 and 20 for its 19
        // entries, choose the ill-formed pieces.
        const auto pick = [&](size_t count, std::string& utf8, std::u16string& utf16) {
            for (size_t index = 0; index < count; ++index)
            {
                const unsigned choice = random() % (characters.size() + 2);
                if (choice < characters.size())
                {
                    utf16 += characters[choice];
                    // An entry beyond 16 bits has two units, which must be joined to one character
                    // before encoding: D801 DC00 gives U+10400. Encoding the units one by one
                    // would not give UTF-8.
                    char32_t c = characters[choice][0];
                    if (IsHighSurrogate(c))
                        c = SurrogatePairValue(c, characters[choice][1]);
                    utf8 += EncodeUtf8(c);
                }
                else // no UTF-8, no pair
                {
                    // FF occurs in no UTF-8 character, and C5 is a lead byte whose second byte is
                    // missing, since whatever follows starts a new character. No FE is ever
                    // written, so a file in UTF-8 cannot begin with a UTF-16 mark by chance.
                    utf8 += choice == characters.size() ? "\xff" : "\xc5";
                    utf16 += choice == characters.size() ? u"\xd801" : u"\xdc01";
                }
            }
        };
        std::string text;
        std::u16string utf16Text;
        pick(1 + random() % 4, text, utf16Text);
        const TextSearchOptions options = Options(random() % 2, random() % 2);
        const size_t pieceSize = 1 + random() % 24;
        std::vector<std::string> files;
        std::vector<size_t> expected;
        // Ten files in mixed encodings go through one scan, so it has to change between the forms
        // of the text from file to file.
        for (int file = 0; file < 10; ++file)
        {
            std::string bytes;
            std::u16string utf16;
            // Draws both forms even though the file uses one of them; for UTF-16 the bytes are
            // replaced below. With a count of 0 the file is empty or holds the mark alone.
            pick(random() % 60, bytes, utf16);
            const Encoding encoding = kEncodings[random() % 3];
            if (encoding != Encoding::Utf8)
            {
                const Order order = encoding == Encoding::Utf16LittleEndian ? Order::LittleEndian : Order::BigEndian;
                bytes = Mark(order) + Utf16(utf16, order);
            }
            files.push_back(bytes);
            // The plain search gets the file's whole bytes and no piece size, so a fault at a seam
            // cannot affect both sides of the comparison.
            expected.push_back(plain_search::Count(bytes, text, utf16Text, options));
        }
        ASSERT_EQ(expected, FoundPerFile(text, utf16Text, files, pieceSize, options))
            << "round " << round << ", match case " << options.matchCase << ", whole word " << options.wholeWord
            << ", pieces of " << pieceSize;
    }
}

} // namespace
