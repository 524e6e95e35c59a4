/*
 * Picks installed fonts to stand in for the ones Office documents name, and sets the tiny letter
 * spacing that keeps ligatures away. The substitutions come from two groups of names, serif and
 * sans, each with its own Latin and CJK candidates in order of preference. Font lookup and
 * registration go through Qt's global font database.
 */
#include "office/office_font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <mutex>

namespace {

// The serif faces come first for the Song faces, the sans faces for the Hei
// faces.
const QStringList kSerifLatin{QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")};
const QStringList kSansLatin{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
const QStringList kSerifCjk{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                            QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")};
const QStringList kSansCjk{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC"),
                           QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UKai CN")};
// It must differ from zero to count as spacing at all, yet stay invisible: 64 letters add up to
// one pixel.
constexpr double kLigatureBreakingSpacing = 1.0 / 64;

QString firstInstalled(const QStringList& families)
{
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return {};
}

void substitute(const QStringList& missing, const QStringList& latin, const QStringList& cjk)
{
    QStringList installed;
    // The Latin family goes in before the CJK one, and Qt tries substitutes in that order. If one
    // kind is missing, the other is used alone.
    for (const QString& found : {firstInstalled(latin), firstInstalled(cjk)}) {
        if (!found.isEmpty())
            installed << found;
    }
    if (installed.isEmpty())
        return;
    for (const QString& family : missing) {
        if (!QFontDatabase::hasFamily(family))
            QFont::insertSubstitutions(family, installed);
    }
}

} // namespace

void useInstalledFontsForOfficeDefaults()
{
    static std::once_flag once;
    // Callers that arrive while another thread is registering wait here until the substitutions
    // are in place.
    std::call_once(once, [] {
        substitute({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"),
                    QStringLiteral("新宋体")},
                   kSerifLatin, kSerifCjk);
        substitute({QStringLiteral("Microsoft YaHei"), QStringLiteral("微软雅黑"), QStringLiteral("SimHei"),
                    QStringLiteral("黑体"), QStringLiteral("DengXian"), QStringLiteral("等线")},
                   kSansLatin, kSansCjk);
    });
}

QFont withoutLigatures(QFont font)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, kLigatureBreakingSpacing);
    return font;
}

void setNoLigatures(QTextCharFormat& format)
{
    // The type has to be set with the value, since a text format otherwise reads its letter
    // spacing as a percentage.
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(kLigatureBreakingSpacing);
}

QString installedCjkFamily()
{
    // The serif list also names sans families, so one of those is returned when no serif one is
    // installed.
    return firstInstalled(kSerifCjk);
}
