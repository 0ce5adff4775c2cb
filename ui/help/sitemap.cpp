/*
 * Parses sitemap markup with regular expressions instead of a document tree. ParseSitemap scans
 * the tags in order and keeps a stack of the lists being filled. An OBJECT of type text/sitemap
 * starts an entry, its PARAM tags set the name and page, and its closing tag appends the entry to
 * the innermost list. AttributeValue pulls one attribute out of a tag's text; LI and every other
 * tag are ignored.
 */
#include "sitemap.h"

#include <QRegularExpression>

namespace help {
namespace {

// At this many open lists, a deeper UL reuses the current list instead of opening a child list.
constexpr std::size_t kMaximumDepth = 16;

QString AttributeValue(const QString& attributes, QLatin1StringView name) {
    // The value may be double-quoted, single-quoted or bare; only one of groups 2 to 4 matches, so
    // joining them gives the value.
    static const QRegularExpression attribute(
        QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));
    for (auto it = attribute.globalMatch(attributes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).compare(name, Qt::CaseInsensitive) == 0) {
            QString value = match.captured(2) + match.captured(3) + match.captured(4);
            // &amp; is decoded last, so "&amp;lt;" becomes "&lt;" and not "<".
            value.replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            return value;
        }
    }
    return {};
}

}  // namespace

std::vector<SitemapEntry> ParseSitemap(const QString& html) {
    static const QRegularExpression tag(QStringLiteral(R"(<\s*(/?)\s*([A-Za-z]+)([^>]*)>)"));
    std::vector<SitemapEntry> root;
    // The lists being filled, outermost first. Only the innermost one grows, so the pointers to
    // the lists around it stay valid.
    std::vector<std::vector<SitemapEntry>*> open;
    bool inObject = false;
    SitemapEntry entry;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool closing = !match.captured(1).isEmpty();
        const QString name = match.captured(2).toLower();
        const QString attributes = match.captured(3);
        // Entries go into root until the first UL opens.
        std::vector<SitemapEntry>* current = open.empty() ? &root : open.back();
        if (name == QLatin1String("ul")) {
            if (closing) {
                // A closing UL with nothing open is ignored.
                if (!open.empty()) {
                    open.pop_back();
                }
            } else if (open.empty()) {
                open.push_back(&root);
            } else if (!current->empty() && open.size() < kMaximumDepth) {
                open.push_back(&current->back().children);
            } else {
                open.push_back(current);
            }
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                // Objects of any other type are skipped, together with their PARAM tags.
                inObject = AttributeValue(attributes, QLatin1StringView("type"))
                               .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                entry = {};
            } else if (inObject) {
                inObject = false;
                // Unnamed entries are dropped.
                if (!entry.name.isEmpty()) {
                    current->push_back(std::move(entry));
                }
                entry = {};
            }
        } else if (name == QLatin1String("param") && inObject) {
            const QString parameter = AttributeValue(attributes, QLatin1StringView("name"));
            const QString value = AttributeValue(attributes, QLatin1StringView("value"));
            if (parameter.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
                entry.name = value;
            } else if (parameter.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0) {
                entry.local = value;
            }
        }
    }
    return root;
}

}  // namespace help
