#pragma once

#include <QList>
#include <QWidget>

#include "conversion/convert_kinds.h"

class QFontMetrics;
class QGridLayout;
class QLabel;
class QPushButton;
class MiniStack;
class MiniStackPanel;

// The first page of the main window: the conversion kinds in six collapsible
// groups, one button per kind.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);
    ~HomePage() override;

    void retranslateUi();

    // `text` as it fits a line `width` pixels wide: unchanged when it does,
    // else split at the space that best balances two lines.
    static QString wrapToWidth(const QString& text, const QFontMetrics& metrics, int width);

    struct SectionEntry {
        int category;
        MiniStackPanel* panel;
    };
    struct ButtonEntry {
        int category;
        int type;
        QPushButton* button;
    };
    const QList<SectionEntry>& sectionEntries() const { return sections; }
    const QList<ButtonEntry>& buttonEntries() const { return buttons; }
    QLabel* title() const { return titleLabel; }

signals:
    void typeSelected(KalembriteKinds::ConvertCategory category, KalembriteKinds::ConvertType type);

private:
    struct KindText {
        KalembriteKinds::ConvertType type;
        QString text;
    };

    void setupUi();
    MiniStackPanel* addSection(const QString& iconPath, const QString& title, int category, bool expandByDefault);
    void fillSection(MiniStackPanel* panel, int category, const QList<KindText>& kinds);
    QPushButton* makeTypeButton(QWidget* parent, int category, KalembriteKinds::ConvertType type,
                                const QString& iconPath, const QString& text);
    void setTypeButtonText(QPushButton* button, const QString& text);
    QString sectionTitle(int category) const;
    QString kindText(int type) const;

    QLabel* titleLabel = nullptr;
    MiniStack* sectionStack = nullptr;
    QList<SectionEntry> sections;
    QList<ButtonEntry> buttons;
};
