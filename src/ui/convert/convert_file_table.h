#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QTableWidget>

#include <functional>

#include "ui/convert/batch_controller.h"

class QProgressBar;

// The file table of the conversion page: one row per input file with its
// name, size, detail, format, progress bar and row buttons. Every row has an
// identity that outlives removals above it, so the batch can address it. The
// table shows a row's state; the batch controller decides it.
class ConvertFileTable : public QTableWidget {
    Q_DECLARE_TR_FUNCTIONS(ConvertPage)
public:
    // Item data roles of a row's column-0 item.
    static constexpr int PathRole = Qt::UserRole;
    static constexpr int RowIdRole = Qt::UserRole + 1;
    static constexpr int DetailColumn = 2;
    static constexpr int FormatColumn = 3;

    // What the row buttons do; each gets the row it was clicked in.
    struct RowActions {
        std::function<void(int row)> openSource;
        std::function<void(int row)> openOutputFolder;
        std::function<void(int row)> remove;
    };

    explicit ConvertFileTable(QWidget* parent = nullptr);

    void setRowActions(RowActions actions);
    void setColumnHeaders(const QStringList& headers);

    // Appends a ticked row for `path` and returns its index.
    int appendFileRow(const QString& path);
    bool listsPath(const QString& path) const;
    QString pathOfRow(int row) const;
    quint64 idOfRow(int row) const;
    // The ticked rows with a path, in table order.
    QList<BatchController::Task> tickedFiles() const;
    void setAllRowsChecked(Qt::CheckState state);

    int rowOfActionButton(const QObject* button) const;
    // The row that carries this identity, or -1 when it is gone.
    int rowOfId(quint64 rowId) const;
    QProgressBar* rowProgressBar(int row) const;

    // Row display (on the table's thread).
    // The detail and format of a row whose probe has ended; false, changing
    // nothing, when the row is gone or no longer lists `path`.
    bool showRowInfo(quint64 rowId, const QString& path, const QString& detail, const QString& format);
    void showProgress(quint64 rowId, int value);
    void showFailed(quint64 rowId, const QString& message);
    void showStopped(quint64 rowId);
    // A finished row whose job had something to say about its output.
    void showDoneNote(quint64 rowId, const QString& note);
    // The texts of the rows in the current language: the outcome shown by
    // each progress bar and the row buttons' tooltips.
    void retranslateRowStates();
    // Widens the size, detail and format columns where a text would be cut.
    void fitInfoColumns();

    // A stored error text for display: translated where an engine, the job
    // service or the OCR engine would translate it.
    static QString trDisplayError(const QString& text);

private:
    // Open source, open output folder, delete: the row buttons in their order.
    static QStringList rowButtonToolTips();
    static QString failureText(const QString& message);
    // The outcome the bar's row state and message stand for, in the current
    // language: the bar's text and, where there is one, its tooltip.
    static void showOutcomeTexts(QProgressBar* bar);
    void rememberRow(quint64 rowId, const QModelIndex& index);
    QWidget* makeProgressBox();
    QWidget* makeButtonBox();

    RowActions rowActions;
    quint64 nextRowId = 1;
    QHash<quint64, QPersistentModelIndex> rowIndexes;
};
