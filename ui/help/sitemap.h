#pragma once

#include <QString>
#include <vector>

namespace help {

// One line of a help file's table of contents.
struct SitemapEntry {
    QString name;
    QString local;  // the page, relative to the archive's root; empty for a heading
    std::vector<SitemapEntry> children;
};

// Reads the table of contents (.hhc): nested <UL> lists whose <LI> items each hold an
// <OBJECT type="text/sitemap"> with the parameters "Name" and "Local". Tolerates damaged markup;
// nesting deeper than a few levels is flattened.
std::vector<SitemapEntry> ParseSitemap(const QString& html);

}  // namespace help
