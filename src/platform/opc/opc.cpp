/*
 * Reads and writes OPC packages, which are zip archives with a content types entry and
 * relationship parts, through libzip. A package being read stays in memory: its entries are
 * indexed and typed at opening, and relationships are parsed when first asked for. A package being
 * written gathers part bytes in memory or in a spool file and hands libzip a source for each part.
 * Those sources are read when the container closes, so payloads and spool must last until then.
 * The container owns its parts and streams, and closing it ends all their handles.
 */
#include "platform/opc/opc.h"

#include "platform/opc/opc_names.h"

#include "platform/files/output_placement_record.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

std::atomic<int> g_libraryUsers{0};

constexpr uint64_t kSpillChunk = 1u << 20;         // an open stream holds at most this much
constexpr uint64_t kMemoryBudget = 8u << 20;        // closed parts kept in memory, in total
constexpr uint64_t kContainerPartCap = 16u << 20;   // [Content_Types].xml and .rels parts
const char* const kContentTypesName = "[Content_Types].xml";

// One link from a part, or from the package, to a part or an outside address. The id is kept whole
// and also split into prefix and number for callers that want them apart.
struct Relationship {
    std::string id;
    std::string prefix;
    int32_t number = -1;
    std::string type;
    std::string target; // as written in the relationship part
    bool external = false;
    // Tells that resolving the target has been tried; internalValid tells that it succeeded. The
    // pair keeps a bad target from being resolved again on each call.
    bool resolved = false;
    bool internalValid = false;
    std::string internalTarget;
};

// Where a written part's bytes are: spooled segments first, then a tail held
// in memory.
struct Segment {
    uint64_t offset;
    uint64_t length;
};
// The order is fixed: segments in sequence, then the tail. With segments of 100 and 50 bytes and a
// tail of 10, byte 155 of the part is byte 5 of the tail.
struct Payload {
    std::vector<Segment> segments;
    std::vector<uint8_t> tail;
    uint64_t size() const
    {
        uint64_t total = tail.size();
        for (const Segment& s : segments)
            total += s.length;
        return total;
    }
};

} // namespace

// Serves both directions. A part read from an archive has an index of 0 or more and no payload; a
// part being written has a payload and keeps the index at -1.
struct OpcPartRecord {
    std::string name;
    std::string type;
    // reading
    zip_int64_t index = -1;
    // writing
    bool streamOpened = false;
    bool stored = false; // handed to the archive
    int compression = OPC_COMPRESSIONOPTION_NORMAL;
    // The archive source keeps a pointer to this member until the archive is closed, so the record
    // must not move or go away before then.
    Payload payload;
    // both
    bool relsLoaded = false;
    // Relation handles are positions in this vector, so entries must not be removed or reordered.
    // Adding one can move the strings, which ends the text pointers given out earlier.
    std::vector<Relationship> rels;
};

// An open writer for one part. It is registered in the container's outputs and deleted when it is
// finished, either by the caller or by closing the container.
struct OpcOutputStreamRecord {
    opcContainer* container = nullptr;
    OpcPartRecord* part = nullptr;
    // Bytes accepted but not yet placed; they go to the spool in large pieces, and what remains at
    // the end may become the tail.
    std::vector<uint8_t> buffer;
    bool failed = false;
};

struct OpcInputStreamRecord {
    opcContainer* container = nullptr;
    // The whole decompressed part, filled when the stream is opened, so later reads just copy from
    // it.
    std::vector<uint8_t> data;
    size_t position = 0;
};

struct OpcContainerRecord {
    bool writing = false;
    zip_t* zip = nullptr;
    std::string path;
    // The zip source reads straight from this memory, so it has to outlive the archive handle. It
    // stays empty for a container opened from the caller's memory.
    std::vector<uint8_t> ownedBytes; // a package file read by opcContainerOpen
    // Parts are held by pointer, so their addresses serve as handles and stay valid while the list
    // grows.
    std::deque<std::unique_ptr<OpcPartRecord>> parts;
    OpcPartRecord package; // holds the package's own relationships
    // Lets a handle be checked by its address before anything is read through it.
    std::set<const OpcPartRecord*> owned;
    // Three indexes for ever looser matching: exact name, case-folded name, and percent-decoded
    // name with backslashes as slashes. lookupPart tries them in that order.
    std::unordered_map<std::string, OpcPartRecord*> byName;
    std::unordered_map<std::string, OpcPartRecord*> byFoldedName;
    std::unordered_map<std::string, OpcPartRecord*> byDecodedName;
    std::vector<std::pair<std::string, std::string>> defaults; // folded extension -> type
    std::vector<std::pair<std::string, std::string>> overrides; // folded part name -> type (reading)
    std::set<OpcOutputStreamRecord*> outputs;
    std::set<OpcInputStreamRecord*> inputs;
    // Opened on first need by ensureSpool; -1 until then. All the parts share this one file, and
    // spoolSize is where the next piece goes.
    int spoolFd = -1;
    uint64_t spoolSize = 0;
    // Total size of the tails kept by finished streams. It does not go down, because tails are
    // needed until the archive is written.
    uint64_t memoryHeld = 0;
    // Once set it stays set, and closing then discards the package and removes its file.
    bool failed = false;
    // One timestamp for the parts stored through storePart, taken when the container was opened.
    time_t created = 0;
};

