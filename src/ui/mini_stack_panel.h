#pragma once

#include <QIcon>
#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QPropertyAnimation;
class QPushButton;

// One section of the home page's accordion: a clickable header (icon, title,
// arrow) above a body whose height animates open and closed.
class MiniStackPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int contentHeight READ contentHeight WRITE setContentHeight)
public:
    MiniStackPanel(const QString& title, const QIcon& icon, QWidget* parent = nullptr);
    ~MiniStackPanel() override;

    void setExpanded(bool expanded, bool animate);
    bool expanded() const { return m_expanded; }

    int contentHeight() const { return m_contentHeight; }
    void setContentHeight(int height);

    int measureContentHeight() const;

    QWidget* contentWidget() const { return m_contentWidget; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QPushButton* header() const { return m_header; }
    QWidget* body() const { return m_body; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void expandedChanged(bool expanded);
    void toggled(bool expanded);

private:
    void applyStyle();
    void updateArrow();
    void updateMasks();
    void finishTransition(int target);

    QFrame* m_shell = nullptr;
    QPushButton* m_header = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_arrowLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QIcon m_icon;
    QWidget* m_body = nullptr;
    QWidget* m_contentWidget = nullptr;
    bool m_expanded = false;
    int m_contentHeight = 0;
    // The open or close animation while it runs; a new transition stops it first,
    // so a section reopened while it closes is not hidden by the old animation.
    QPointer<QPropertyAnimation> m_animation;
};
