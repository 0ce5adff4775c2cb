/*
 * Tests two help-file parsers on hand-built input. The first is the system record of a compiled
 * help file: a four-byte version followed by little-endian code, length and value entries. The
 * second is contents sitemap markup, read into a tree of name and local entries. The tests check
 * which entries are read and where strings stop, and that cut-off records are refused. They also
 * check that very deep or broken markup neither nests without limit nor yields stray entries.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include "chm_system_record.h"
#include "sitemap.h"

namespace help {
namespace {

// One record entry is a two-byte code, then a two-byte value length, both little-endian, then the
// value; for example Entry(0, "toc.hhc") gives 00 00 07 00 followed by the seven letters.
QByteArray Entry(quint16 code, const QByteArray& value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint16>(code, bytes.data());
    qToLittleEndian<quint16>(static_cast<quint16>(value.size()), bytes.data() + 2);
    return bytes + value;
}

// The explicit length keeps the three zero bytes, which would otherwise end the literal after its
// first byte.
const QByteArray kVersion("\x03\0\0\0", 4);

// Codes 0 to 3 are read and code 9 is skipped. A value ends at its first zero byte, so "junk" is
// dropped, and a value with no zero byte (toc.hhc) is taken whole.
TEST(ChmSystemRecordTest, ReadsTheNamedEntriesAndSkipsOthers) {
    const QByteArray record = kVersion + Entry(9, "compiler") +
                              Entry(2, QByteArray("index.htm\0", 10)) +
                              Entry(3, QByteArray("Title\0", 6)) + Entry(0, "toc.hhc") +
                              Entry(1, QByteArray("idx.hhk\0junk", 12));
    const std::optional<ChmSystemRecord> parsed = ParseChmSystemRecord(record);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->defaultTopic, "index.htm");
    EXPECT_EQ(parsed->title, "Title");
    EXPECT_EQ(parsed->contentsFile, "toc.hhc");
    EXPECT_EQ(parsed->indexFile, "idx.hhk");
}

TEST(ChmSystemRecordTest, RefusesARecordCutShort) {
    const QByteArray whole = kVersion + Entry(2, QByteArray("index.htm\0", 10));
    // The whole record is 4 + 4 + 10 = 18 bytes: lengths 0 and 3 cut the version, 6 cuts the entry
    // header, and 9 and 15 cut the value.
    for (const qsizetype length : {0, 3, 6, 9, 15}) {
        EXPECT_FALSE(ParseChmSystemRecord(whole.first(length))) << "length " << length;
    }
    // A version with no entries after it is still a valid record.
    EXPECT_TRUE(ParseChmSystemRecord(kVersion));
}

// Tag and attribute names match in any case, &amp; is decoded, single-quoted values are read, an
// object of another type is ignored, and an entry without Local keeps an empty local.
TEST(SitemapTest, ReadsNestedEntries) {
    const QString hhc = QStringLiteral(R"(<HTML><BODY><UL>
        <LI><OBJECT type="text/sitemap"><param name="Name" value="Start"><param name="Local" value="index.htm"></OBJECT>
        <UL>
          <LI><OBJECT type="text/sitemap"><param name="Name" value="A &amp; B"><param name="Local" value='a.htm#x'></OBJECT>
          <LI><object TYPE="text/sitemap"><PARAM NAME="name" VALUE="Heading"></object>
        </UL>
        <LI><OBJECT type="text/sitemap"><param name="Name" value="End"><param name="Local" value="end.htm"></OBJECT>
        <LI><OBJECT type="text/other"><param name="Name" value="Not an entry"></OBJECT>
        </UL></BODY></HTML>)");
    const std::vector<SitemapEntry> entries = ParseSitemap(hhc);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Start");
    EXPECT_EQ(entries[0].local, "index.htm");
    ASSERT_EQ(entries[0].children.size(), 2u);
    EXPECT_EQ(entries[0].children[0].name, "A & B");
    EXPECT_EQ(entries[0].children[0].local, "a.htm#x");
    EXPECT_EQ(entries[0].children[1].name, "Heading");
    EXPECT_TRUE(entries[0].children[1].local.isEmpty());
    EXPECT_EQ(entries[1].name, "End");
}

TEST(SitemapTest, SurvivesDamagedMarkup) {
    QString deep;
    // Builds 10000 nested lists that are never closed; the parser must return a single top entry
    // whose chain of children stays shorter than 100.
    for (int i = 0; i < 10000; ++i) {
        deep += QStringLiteral(
            "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"x\">"
            "</OBJECT>");
    }
    const std::vector<SitemapEntry> nested = ParseSitemap(deep);
    ASSERT_EQ(nested.size(), 1u);
    int depth = 0;
    for (const SitemapEntry* entry = &nested[0]; !entry->children.empty();
         entry = &entry->children[0]) {
        ++depth;
    }
    EXPECT_LT(depth, 100);

    // Closing tags with nothing open and a param cut off mid-attribute must give no entries.
    EXPECT_TRUE(ParseSitemap(QStringLiteral("</UL></UL><OBJECT type=\"text/sitemap\"><param name="))
                    .empty());
}

}  // namespace
}  // namespace help
