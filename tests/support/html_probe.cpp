/*
 * Runs an embedded Python parser over a page and turns the JSON it prints into a Qt object.
 */
#include "support/html_probe.h"

#include "support/testing_env.h"

#include <QJsonDocument>

namespace HtmlProbe {

QJsonObject read(const QString& path)
{
    // Each div opens a page, and text is added to the newest page while `where` is h4 or p, so
    // other text is dropped and a p needs an earlier div. A div holding heading A and paragraph B
    // gives one page with heading "A" and paragraphs ["B"].
    const auto out = TestEnv::runPythonCode(QStringLiteral(R"PY(
import json, sys
from html.parser import HTMLParser
class Reader(HTMLParser):
    def __init__(self):
        super().__init__()
        self.pages, self.spans, self.tags, self.where = [], [], [], None
    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)
        if tag == "div":
            self.pages.append({"attrs": dict(attrs), "heading": "", "paragraphs": []})
        elif tag == "p":
            self.pages[-1]["paragraphs"].append("")
        elif tag == "span":
            self.spans.append(dict(attrs))
        if tag in ("h4", "p"):
            self.where = tag
    def handle_endtag(self, tag):
        if tag in ("h4", "p"):
            self.where = None
    def handle_data(self, data):
        if self.where == "h4":
            self.pages[-1]["heading"] += data
        elif self.where == "p":
            self.pages[-1]["paragraphs"][-1] += data
reader = Reader()
reader.feed(open(sys.argv[1], encoding="utf-8").read())
print(json.dumps({"pages": reader.pages, "spans": reader.spans, "tags": sorted(set(reader.tags))}))
)PY"),
                                            {path});
    // A failed script prints no JSON, so fromJson gives a null document and the result is an empty
    // object.
    return QJsonDocument::fromJson(out.standardOutput).object();
}

} // namespace HtmlProbe