namespace {

// ---------------------------------------------------------------- names

std::string foldCase(const std::string& s)
{
    // Most names are plain ASCII and are lowered byte by byte; others go through Qt's Unicode case
    // folding. Both sides of a comparison must pass through here, since the result is a key and
    // not a name to show or write.
    bool ascii = true;
    for (unsigned char c : s)
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {
        std::string out = s;
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return out;
    }
    return QString::fromUtf8(s.data(), qsizetype(s.size())).toCaseFolded().toStdString();
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecode(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // An escape needs two more characters, so an incomplete or non-hex one is kept as it is:
        // "a%2" and "%zz" come back unchanged. Decoding is done once, so "%2541" gives "%41" and
        // not "A".
        if (s[i] == '%' && i + 2 < s.size()) {
            int hi = hexValue(s[i + 1]);
            int lo = hexValue(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(char(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

// Characters written unescaped in part names inside relationship targets
// and content-type overrides.
bool isUriSafe(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // strchr also finds the terminating zero of the list, so a zero byte has to be excluded
    // separately.
    return std::strchr("-._~!$&'()*+,;=:@", c) != nullptr && c != 0;
}

// Works on bytes, so a space becomes %20 and a two-byte UTF-8 letter becomes two escapes. A slash
// would be escaped as well, which is why callers split the path first.
std::string percentEncodeSegment(const std::string& segment)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : segment) {
        if (isUriSafe(c)) {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
    }
    return out;
}

std::vector<std::string> splitPath(const std::string& s)
{
    // Empty segments are kept: "/a//b" gives "", "a", "", "b", and an empty string gives one empty
    // segment. The result is therefore never empty, which folderOf relies on when it drops the
    // last element.
    std::vector<std::string> parts;
    std::string current;
    for (char c : s) {
        if (c == '/') {
            parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    parts.push_back(current);
    return parts;
}

std::string joinPath(const std::vector<std::string>& parts, size_t from = 0)
{
    std::string out;
    for (size_t i = from; i < parts.size(); ++i) {
        if (i > from)
            out.push_back('/');
        out += parts[i];
    }
    return out;
}

std::string stripLeadingSlashes(const char* name)
{
    // A null name is treated as empty, so callers go on to test for an empty name or a failed
    // lookup.
    std::string s = name ? name : "";
    size_t i = 0;
    while (i < s.size() && s[i] == '/')
        ++i;
    return s.substr(i);
}

// Folder segments of a part name ("word/document.xml" -> {"word"}).
std::vector<std::string> folderOf(const std::string& partName)
{
    std::vector<std::string> parts = splitPath(partName);
    parts.pop_back();
    return parts;
}

std::string relationshipPartName(const std::string& partName)
{
    // An empty name stands for the package itself. For a part, "word/document.xml" gives
    // "word/_rels/document.xml.rels".
    if (partName.empty())
        return "_rels/.rels";
    size_t slash = partName.rfind('/');
    if (slash == std::string::npos)
        return "_rels/" + partName + ".rels";
    return partName.substr(0, slash + 1) + "_rels/" + partName.substr(slash + 1) + ".rels";
}

bool isRelationshipPartName(const std::string& folded)
{
    // Expects a name already folded, as it compares with lower case. The package's own
    // "_rels/.rels" qualifies too, its last segment being exactly the five characters tested.
    std::vector<std::string> parts = splitPath(folded);
    return parts.size() >= 2 && parts[parts.size() - 2] == "_rels" && parts.back().size() >= 5
           && parts.back().compare(parts.back().size() - 5, 5, ".rels") == 0;
}

bool isValidNewPartName(const std::string& name)
{
    // New names must be given without a leading slash and in a form that stays one plain path when
    // split.
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.back() == '.')
        return false;
    for (const std::string& segment : splitPath(name)) {
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        for (unsigned char c : segment)
            if (c < 0x20 || c == '\\' || c == 0x7F)
                return false;
    }
    // Names of the content types entry and of relationship parts are refused in any case, because
    // closing the package generates those entries itself.
    std::string folded = foldCase(name);
    return folded != foldCase(kContentTypesName) && !isRelationshipPartName(folded);
}

std::string extensionOf(const std::string& partName)
{
    size_t slash = partName.rfind('/');
    size_t dot = partName.rfind('.');
    // A dot before the last slash belongs to a folder, so "a.b/c" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return partName.substr(dot + 1);
}

// A URI scheme such as "http:" or "mailto:" marks a target outside the
// package.
bool hasScheme(const std::string& target)
{
    if (target.empty() || !std::isalpha(static_cast<unsigned char>(target[0])))
        return false;
    for (size_t i = 1; i < target.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(target[i]);
        if (c == ':')
            return true;
        // A slash ends the search, so "media/a:b.png" is a path although it contains a colon,
        // while "mailto:x" has a scheme.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return false;
}

// Relative reference from the folder of `source` (empty: package root) to
// the part `target`.
std::string relativeTarget(const std::string& source, const std::string& target)
{
    // From "word/document.xml", the part "word/media/a.png" becomes "media/a.png" and
    // "customXml/item1.xml" becomes "../customXml/item1.xml".
    std::vector<std::string> from = source.empty() ? std::vector<std::string>{} : folderOf(source);
    std::vector<std::string> to = splitPath(target);
    size_t common = 0;
    // The last segment of the target is its file name and must remain in the result, so it is not
    // matched against a folder. From "a/b/x" to a part named "a/b" the answer is "../b".
    while (common < from.size() && common + 1 < to.size() && from[common] == to[common])
        ++common;
    std::string out;
    for (size_t i = common; i < from.size(); ++i)
        out += "../";
    for (size_t i = common; i < to.size(); ++i) {
        if (i > common)
            out.push_back('/');
        out += percentEncodeSegment(to[i]);
    }
    return out;
}

std::string escapeXmlAttribute(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + 8);
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

// Splits trailing digits off the id, so that "rId7" gives "rId" and 7. When the two halves could
// not be joined back into the same id, the prefix is the whole id and the number -1.
void splitId(Relationship& rel)
{
    size_t digits = 0;
    while (digits < rel.id.size() && std::isdigit(static_cast<unsigned char>(rel.id[rel.id.size() - 1 - digits])))
        ++digits;
    rel.prefix = rel.id;
    rel.number = -1;
    // Ten digits are enough for the largest accepted number and few enough for stoull not to
    // overflow.
    if (digits == 0 || digits > 10)
        return;
    std::string number = rel.id.substr(rel.id.size() - digits);
    if (number.size() > 1 && number[0] == '0')
        return; // "rId01" would not come back as written
    unsigned long long value = std::stoull(number);
    // 2147483647 is the last number that fits, so "rId2147483648" stays unsplit.
    if (value > uint64_t(INT32_MAX))
        return;
    rel.prefix = rel.id.substr(0, rel.id.size() - digits);
    rel.number = int32_t(value);
}

// ---------------------------------------------------------------- lookup

void indexPart(opcContainer* c, OpcPartRecord* part)
{
    // The part's name must be final, as the keys are made from it. emplace does not replace, so
    // when two entries share a key the first one keeps it.
    c->owned.insert(part);
    c->byName.emplace(part->name, part);
    c->byFoldedName.emplace(foldCase(part->name), part);
    std::string decoded = percentDecode(part->name);
    for (char& ch : decoded)
        if (ch == '\\')
            ch = '/';
    c->byDecodedName.emplace(foldCase(decoded), part);
}

OpcPartRecord* lookupPart(opcContainer* c, const std::string& name)
{
    // An exact match wins over one that differs in case, and both win over a decoded match. With
    // "word/My%20Doc.xml" stored, a request for "word/my doc.xml" fails the first two tries and is
    // found by the third.
    if (auto it = c->byName.find(name); it != c->byName.end())
        return it->second;
    std::string folded = foldCase(name);
    if (auto it = c->byFoldedName.find(folded); it != c->byFoldedName.end())
        return it->second;
    std::string decoded = percentDecode(name);
    for (char& ch : decoded)
        if (ch == '\\')
            ch = '/';
    if (auto it = c->byDecodedName.find(foldCase(decoded)); it != c->byDecodedName.end())
        return it->second;
    return nullptr;
}

bool ownsPart(opcContainer* c, opcPart part)
{
    return part && c->owned.count(part) != 0;
}

// ---------------------------------------------------------------- reading

// Reads one entry whole after checking its sizes; false for anything that
// cannot be read exactly as declared.
bool readEntryChecked(zip_t* zip, zip_int64_t index, uint64_t cap, std::vector<uint8_t>& out)
{
    out.clear();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, zip_uint64_t(index), 0, &st) != 0)
        return false;
    // Without both declared sizes neither the limit nor the compression ratio could be checked, so
    // such an entry is refused.
    if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
        return false;
    // Checked before the buffer is sized, so the caller's cap also bounds the allocation.
    if (st.size > cap)
        return false;
    // Small entries are exempt because short repetitive text can legitimately compress very well.
    // Dividing the size, rather than multiplying the compressed size, avoids overflow.
    if (st.size > OPC_RATIO_FREE_SIZE && st.size / OPC_MAX_COMPRESSION_RATIO > st.comp_size)
        return false;
    zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(index), 0);
    if (!file)
        return false;
    out.resize(st.size);
    uint64_t total = 0;
    bool ok = true;
    for (;;) {
        uint8_t probe;
        // Once the declared size has arrived, reading goes on into a single spare byte. A result
        // of 0 then confirms the end, while one more byte shows that the entry is longer than
        // declared. An empty entry goes straight to this probe.
        uint8_t* dest = total < st.size ? out.data() + total : &probe;
        uint64_t room = total < st.size ? st.size - total : 1;
        zip_int64_t n = zip_fread(file, dest, room);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        total += uint64_t(n);
        if (total > st.size) { // inflates to more than it declares
            ok = false;
            break;
        }
    }
    zip_fclose(file);
    // An entry that ends early is refused as well, and the partial bytes are dropped so that
    // callers cannot use them.
    if (!ok || total != st.size) {
        out.clear();
        out.shrink_to_fit();
        return false;
    }
    return true;
}

bool parseContentTypes(opcContainer* c, const std::vector<uint8_t>& bytes)
{
    // The reader looks at the caller's bytes without copying them, so they must stay alive until
    // parsing is over.
    QXmlStreamReader xml(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                 qsizetype(bytes.size())));
    bool sawRoot = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        // The first element has to be Types; anything else means this is not a content types
        // entry, and the package is not opened.
        if (!sawRoot) {
            if (name != u"Types")
                return false;
            sawRoot = true;
            continue;
        }
        const QXmlStreamAttributes attrs = xml.attributes();
        if (name == u"Default") {
            c->defaults.emplace_back(foldCase(attrs.value(QLatin1String("Extension")).toString().toStdString()),
                                     attrs.value(QLatin1String("ContentType")).toString().toStdString());
        } else if (name == u"Override") {
            std::string part = stripLeadingSlashes(attrs.value(QLatin1String("PartName")).toString().toUtf8().constData());
            // Stored decoded and folded, the same form contentTypeFor makes from a part name, so
            // that escapes and case do not prevent a match.
            c->overrides.emplace_back(foldCase(percentDecode(part)),
                                      attrs.value(QLatin1String("ContentType")).toString().toStdString());
        }
    }
    // A malformed or cut-off document fails here even when usable entries were collected before
    // the error.
    return sawRoot && !xml.hasError();
}

std::string contentTypeFor(opcContainer* c, const std::string& partName)
{
    // An override for the exact part goes before the default for its extension, and within each
    // list the first match counts. A part matched by neither gets an empty type.
    std::string folded = foldCase(percentDecode(partName));
    for (const auto& [name, type] : c->overrides)
        if (name == folded)
            return type;
    std::string ext = foldCase(extensionOf(partName));
    for (const auto& [e, type] : c->defaults)
        if (e == ext)
            return type;
    return {};
}

void loadRelationships(opcContainer* c, OpcPartRecord* part)
{
    if (part->relsLoaded)
        return;
    // Set before the attempt, so a missing or unreadable relationship part leaves an empty list
    // and is not tried again.
    part->relsLoaded = true;
    // In a package being written, relationships come from opcRelationAdd and there is nothing to
    // parse.
    if (c->writing)
        return;
    // The package record is recognised by its address and looked up with an empty name, which
    // gives "_rels/.rels".
    OpcPartRecord* relsPart = lookupPart(c, relationshipPartName(part == &c->package ? std::string() : part->name));
    if (!relsPart)
        return;
    std::vector<uint8_t> bytes;
    if (!readEntryChecked(c->zip, relsPart->index, kContainerPartCap, bytes))
        return;
    QXmlStreamReader xml(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                 qsizetype(bytes.size())));
    // A parse error ends the loop, and the relationships read before it are kept.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes attrs = xml.attributes();
        Relationship rel;
        rel.id = attrs.value(QLatin1String("Id")).toString().toStdString();
        rel.type = attrs.value(QLatin1String("Type")).toString().toStdString();
        rel.target = attrs.value(QLatin1String("Target")).toString().toStdString();
        rel.external = attrs.value(QLatin1String("TargetMode")).compare(u"External", Qt::CaseInsensitive) == 0;
        splitId(rel);
        part->rels.push_back(std::move(rel));
    }
}

// Resolves a relationship target against the folder of its source part.
bool resolveInternalTarget(const std::string& sourceName, const std::string& rawTarget, std::string& out)
{
    std::string target = rawTarget;
    // Fragment and query are cut off, since they point inside a part. A target made of a fragment
    // alone becomes empty and is refused below.
    size_t cut = target.find_first_of("#?");
    if (cut != std::string::npos)
        target.resize(cut);
    for (char& ch : target)
        if (ch == '\\')
            ch = '/';
    if (target.empty() || hasScheme(target) || target.rfind("//", 0) == 0)
        return false;
    std::vector<std::string> stack;
    // A relative target starts in the source's folder and an absolute one at the root. From
    // "word/document.xml", "../media/a.png" starts with {word}, drops it and yields "media/a.png".
    if (target.front() != '/')
        stack = folderOf(sourceName);
    for (const std::string& raw : splitPath(target)) {
        // Decoded before the dot tests, so an escaped ".." still moves up a folder and still
        // counts against the root.
        std::string segment = percentDecode(raw);
        if (segment.empty() || segment == ".")
            continue;
        if (segment == "..") {
            if (stack.empty())
                return false; // above the package root
            stack.pop_back();
            continue;
        }
        // An escaped slash would turn one segment into two and change the path, so it is refused.
        if (segment.find('/') != std::string::npos)
            return false;
        stack.push_back(segment);
    }
    if (stack.empty())
        return false;
    out = joinPath(stack);
    return true;
}

// ---------------------------------------------------------------- writing

bool ensureSpool(opcContainer* c)
{
    if (c->spoolFd >= 0)
        return true;
    // The spool goes beside the package, so large parts use the disk chosen for the output. A path
    // without a slash means the current folder, and "/a.docx" means the root.
    std::string folder = c->path;
    size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
    if (folder.empty())
        folder = "/";
    std::string pattern = folder + "/.opc_spool_XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        const char* tmp = std::getenv("TMPDIR");
        // Used when the package's folder does not take a temporary file. The pattern is built anew
        // because mkostemp works in the buffer it is given.
        std::string fallback = std::string(tmp && *tmp ? tmp : "/tmp") + "/.opc_spool_XXXXXX";
        name.assign(fallback.begin(), fallback.end());
        name.push_back('\0');
        fd = mkostemp(name.data(), O_CLOEXEC);
    }
    if (fd < 0)
        return false;
    unlink(name.data()); // lives as long as the descriptor
    c->spoolFd = fd;
    c->spoolSize = 0;
    return true;
}

