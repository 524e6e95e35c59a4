#pragma once

#include <QFrame>
#include <QList>

class QIcon;
class QVBoxLayout;
class MiniStackPanel;

// A vertical column of collapsible panels. With `exclusive` on, opening one
// panel closes the others; off (the default) they open and close independently.
class MiniStack : public QFrame {
    Q_OBJECT
public:
    explicit MiniStack(QWidget* parent = nullptr);
    ~MiniStack() override;

    MiniStackPanel* addPanel(const QString& title, const QIcon& icon);

    void setExclusive(bool exclusive) { m_exclusive = exclusive; }
    bool exclusive() const { return m_exclusive; }
    const QList<MiniStackPanel*>& panels() const { return m_panels; }

private:
    void collapseOthers(MiniStackPanel* panel, bool expanded);

    QVBoxLayout* m_layout = nullptr;
    QList<MiniStackPanel*> m_panels;
    bool m_exclusive = false;
};
