#pragma once

#include "office/pptx_background_reader.h"
#include "office/pptx_color_scheme.h"
#include "office/pptx_list_style.h"

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QXmlStreamAttributes>

#include "ooxml/opc_package_reader.h"

// A placeholder of a layout or master: where its text goes, the insets of
// its text body and the list style it gives its text.
struct PptxPlaceholder {
    QString type; // as written; empty when not stated
    QString idx;  // as written; empty when not stated
    QRectF rect;  // points; empty when the part states none
    QMarginsF insets{-1, -1, -1, -1};
    QString anchor; // the text body's vertical anchor; empty when not stated
    PptxListStyle listStyle;
};

// What a slide inherits from its layout and, through it, its master: the
// placeholders' boxes and text styles, the master's title, body and other
// text styles, its colours and the background. Read once per layout.
class PptxSlideContext {
public:
    // Reads the layout part, the master it names and the master's theme.
    // `defaults` is the presentation's default text style.
    static PptxSlideContext read(opcContainer* container, const QString& layoutPart, const PptxListStyle& defaults);

    const PptxColorScheme& colors() const { return m_colors; }

    // The layout placeholder a slide placeholder of this type and index
    // takes after (by index, else by type), else the master's (by type).
    QRectF placeholderRect(const QString& type, const QString& idx) const;
    QMarginsF placeholderInsets(const QString& type, const QString& idx) const;
    QString placeholderAnchor(const QString& type, const QString& idx) const;
    // The text style of a slide shape, before its own list style: the
    // master's title, body or other style with the master's and the
    // layout's placeholder list styles over it; a shape that is not a
    // placeholder takes the presentation's default text style.
    PptxListStyle textStyle(bool placeholder, const QString& type, const QString& idx) const;

    // The layout's background, else the master's.
    PptxBackgroundFill background;
    QByteArray backgroundImage; // the picture of a picture fill, when it reads

private:
    const PptxPlaceholder* layoutPlaceholder(const QString& type, const QString& idx) const;
    const PptxPlaceholder* masterPlaceholder(const QString& type) const;

    QList<PptxPlaceholder> m_layout;
    QList<PptxPlaceholder> m_master;
    PptxListStyle m_title, m_body, m_other, m_defaults;
    PptxColorScheme m_colors;
};

// The inset sides a text body's "bodyPr" states, in points, into `insets`;
// the sides it does not state keep their value.
void readPptxInsets(const QXmlStreamAttributes& attrs, QMarginsF& insets);
// Each side of `own` that is set (not negative), else that side of `inherited`.
QMarginsF pptxInsetsOver(const QMarginsF& own, const QMarginsF& inherited);

// The first relationship target of a part that contains `kind`
// ("slideLayout", "slideMaster", "theme").
QString pptxRelatedPart(opcContainer* container, const QString& part, const char* kind);

// The presentation's default text style from "ppt/presentation.xml".
PptxListStyle readPptxDefaultTextStyle(const QByteArray& presentationXml);