bool spoolAppend(opcContainer* c, const uint8_t* data, uint64_t length, Payload& payload)
{
    if (length == 0)
        return true;
    if (!ensureSpool(c))
        return false;
    // The write goes to an explicit offset, and spoolSize moves on only after all bytes are down.
    // A failed append therefore adds no segment and leaves the recorded end where it was.
    uint64_t offset = c->spoolSize;
    uint64_t done = 0;
    while (done < length) {
        ssize_t n = pwrite(c->spoolFd, data + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += uint64_t(n);
    }
    c->spoolSize += length;
    // Consecutive pieces of one part grow a single segment: two appends of 1 MiB at offsets 0 and
    // 1 MiB give one of 2 MiB. When two streams alternate, a part gets several segments instead.
    if (!payload.segments.empty() && payload.segments.back().offset + payload.segments.back().length == offset)
        payload.segments.back().length += length;
    else
        payload.segments.push_back({offset, length});
    return true;
}

// Source handed to the archive for one written part: streams the spooled
// segments and the memory tail.
struct PartSource {
    // The container and payload are borrowed and must outlive the source. The record itself is
    // owned by the libzip source and is deleted by its free command.
    opcContainer* container;
    const Payload* payload;
    time_t mtime;
    // Position in the part as a whole, counted across the segments and the tail.
    uint64_t position = 0;
    zip_error_t error;
};

zip_int64_t partSourceCallback(void* userdata, void* data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto* src = static_cast<PartSource*>(userdata);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        // Each opening starts from the first byte, so the source can be read more than once.
        src->position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        uint8_t* out = static_cast<uint8_t*>(data);
        uint64_t produced = 0;
        // base is the part position where the current segment begins. With segments of 100 and 50
        // bytes and position 120, the first is skipped, base becomes 100, and reading starts 20
        // bytes into the second.
        uint64_t base = 0;
        for (const Segment& s : src->payload->segments) {
            if (produced == len)
                break;
            if (src->position < base + s.length) {
                uint64_t within = src->position - base;
                uint64_t want = std::min<uint64_t>(s.length - within, len - produced);
                ssize_t n;
                do {
                    n = pread(src->container->spoolFd, out + produced, size_t(want), off_t(s.offset + within));
                } while (n < 0 && errno == EINTR);
                // Recorded segments were fully written, so reaching the end of the spool inside
                // one is an error and not the end of the part.
                if (n <= 0) {
                    zip_error_set(&src->error, ZIP_ER_READ, n < 0 ? errno : EIO);
                    return -1;
                }
                produced += uint64_t(n);
                src->position += uint64_t(n);
                // After a short read the position is still inside this segment, so going on to the
                // next would compute a negative offset. The bytes so far are returned and the next
                // call continues from there.
                if (uint64_t(n) < want)
                    return zip_int64_t(produced);
            }
            base += s.length;
        }
        // The tail is reached once the position has passed all segments. At the end of the tail
        // nothing is produced, and the returned 0 tells libzip the part is finished.
        if (produced < len && src->position >= base) {
            uint64_t within = src->position - base;
            const auto& tail = src->payload->tail;
            if (within < tail.size()) {
                uint64_t want = std::min<uint64_t>(tail.size() - within, len - produced);
                std::memcpy(out + produced, tail.data() + within, size_t(want));
                produced += want;
                src->position += want;
            }
        }
        return zip_int64_t(produced);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        // The macro checks that the caller's buffer is large enough for the structure and records
        // an error if it is not.
        zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, len, &src->error);
        if (!st)
            return -1;
        zip_stat_init(st);
        st->size = src->payload->size();
        st->mtime = src->mtime;
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&src->error, data, len);
    case ZIP_SOURCE_FREE:
        // Last command of the source's life; src must not be used after it, including by the code
        // that asked for the source to be freed.
        zip_error_fini(&src->error);
        delete src;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Lists just what the switch handles, closed by -1. Seeking is not among them, so libzip
        // treats the source as a plain stream.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&src->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

void applyCompression(zip_t* zip, zip_int64_t index, int option)
{
    // Stores without compression or deflates at level 9, 3 or 1; normal and unknown options get
    // level 6. The entry must already be in the archive, since it is addressed by index.
    switch (option) {
    case OPC_COMPRESSIONOPTION_NONE: zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0); break;
    case OPC_COMPRESSIONOPTION_MAXIMUM: zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9); break;
    case OPC_COMPRESSIONOPTION_FAST: zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 3); break;
    case OPC_COMPRESSIONOPTION_SUPERFAST: zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 1); break;
    default: zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 6); break;
    }
}

// Hands a finished part to the archive; the bytes are read again at close.
bool storePart(opcContainer* c, OpcPartRecord* part, zip_int64_t replaceIndex = -1)
{
    // Ownership of src passes on in steps: it belongs to this function until the libzip source
    // exists, then to that source, and after a successful add or replace to the archive.
    auto* src = new PartSource{c, &part->payload, c->created, 0, {}};
    zip_error_init(&src->error);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_function_create(partSourceCallback, src, &error);
    zip_error_fini(&error);
    if (!source) {
        // No source exists yet to run the free command, so the record is released by hand.
        zip_error_fini(&src->error);
        delete src;
        return false;
    }
    zip_int64_t index = replaceIndex;
    if (replaceIndex >= 0) {
        if (zip_file_replace(c->zip, zip_uint64_t(replaceIndex), source, ZIP_FL_ENC_UTF_8) != 0) {
            // A failed replace or add leaves the source with its creator. Freeing it runs the
            // callback's free command, which deletes src, so src is not deleted here too.
            zip_source_free(source);
            return false;
        }
    } else {
        index = zip_file_add(c->zip, part->name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
    }
    applyCompression(c->zip, index, part->compression);
    part->stored = true;
    return true;
}

void finishOutputStream(OpcOutputStreamRecord* stream, int& result)
{
    opcContainer* c = stream->container;
    OpcPartRecord* part = stream->part;
    if (!stream->failed && !stream->buffer.empty()) {
        // With 8388000 bytes already held, a remainder of 1000 would pass the budget of 8388608
        // and goes to the spool instead. Either way it follows the pieces spooled before it, which
        // keeps the part in order.
        if (c->memoryHeld + stream->buffer.size() <= kMemoryBudget) {
            c->memoryHeld += stream->buffer.size();
            part->payload.tail = std::move(stream->buffer);
        } else if (!spoolAppend(c, stream->buffer.data(), stream->buffer.size(), part->payload)) {
            stream->failed = true;
        }
    }
    if (stream->failed || !storePart(c, part)) {
        // One part that cannot be finished spoils the whole package, since its entry would be
        // missing or cut short. result is changed on failure alone, so a caller can pass the same
        // variable through several streams.
        c->failed = true;
        result = OPC_ERROR_STREAM;
    }
    // The stream is removed and deleted on success and on failure alike, so its handle is dead
    // after this call.
    c->outputs.erase(stream);
    delete stream;
}

std::string buildRelationshipsXml(const OpcPartRecord& source, bool isPackage)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<Relationships xmlns=\"";
    xml += OPC_NS_RELATIONSHIPS;
    xml += "\">";
    for (const Relationship& rel : source.rels) {
        // Targets are already percent-encoded where needed, so XML escaping is all that is added.
        // The order is the one in which relationships were added.
        xml += "<Relationship Id=\"" + escapeXmlAttribute(rel.id) + "\" Type=\"" + escapeXmlAttribute(rel.type)
               + "\" Target=\"" + escapeXmlAttribute(rel.target) + "\"";
        if (rel.external)
            xml += " TargetMode=\"External\"";
        xml += "/>";
    }
    xml += "</Relationships>";
    (void) isPackage;
    return xml;
}

std::string buildContentTypesXml(opcContainer* c, bool hasRelationshipParts)
{
    // A copy, because defaults may be added below that the caller did not register.
    std::vector<std::pair<std::string, std::string>> defaults = c->defaults;
    auto defaultFor = [&](const std::string& ext) -> const std::string* {
        std::string folded = foldCase(ext);
        for (const auto& [e, type] : defaults)
            if (e == folded)
                return &type;
        return nullptr;
    };
    if (hasRelationshipParts && !defaultFor("rels"))
        defaults.emplace_back("rels", OPC_CT_RELATIONSHIPS);
    std::vector<std::pair<std::string, std::string>> overrides;
    // The list includes the relationship parts generated earlier. They have no type of their own
    // and are covered by the rels default, so they need no override.
    for (const auto& part : c->parts) {
        std::string ext = extensionOf(part->name);
        // This points into defaults and becomes invalid when an entry is added, so the branch
        // below that adds one moves straight on to the next part.
        const std::string* def = ext.empty() ? nullptr : defaultFor(ext);
        std::string type = part->type;
        if (type.empty()) {
            if (def)
                continue;
            // The first untyped xml part adds a default for all. A later part typed
            // application/xml then matches it and needs no override, while parts with other types
            // still get theirs.
            if (!ext.empty() && foldCase(ext) == "xml") {
                defaults.emplace_back("xml", "application/xml");
                continue;
            }
            type = "application/octet-stream";
        }
        // An override is written just where the default would give a different type or there is
        // none.
        if (def && *def == type)
            continue;
        overrides.emplace_back(part->name, type);
    }
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Types xmlns=\"";
    xml += OPC_NS_CONTENT_TYPES;
    xml += "\">";
    for (const auto& [ext, type] : defaults)
        xml += "<Default Extension=\"" + escapeXmlAttribute(ext) + "\" ContentType=\"" + escapeXmlAttribute(type) + "\"/>";
    for (const auto& [name, type] : overrides) {
        std::string encoded;
        // Names are encoded segment by segment, each with a slash in front, so "word/a b.xml" is
        // written as "/word/a%20b.xml".
        for (const std::string& segment : splitPath(name))
            encoded += "/" + percentEncodeSegment(segment);
        xml += "<Override PartName=\"" + escapeXmlAttribute(encoded) + "\" ContentType=\"" + escapeXmlAttribute(type) + "\"/>";
    }
    xml += "</Types>";
    return xml;
}

// Adds a part built by the container itself (relationship parts).
bool storeGeneratedPart(opcContainer* c, const std::string& name, std::string bytes)
{
    auto part = std::make_unique<OpcPartRecord>();
    part->name = name;
    part->payload.tail.assign(bytes.begin(), bytes.end());
    OpcPartRecord* raw = part.get();
    // Kept in the container's list so that the bytes live until the archive is written and the
    // content types cover the part. It is not indexed, so lookups by name do not find it.
    c->parts.push_back(std::move(part));
    return storePart(c, raw);
}

int finishWrittenPackage(opcContainer* c)
{
    // The order matters: open streams are finished first, then unwritten parts are stored, then
    // relationship parts are generated, and content types come last because they describe all the
    // others.
    int result = OPC_ERROR_NONE;
    while (!c->outputs.empty())
        finishOutputStream(*c->outputs.begin(), result);
    // Parts created but never written are empty parts.
    size_t userParts = c->parts.size();
    // The count was taken before relationship parts are appended, so both loops visit the caller's
    // parts alone. They go by index because appending to a deque invalidates its iterators.
    for (size_t i = 0; i < userParts; ++i) {
        OpcPartRecord* part = c->parts[i].get();
        if (!part->stored && !storePart(c, part))
            c->failed = true;
    }
    bool anyRels = false;
    if (!c->package.rels.empty()) {
        anyRels = true;
        if (!storeGeneratedPart(c, "_rels/.rels", buildRelationshipsXml(c->package, true)))
            c->failed = true;
    }
    for (size_t i = 0; i < userParts; ++i) {
        OpcPartRecord* part = c->parts[i].get();
        if (part->rels.empty())
            continue;
        anyRels = true;
        if (!storeGeneratedPart(c, relationshipPartName(part->name), buildRelationshipsXml(*part, false)))
            c->failed = true;
    }
    // The content types entry was reserved as the archive's first entry.
    auto types = std::make_unique<OpcPartRecord>();
    types->name = kContentTypesName;
    std::string typesXml = buildContentTypesXml(c, anyRels);
    types->payload.tail.assign(typesXml.begin(), typesXml.end());
    OpcPartRecord* typesPart = types.get();
    // Holds the record until this function returns, which is after zip_close has read its payload
    // through the stored pointer.
    std::unique_ptr<OpcPartRecord> keep = std::move(types); // not a part of the package
    // Index 0 is the empty placeholder added by openWritten, so the content types stay the first
    // entry although they are built last.
    if (!storePart(c, typesPart, 0))
        c->failed = true;

    // Nothing has been written to the archive yet, so it is discarded, and the file created at
    // opening is removed rather than left empty.
    if (c->failed) {
        zip_discard(c->zip);
        c->zip = nullptr;
        unlink(c->path.c_str());
        return OPC_ERROR_STREAM;
    }
    // libzip reads the part sources and compresses them during this call, so a spool error shows
    // up here too.
    if (zip_close(c->zip) != 0) {
        // A full disk shows here, when the archive is written out.
        zip_error_t* failure = zip_get_error(c->zip);
        // Just system errors carry an errno worth recording; libzip's own codes are a separate
        // numbering.
        if (zip_error_system_type(failure) == ZIP_ET_SYS)
            OutputPlacementRecord::noteWriteError(zip_error_code_system(failure));
        // A failed close leaves the archive handle open, so it still has to be discarded, after
        // its error has been read.
        zip_discard(c->zip);
        c->zip = nullptr;
        unlink(c->path.c_str());
        return OPC_ERROR_CLOSE;
    }
    c->zip = nullptr;
    return result;
}

opcContainer* openWritten(const char* path)
{
    // Create the file now, so that an unwritable place fails here rather
    // than at close; the archive replaces it when it is finished.
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    ::close(fd);
    int error = 0;
    zip_t* zip = zip_open(path, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) {
        unlink(path);
        return nullptr;
    }
    auto* c = new OpcContainerRecord;
    c->writing = true;
    c->zip = zip;
    c->path = path;
    c->created = time(nullptr);
    // Reserves the first entry for the content types, whose text is not known until closing. The
    // add must return index 0, because finishWrittenPackage replaces that index.
    zip_source_t* placeholder = zip_source_buffer(zip, nullptr, 0, 0);
    if (!placeholder || zip_file_add(zip, kContentTypesName, placeholder, ZIP_FL_ENC_UTF_8) != 0) {
        if (placeholder)
            zip_source_free(placeholder);
        zip_discard(zip);
        unlink(path);
        delete c;
        return nullptr;
    }
    return c;
}

opcContainer* openRead(const uint8_t* data, uint64_t length, std::vector<uint8_t> owned)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip that it does not own the memory, so the data must stay in place until the
    // archive is closed. For a package read from a file, owned is the vector behind data.
    zip_source_t* source = zip_source_buffer_create(data, length, 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!zip) {
        // A successful open takes over the source; after a failed one it is still ours to free.
        zip_source_free(source);
        return nullptr;
    }
    auto c = std::make_unique<OpcContainerRecord>();
    c->zip = zip;
    c->ownedBytes = std::move(owned);
    zip_int64_t count = zip_get_num_entries(zip, 0);
    zip_int64_t typesIndex = -1;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        std::string partName = stripLeadingSlashes(name);
        if (partName.empty() || partName.back() == '/')
            continue; // folder entries
        if (foldCase(partName) == foldCase(kContentTypesName)) {
            // Any spelling in upper or lower case is accepted, but the exact one is preferred. If
            // a lower-case entry is at 2 and the exact name at 5, entry 5 is used.
            if (typesIndex < 0 || partName == kContentTypesName)
                typesIndex = i;
            continue;
        }
        auto part = std::make_unique<OpcPartRecord>();
        part->name = partName;
        part->index = i;
        // For entries with the same name, the first indexed is the one that lookups return, though
        // all of them remain in the list.
        indexPart(c.get(), part.get());
        c->parts.push_back(std::move(part));
    }
    std::vector<uint8_t> typesBytes;
    // Without a readable content types entry the archive is not taken as a package. The zip is
    // discarded while the container still holds the bytes it reads from.
    if (typesIndex < 0 || !readEntryChecked(zip, typesIndex, kContainerPartCap, typesBytes)
        || !parseContentTypes(c.get(), typesBytes)) {
        zip_discard(zip);
        c->zip = nullptr;
        return nullptr;
    }
    // Done after the scan because the content types entry may stand anywhere in the archive.
    for (auto& part : c->parts)
        part->type = contentTypeFor(c.get(), part->name);
    return c.release();
}

Relationship* relationAt(opcContainer* c, opcPart part, opcRelation relation)
{
    if (!c)
        return nullptr;
    // A null part means the package itself. Any other handle must belong to this container, which
    // is checked before the part is used.
    OpcPartRecord* source = part ? part : &c->package;
    if (part && !ownsPart(c, part))
        return nullptr;
    // Every access by relation passes through here, so this is where a part's relationships get
    // parsed on first use.
    loadRelationships(c, source);
    if (relation >= source->rels.size())
        return nullptr;
    return &source->rels[relation];
}

} // namespace

// ==================================================================== API

int opcInitLibrary(void)
{
    g_libraryUsers.fetch_add(1);
    return 0;
}

void opcFreeLibrary(void)
{
    // The count is lowered by compare and exchange so that it stops at 0: calls beyond the
    // matching number of opcInitLibrary calls change nothing, even from several threads.
    int users = g_libraryUsers.load();
    while (users > 0 && !g_libraryUsers.compare_exchange_weak(users, users - 1)) {
    }
}

opcContainer* opcContainerOpen(const char* path, opcContainerOpenMode mode, void* userContext, const char* destName)
{
    (void) userContext;
    (void) destName;
    if (!path || !*path)
        return nullptr;
    if (mode == OPC_OPEN_WRITE_ONLY)
        return openWritten(path);
    if (mode != OPC_OPEN_READ_ONLY)
        return nullptr;
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    std::vector<uint8_t> bytes;
    // Just regular files of at most 4294967295 bytes are read, the same limit the 32-bit length
    // sets in opcContainerOpenMem. Anything else leaves the vector empty and ends in null below.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) <= UINT32_MAX) {
        bytes.resize(size_t(st.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += size_t(n);
        }
        // If the file ended early or reading failed, the buffer keeps just the bytes that arrived.
        bytes.resize(done);
    }
    ::close(fd);
    if (bytes.empty())
        return nullptr;
    // Pointer and length are taken before the move empties bytes. Moving a vector hands over its
    // block without relocating it, so the pointer stays good.
    const uint8_t* data = bytes.data();
    uint64_t length = bytes.size();
    return openRead(data, length, std::move(bytes));
}

opcContainer* opcContainerOpenMem(const uint8_t* data, uint32_t length, opcContainerOpenMode mode, void* userContext)
{
    (void) userContext;
    // The bytes are used in place, so the caller must keep them unchanged until the container is
    // closed. Writing to memory is not offered.
    if (!data || length == 0 || mode != OPC_OPEN_READ_ONLY)
        return nullptr;
    return openRead(data, length, {});
}

int opcContainerClose(opcContainer* container, opcContainerCloseMode mode)
{
    (void) mode;
    if (!container)
        return OPC_ERROR_ARGUMENT;
    int result = OPC_ERROR_NONE;
    // Input streams still open are deleted here, so their handles must not be closed after the
    // container.
    for (OpcInputStreamRecord* in : container->inputs)
        delete in;
    container->inputs.clear();
    if (container->writing) {
        result = finishWrittenPackage(container);
    } else if (container->zip) {
        zip_discard(container->zip);
        container->zip = nullptr;
    }
    // Closed after the package is finished, since libzip reads spooled parts through this
    // descriptor. The spool was unlinked when it was made, so its space is freed now.
    if (container->spoolFd >= 0)
        ::close(container->spoolFd);
    // The container is gone whatever the result, so a failed close cannot be retried.
    delete container;
    return result;
}

const char* opcExtensionRegister(opcContainer* container, const char* extension, const char* contentType)
{
    if (!container || !container->writing || !extension || !*extension || !contentType || !*contentType)
        return nullptr;
    std::string ext = extension;
    // One leading dot is dropped, so ".PNG" and "png" name the same entry.
    if (ext.front() == '.')
        ext.erase(0, 1);
    std::string folded = foldCase(ext);
    for (auto& [e, type] : container->defaults)
        if (e == folded) {
            // Registering an extension again replaces its type. What counts for the parts is the
            // list as it stands at closing.
            type = contentType;
            return extension;
        }
    container->defaults.emplace_back(folded, contentType);
    return extension;
}

opcPart opcPartCreate(opcContainer* container, const char* partName, const char* contentType, int flags)
{
    (void) flags;
    if (!container || !container->writing || !partName)
        return OPC_PART_INVALID;
    std::string name = partName;
    if (!isValidNewPartName(name))
        return OPC_PART_INVALID;
    // Names that differ just in case count as the same part, so "word/A.xml" is refused once
    // "word/a.xml" exists.
    if (container->byFoldedName.count(foldCase(name)))
        return OPC_PART_INVALID;
    auto part = std::make_unique<OpcPartRecord>();
    part->name = name;
    // An empty type is settled at closing, by the default for the extension or a general fallback.
    part->type = contentType ? contentType : "";
    OpcPartRecord* raw = part.get();
    container->parts.push_back(std::move(part));
    indexPart(container, raw);
    return raw;
}

opcPart opcPartFind(opcContainer* container, const char* partName, const char* contentType, int flags)
{
    (void) flags;
    if (!container || !partName)
        return OPC_PART_INVALID;
    // Leading slashes are accepted here, unlike in opcPartCreate, so a name in the form of a
    // content types override can be passed as it is.
    OpcPartRecord* part = lookupPart(container, stripLeadingSlashes(partName));
    if (!part)
        return OPC_PART_INVALID;
    // A null or empty type matches any part; otherwise the comparison is exact, including case.
    if (contentType && *contentType && part->type != contentType)
        return OPC_PART_INVALID;
    return part;
}

const char* opcPartGetName(opcContainer* container, opcPart part)
{
    // The text belongs to the part and stays valid until the container is closed.
    return container && ownsPart(container, part) ? part->name.c_str() : nullptr;
}

const char* opcPartGetType(opcContainer* container, opcPart part)
{
    return container && ownsPart(container, part) ? part->type.c_str() : nullptr;
}

opcContainerOutputStream* opcContainerCreateOutputStream(opcContainer* container, opcPart part,
                                                         opcCompressionOption compression)
{
    // A part gets one output stream in its lifetime. streamOpened is not reset on closing, so
    // content cannot be appended or replaced later.
    if (!container || !container->writing || !ownsPart(container, part) || part->streamOpened || part->stored)
        return nullptr;
    part->streamOpened = true;
    part->compression = compression;
    auto* stream = new OpcOutputStreamRecord;
    stream->container = container;
    stream->part = part;
    container->outputs.insert(stream);
    return stream;
}

uint32_t opcContainerWriteOutputStream(opcContainerOutputStream* stream, const uint8_t* buffer, uint32_t length)
{
    if (!stream || stream->failed || (!buffer && length))
        return 0;
    opcContainer* c = stream->container;
    // A failure in any stream already dooms the package, so the others stop taking data as well.
    if (c->failed) {
        stream->failed = true;
        return 0;
    }
    stream->buffer.insert(stream->buffer.end(), buffer, buffer + length);
    // The whole buffer goes out once it reaches 1 MiB: two writes of 700 KiB make one piece of
    // 1400 KiB and leave the buffer empty. Errors surface at this point, not for each small write.
    if (stream->buffer.size() >= kSpillChunk) {
        if (!spoolAppend(c, stream->buffer.data(), stream->buffer.size(), stream->part->payload)) {
            stream->failed = true;
            c->failed = true;
            stream->buffer.clear();
            return 0;
        }
        stream->buffer.clear();
        // clear keeps the allocation for the next writes, but one very large write should not pin
        // its memory for as long as the stream is open.
        if (stream->buffer.capacity() > 2 * kSpillChunk)
            stream->buffer.shrink_to_fit();
    }
    return length;
}

int opcContainerCloseOutputStream(opcContainerOutputStream* stream)
{
    if (!stream || !stream->container->outputs.count(stream))
        return OPC_ERROR_ARGUMENT;
    int result = OPC_ERROR_NONE;
    // Finishing stores the part and frees the stream. An error here also marks the container, so
    // the later close fails as well.
    finishOutputStream(stream, result);
    return result;
}

opcContainerInputStream* opcContainerOpenInputStream(opcContainer* container, const char* partName)
{
    if (!container || container->writing || !partName)
        return nullptr;
    OpcPartRecord* part = lookupPart(container, stripLeadingSlashes(partName));
    // An index below 0 means there is no archive entry to read.
    if (!part || part->index < 0)
        return nullptr;
    auto stream = std::make_unique<OpcInputStreamRecord>();
    // The part is decompressed and checked as a whole now, so a damaged one fails at opening and
    // not halfway through reading.
    if (!readEntryChecked(container->zip, part->index, OPC_MAX_PART_SIZE, stream->data))
        return nullptr;
    stream->container = container;
    container->inputs.insert(stream.get());
    return stream.release();
}

uint32_t opcContainerReadInputStream(opcContainerInputStream* stream, uint8_t* buffer, uint32_t capacity)
{
    if (!stream || !buffer || capacity == 0)
        return 0;
    // A part of 10 bytes read with a capacity of 4 returns 4, 4, 2 and then 0, so 0 marks the end.
    size_t left = stream->data.size() - stream->position;
    size_t n = std::min<size_t>(left, capacity);
    // An empty part has no data pointer at all.
    if (n == 0)
        return 0;
    std::memcpy(buffer, stream->data.data() + stream->position, n);
    stream->position += n;
    return uint32_t(n);
}

int opcContainerCloseInputStream(opcContainerInputStream* stream)
{
    if (!stream || !stream->container->inputs.count(stream))
        return OPC_ERROR_ARGUMENT;
    // Taken out of the container's set before deletion, so that closing the container does not
    // delete it a second time.
    stream->container->inputs.erase(stream);
    delete stream;
    return OPC_ERROR_NONE;
}

opcRelation opcRelationAdd(opcContainer* container, opcPart sourcePart, const char* id, const char* target,
                           const char* relationType)
{
    if (!container || !container->writing || !id || !*id || !target || !*target || !relationType || !*relationType)
        return OPC_RELATION_INVALID;
    if (sourcePart && !ownsPart(container, sourcePart))
        return OPC_RELATION_INVALID;
    OpcPartRecord* source = sourcePart ? sourcePart : &container->package;
    source->relsLoaded = true;
    // Ids must be unique within one source, compared exactly; different parts may use the same id.
    for (const Relationship& rel : source->rels)
        if (rel.id == id)
            return OPC_RELATION_INVALID;
    Relationship rel;
    rel.id = id;
    rel.type = relationType;
    std::string t = target;
    // A scheme makes the target external, and it is written as given. Anything else is read as a
    // part name counted from the package root, not from the source's folder.
    if (hasScheme(t)) {
        rel.external = true;
        rel.target = t;
    } else {
        std::string partName = stripLeadingSlashes(target);
        if (partName.empty())
            return OPC_RELATION_INVALID;
        // Written relative to the source and escaped, while internalTarget keeps the plain name,
        // so a later query needs no resolving. The target part need not exist yet.
        rel.target = relativeTarget(sourcePart ? source->name : std::string(), partName);
        rel.resolved = true;
        rel.internalValid = true;
        rel.internalTarget = partName;
    }
    splitId(rel);
    source->rels.push_back(std::move(rel));
    // The position serves as the handle, and it stays right because relationships are just
    // appended.
    return opcRelation(source->rels.size() - 1);
}

opcRelation opcRelationFirst(opcContainer* container, opcPart part)
{
    // Together with opcRelationNext this walks the list in order. An empty list, or a part from
    // another container, ends the walk at once.
    return relationAt(container, part, 0) ? 0 : OPC_RELATION_INVALID;
}

opcRelation opcRelationNext(opcContainer* container, opcPart part, opcRelation relation)
{
    if (relation == OPC_RELATION_INVALID)
        return OPC_RELATION_INVALID;
    return relationAt(container, part, relation + 1) ? relation + 1 : OPC_RELATION_INVALID;
}

bool opcRelationGetInformation(opcContainer* container, opcPart part, opcRelation relation, const char** idPrefix,
                               int32_t* idNumber, const char** relationType)
{
    Relationship* rel = relationAt(container, part, relation);
    if (!rel)
        return false;
    // An id made of digits alone has no prefix, and that is reported as null rather than as empty
    // text. The number is -1 when the id could not be split, and each output may be null if not
    // wanted.
    if (idPrefix)
        *idPrefix = rel->prefix.empty() ? nullptr : rel->prefix.c_str();
    if (idNumber)
        *idNumber = rel->number;
    if (relationType)
        *relationType = rel->type.c_str();
    return true;
}

const char* opcRelationGetId(opcContainer* container, opcPart part, opcRelation relation)
{
    Relationship* rel = relationAt(container, part, relation);
    // The text lives in the relationship, so it lasts until the container closes or, while
    // writing, until another relationship is added to the same source.
    return rel ? rel->id.c_str() : nullptr;
}

const char* opcRelationGetTarget(opcContainer* container, opcPart part, opcRelation relation)
{
    Relationship* rel = relationAt(container, part, relation);
    return rel ? rel->target.c_str() : nullptr;
}

const char* opcRelationGetInternalTarget(opcContainer* container, opcPart part, opcRelation relation)
{
    Relationship* rel = relationAt(container, part, relation);
    // An external target names nothing in the package. For such links opcRelationGetTarget gives
    // the address.
    if (!rel || rel->external)
        return nullptr;
    if (!rel->resolved) {
        rel->resolved = true;
        std::string resolved;
        // part has already been checked by relationAt, so its name can be read here. A target that
        // climbs above the root or has a scheme leaves internalValid false, and the answer is null
        // on every call.
        if (resolveInternalTarget(part ? part->name : std::string(), rel->target, resolved)) {
            // Prefer the name as the archive stores it.
            OpcPartRecord* found = lookupPart(container, resolved);
            // If no part matches, the resolved path is still returned, so a result here does not
            // prove that the part exists.
            rel->internalTarget = found ? found->name : resolved;
            rel->internalValid = true;
        }
    }
    return rel->internalValid ? rel->internalTarget.c_str() : nullptr;
}
