/*
 * Shows the files picked for conversion as table rows and keeps each row's display tied to an id
 * instead of a position. A path enters through appendFileRow, which gives it the id; tickedFiles
 * passes the id and path on as batch tasks, and the show methods take the same id and look the row
 * up again, so rows may be removed in between. The outcome of a row is stored as dynamic
 * properties on its progress bar, with the message untranslated, and retranslateRowStates rebuilds
 * the texts from there. showProgress wipes that outcome, so a failure, a stop or a note has to be
 * shown after the last progress of the run.
 */
#include "ui/convert/convert_file_table.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Another column also needs an entry in the constructor's width list, which holds one width for
// every column but the first.
constexpr int kColumnCount = 6;
constexpr int kProgressColumn = 4;
constexpr int kButtonColumn = 5;

// What a row's progress bar shows beyond its percentage, kept so that a
// language change can say it again.
const char* const kRowStateProperty = "kmRowState";
// The message is stored as it was handed in, before translation; storing the shown text would
// leave nothing to look up in the next language.
const char* const kRowMessageProperty = "kmRowMessage";

const char* const kProgressNormalStyle =
    "QProgressBar { border: none; border-radius: 3px; background: #f0f0f0; color: #666;"
    " text-align: center; font-size: 13px; }"
    "QProgressBar::chunk { background: #52c41a; border-radius: 3px; }";

const char* const kProgressDoneStyle =
    "QProgressBar { border: none; border-radius: 3px; background: #f6ffed; color: #52c41a;"
    " text-align: center; font-size: 13px; }"
    "QProgressBar::chunk { background: #d9f7be; border-radius: 3px; }";

// Also used for a stopped row. Each of these sheets replaces the bar's previous one as a whole, so
// the shared parts, such as the font size, have to be repeated in all three.
const char* const kProgressFailedStyle =
    "QProgressBar { border: none; border-radius: 3px; background: #fff1f0; color: #ff4d4f;"
    " text-align: center; font-size: 13px; }"
    "QProgressBar::chunk { background: #ffccc7; border-radius: 3px; }";

// Clears the edit bit alone, so the cell can still be selected with its row.
void setItemNotEditable(QTableWidgetItem* item)
{
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

// Uses units of 1024 with two decimals: 1536 bytes give "1.50KB" and 1572864 give "1.50MB". MB is
// the largest unit, so 1073741824 bytes read "1024.00MB".
QString formatFileSize(qint64 bytes)
{
    if (bytes < 1048576)
        return QString::number(double(bytes) / 1024.0, 'f', 2) + QStringLiteral("KB");
    return QString::number(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral("MB");
}

} // namespace

ConvertFileTable::ConvertFileTable(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(kColumnCount);
    QHeaderView* header = horizontalHeader();
    // The name column takes whatever width the fixed columns leave, so widening one of those in
    // fitInfoColumns narrows the names.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Headers keep their normal weight when a row is selected; bold ones would
    // no longer fit the columns sized for them.
    header->setHighlightSections(false);
    // Starts at column 1, hence the shift by one below: column 4, the progress bar, takes
    // widths[3], which is 120.
    const int widths[] = {80, 60, 80, 120, 110};
    for (int column = 1; column < kColumnCount; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        setColumnWidth(column, widths[column - 1]);
    }
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(50);
    setShowGrid(true);
    setFocusPolicy(Qt::NoFocus);
    // fitInfoColumns counts on the horizontal paddings (4px in items, 8px in header sections) and
    // the 14px header font given here; change them together.
    setStyleSheet(QStringLiteral(
        "QTableWidget { border: none; background: white; outline: none; gridline-color: #e2e8f0; }"
        "QTableWidget::item { padding: 8px 4px; background: white; }"
        "QTableWidget::item:selected { background: #fafafa; color: #333; }"
        "QTableWidget::item:hover { background: #f5f5f5; }"
        "QTableWidget::indicator { width: 16px; height: 16px; border: none; background: transparent; }"
        "QTableWidget::indicator:unchecked, QTableWidget::indicator:unchecked:hover"
        " { image: url(:/resources/icons/checkbox_unchecked.png); }"
        "QTableWidget::indicator:checked, QTableWidget::indicator:checked:hover"
        " { image: url(:/resources/icons/checkbox_checked.png); }"
        "QHeaderView::section { background: white; padding: 12px 8px; border: none;"
        " border-bottom: 1px solid #e0e0e0; font-weight: normal; color: #666; font-size: 14px; }"));
}

// The buttons keep pointers to the members of rowActions, so new actions also take effect in rows
// that already exist.
void ConvertFileTable::setRowActions(RowActions actions)
{
    rowActions = std::move(actions);
}

// The labels have to be set before the fitting, which measures their text.
void ConvertFileTable::setColumnHeaders(const QStringList& headers)
{
    setHorizontalHeaderLabels(headers);
    fitInfoColumns();
}

// Appends the file at the end, ticked, and returns its row number. That number holds only until
// rows above it go; code that needs the row later should keep its id.
int ConvertFileTable::appendFileRow(const QString& path)
{
    const QFileInfo info(path);
    const int row = rowCount();
    insertRow(row);

    const QFileIconProvider iconProvider;
    auto* nameItem = new QTableWidgetItem(iconProvider.icon(info), info.fileName());
    nameItem->setData(PathRole, path);
    // Ids count up and are not handed out again when a row goes, so a late report for a removed
    // row cannot land on a newer one.
    const quint64 rowId = nextRowId++;
    nameItem->setData(RowIdRole, rowId);
    nameItem->setToolTip(path);
    // The name cell carries the tick box that tickedFiles reads. The box appears only because a
    // check state is set as well.
    nameItem->setFlags((nameItem->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    nameItem->setCheckState(Qt::Checked);
    setItem(row, 0, nameItem);
    // The index is taken once the row is in the model, since a persistent index can only follow a
    // row that exists.
    rememberRow(rowId, model()->index(row, 0));

    // A file that does not exist has size 0 here and reads "0.00KB".
    auto* sizeItem = new QTableWidgetItem(formatFileSize(info.size()));
    sizeItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setItemNotEditable(sizeItem);
    setItem(row, 1, sizeItem);

    auto* detailItem = new QTableWidgetItem(QStringLiteral("-"));
    detailItem->setTextAlignment(Qt::AlignCenter);
    setItemNotEditable(detailItem);
    setItem(row, 2, detailItem);

    // Takes only the part after the last dot: "a.tar.gz" gives "GZ", and a name without a dot
    // leaves the cell empty.
    auto* formatItem = new QTableWidgetItem(info.suffix().toUpper());
    formatItem->setTextAlignment(Qt::AlignCenter);
    formatItem->setForeground(QColor(QStringLiteral("#666666")));
    setItemNotEditable(formatItem);
    setItem(row, 3, formatItem);

    // The table takes ownership of both cell widgets and deletes them with their row.
    setCellWidget(row, kProgressColumn, makeProgressBox());
    setCellWidget(row, kButtonColumn, makeButtonBox());
    return row;
}

QWidget* ConvertFileTable::makeProgressBox()
{
    // The cell containers' style names them alone: a bare declaration would also
    // reach the tooltips of the bar and the buttons and make them see-through.
    auto* progressBox = new QWidget;
    progressBox->setObjectName(QStringLiteral("rowProgressBox"));
    progressBox->setStyleSheet(QStringLiteral("QWidget#rowProgressBox { background: transparent; }"));
    auto* progressLayout = new QHBoxLayout(progressBox);
    progressLayout->setContentsMargins(8, 0, 8, 0);
    auto* progress = new QProgressBar;
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setTextVisible(true);
    progress->setFormat(QStringLiteral("%p%"));
    progress->setFixedHeight(16);
    progress->setStyleSheet(QLatin1String(kProgressNormalStyle));
    progressLayout->addWidget(progress);
    return progressBox;
}

// Builds the three buttons of a row. Their order has to match rowButtonToolTips, because
// retranslateRowStates pairs buttons and texts by position.
QWidget* ConvertFileTable::makeButtonBox()
{
    auto* buttonBox = new QWidget;
    buttonBox->setObjectName(QStringLiteral("rowButtonBox"));
    buttonBox->setStyleSheet(QStringLiteral("QWidget#rowButtonBox { background: transparent; }"));
    auto* buttonLayout = new QHBoxLayout(buttonBox);
    buttonLayout->setContentsMargins(4, 0, 4, 0);
    buttonLayout->setSpacing(2);
    struct RowButton {
        QString tooltip;
        const char* icon;
        const char* hover;
        const char* pressed;
        // Points into rowActions, which lives as long as the table; a copy of the function would
        // freeze the action set at the time the row was made.
        const std::function<void(int)>* action;
    };
    const QStringList tooltips = rowButtonToolTips();
    const RowButton buttons[] = {
        {tooltips[0], ":/resources/btn_open_file.png", "#f0f0f0", "#e0e0e0", &rowActions.openSource},
        {tooltips[1], ":/resources/btn_open_folder.png", "#f0f0f0", "#e0e0e0", &rowActions.openOutputFolder},
        {tooltips[2], ":/resources/btn_delete.png", "#fff1f0", "#ffccc7", &rowActions.remove},
    };
    for (const RowButton& rowButton : buttons) {
        auto* button = new QPushButton;
        button->setFixedSize(28, 28);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(QIcon(QLatin1String(rowButton.icon)));
        button->setIconSize(QSize(20, 20));
        button->setToolTip(rowButton.tooltip);
        button->setStyleSheet(QStringLiteral(
            "QPushButton { border: none; background: transparent; border-radius: 4px; }"
            "QPushButton:hover { background: %1; }"
            "QPushButton:pressed { background: %2; }").arg(QLatin1String(rowButton.hover), QLatin1String(rowButton.pressed)));
        // The row is found at click time, so rows can come and go around it.
        const std::function<void(int)>* action = rowButton.action;
        connect(button, &QPushButton::clicked, this, [this, button, action] {
            const int clickedRow = rowOfActionButton(button);
            // An action that was not set is an empty function, and calling one would throw, so it
            // is tested at each click.
            if (clickedRow >= 0 && *action)
                (*action)(clickedRow);
        });
        buttonLayout->addWidget(button);
    }
    return buttonBox;
}

// Compares the path strings exactly, so two spellings of the same file count as different.
bool ConvertFileTable::listsPath(const QString& path) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (pathOfRow(row) == path)
            return true;
    }
    return false;
}

QString ConvertFileTable::pathOfRow(int row) const
{
    const QTableWidgetItem* nameItem = item(row, 0);
    return nameItem ? nameItem->data(PathRole).toString() : QString();
}

// Returns 0 when the row has no name cell.
quint64 ConvertFileTable::idOfRow(int row) const
{
    const QTableWidgetItem* nameItem = item(row, 0);
    return nameItem ? nameItem->data(RowIdRole).toULongLong() : 0;
}

// Lists the tasks from top to bottom, which is the order in which the batch converts them.
QList<BatchController::Task> ConvertFileTable::tickedFiles() const
{
    QList<BatchController::Task> tasks;
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem* nameItem = item(row, 0);
        if (!nameItem || nameItem->checkState() != Qt::Checked)
            continue;
        const QString path = nameItem->data(PathRole).toString();
        if (!path.isEmpty())
            tasks.append({nameItem->data(RowIdRole).toULongLong(), path});
    }
    return tasks;
}

void ConvertFileTable::setAllRowsChecked(Qt::CheckState state)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (QTableWidgetItem* nameItem = item(row, 0))
            nameItem->setCheckState(state);
    }
}

// Climbs from the button's parent upwards until it meets the button cell of some row, so the
// button may sit deeper inside the cell. Returns -1 for null or for an object outside the button
// column.
int ConvertFileTable::rowOfActionButton(const QObject* button) const
{
    if (!button)
        return -1;
    for (int row = 0; row < rowCount(); ++row) {
        const QWidget* box = cellWidget(row, kButtonColumn);
        for (const QObject* parent = button->parent(); box && parent; parent = parent->parent()) {
            if (parent == box)
                return row;
        }
    }
    return -1;
}

void ConvertFileTable::rememberRow(quint64 rowId, const QModelIndex& index)
{
    // Rows cleared from outside (the main window empties the table when
    // another kind is chosen) leave invalid entries; drop them now and then.
    if (rowIndexes.size() > 2 * rowCount() + 64) {
        // With 10 rows the sweep starts above 84 entries. It leaves only entries whose row still
        // exists, so the hash stays in proportion to the table. Erasing returns the next iterator,
        // hence no separate increment.
        for (auto it = rowIndexes.begin(); it != rowIndexes.end();)
            it = it->isValid() ? std::next(it) : rowIndexes.erase(it);
    }
    rowIndexes.insert(rowId, QPersistentModelIndex(index));
}

int ConvertFileTable::rowOfId(quint64 rowId) const
{
    // The persistent index follows its row through removals above it and
    // becomes invalid when the row itself goes.
    const auto found = rowIndexes.constFind(rowId);
    if (found == rowIndexes.constEnd() || !found->isValid())
        return -1;
    // The id in the cell is checked as well, so a name cell that was replaced is not mistaken for
    // the row asked for.
    const int row = found->row();
    const QTableWidgetItem* nameItem = item(row, 0);
    return nameItem && nameItem->data(RowIdRole).toULongLong() == rowId ? row : -1;
}

// Accepts the -1 that rowOfId returns for a missing row and answers null, which lets the show
// methods ignore reports for rows that are gone.
QProgressBar* ConvertFileTable::rowProgressBar(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    QWidget* box = cellWidget(row, kProgressColumn);
    return box ? box->findChild<QProgressBar*>() : nullptr;
}

// Fills in both cells or neither. The path must still match the row's, so details read for one
// file are not shown beside another; false tells the caller that nothing was written.
bool ConvertFileTable::showRowInfo(quint64 rowId, const QString& path, const QString& detail,
                                   const QString& format)
{
    const int row = rowOfId(rowId);
    QTableWidgetItem* detailItem = row >= 0 ? item(row, DetailColumn) : nullptr;
    QTableWidgetItem* formatItem = row >= 0 ? item(row, FormatColumn) : nullptr;
    if (!detailItem || !formatItem || pathOfRow(row) != path)
        return false;
    detailItem->setText(detail);
    formatItem->setText(format);
    return true;
}

// Takes any value: -5 shows as 0, while 130 fills the bar and counts as done, just like 100. Every
// call drops the message and tooltip of an earlier outcome.
void ConvertFileTable::showProgress(quint64 rowId, int value)
{
    QProgressBar* bar = rowProgressBar(rowOfId(rowId));
    if (!bar)
        return;
    bar->setValue(qBound(0, value, 100));
    // A row that runs again no longer carries the outcome of its last run.
    bar->setProperty(kRowMessageProperty, QVariant());
    bar->setToolTip(QString());
    if (value < 100) {
        // An invalid variant removes the property, and showOutcomeTexts then leaves the bar's
        // percentage text alone when the language changes.
        bar->setProperty(kRowStateProperty, QVariant());
        bar->setFormat(QStringLiteral("%p%"));
        bar->setStyleSheet(QLatin1String(kProgressNormalStyle));
    } else {
        bar->setProperty(kRowStateProperty, int(BatchController::RowState::Done));
        bar->setFormat(tr("✓ 完成"));
        bar->setStyleSheet(QLatin1String(kProgressDoneStyle));
    }
}

void ConvertFileTable::showFailed(quint64 rowId, const QString& message)
{
    QProgressBar* bar = rowProgressBar(rowOfId(rowId));
    if (!bar)
        return;
    // State and message go in before showOutcomeTexts, which reads its texts from them. The bar's
    // value is not touched, so it stays filled to the point where the row failed.
    bar->setProperty(kRowStateProperty, int(BatchController::RowState::Failed));
    bar->setProperty(kRowMessageProperty, message);
    bar->setStyleSheet(QLatin1String(kProgressFailedStyle));
    showOutcomeTexts(bar);
}

void ConvertFileTable::showStopped(quint64 rowId)
{
    QProgressBar* bar = rowProgressBar(rowOfId(rowId));
    if (!bar)
        return;
    bar->setProperty(kRowStateProperty, int(BatchController::RowState::Stopped));
    // Without this, a message from an earlier outcome would stay on the bar.
    bar->setProperty(kRowMessageProperty, QVariant());
    bar->setStyleSheet(QLatin1String(kProgressFailedStyle));
    showOutcomeTexts(bar);
}

// Belongs after showProgress with 100, which sets the done colours; only the state, the note and
// the texts change here. An empty note leaves the plain done label.
void ConvertFileTable::showDoneNote(quint64 rowId, const QString& note)
{
    QProgressBar* bar = rowProgressBar(rowOfId(rowId));
    if (!bar)
        return;
    bar->setProperty(kRowStateProperty, int(BatchController::RowState::Done));
    bar->setProperty(kRowMessageProperty, note);
    showOutcomeTexts(bar);
}

QString ConvertFileTable::failureText(const QString& message)
{
    const QString shown = trDisplayError(message);
    // An unchanged text means that none of the shared contexts knew it, so this class's own
    // context is tried last. A message unknown there too is shown as it came.
    return shown == message && !message.isEmpty() ? tr(message.toUtf8().constData()) : shown;
}

QStringList ConvertFileTable::rowButtonToolTips()
{
    return {tr("打开原始文件"), tr("打开输出目录"), tr("删除")};
}

// Sets the label and tooltip from the stored properties alone, so the same code serves a new
// outcome and a language change. A bar without a state is waiting or running and keeps its
// percentage.
void ConvertFileTable::showOutcomeTexts(QProgressBar* bar)
{
    const QVariant state = bar->property(kRowStateProperty);
    if (!state.isValid())
        return;
    const QString message = bar->property(kRowMessageProperty).toString();
    switch (BatchController::RowState(state.toInt())) {
    case BatchController::RowState::Done:
        if (message.isEmpty()) {
            bar->setFormat(tr("✓ 完成"));
        } else {
            bar->setFormat(tr("⚠ 完成"));
            bar->setToolTip(failureText(message));
        }
        break;
    case BatchController::RowState::Failed:
        bar->setFormat(tr("失败"));
        bar->setToolTip(failureText(message));
        break;
    case BatchController::RowState::Stopped:
        // A stopped row has the label of a failed one; only the tooltip tells them apart.
        bar->setFormat(tr("失败"));
        bar->setToolTip(tr("已停止"));
        break;
    default:
        break;
    }
}

// Renews the button tooltips and outcome texts of existing rows. The column headers are not part
// of it; they come in through setColumnHeaders.
void ConvertFileTable::retranslateRowStates()
{
    const QStringList tooltips = rowButtonToolTips();
    for (int row = 0; row < rowCount(); ++row) {
        if (QWidget* box = cellWidget(row, kButtonColumn)) {
            const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
            for (int i = 0; i < buttons.size() && i < tooltips.size(); ++i)
                buttons[i]->setToolTip(tooltips[i]);
        }
        if (QProgressBar* bar = rowProgressBar(row))
            showOutcomeTexts(bar);
    }
}

void ConvertFileTable::fitInfoColumns()
{
    // The size, detail and format columns keep their usual widths unless a
    // header or a value (a picture size, an hour-long duration, a translated
    // header) would be cut; then they grow to fit it.
    static const int usualWidths[] = {80, 60, 80};
    // Measures with the pixel size that the style sheet gives the header sections.
    QFont headerFont = horizontalHeader()->font();
    headerFont.setPixelSize(14);
    const QFontMetrics headerMetrics(headerFont);
    const QFontMetrics cellMetrics(font());
    for (int column = 1; column <= 3; ++column) {
        // Starts from the usual width on each run, so a column shrinks back once its long value is
        // gone. These widths repeat the first three of the constructor.
        int width = usualWidths[column - 1];
        // Adds the padding on both sides and 6 pixels to spare: a header text 70 pixels wide needs
        // 92, so the size column grows from 80 to 92.
        if (const QTableWidgetItem* header = horizontalHeaderItem(column))
            width = qMax(width, headerMetrics.horizontalAdvance(header->text()) + 2 * 8 + 6);
        for (int row = 0; row < rowCount(); ++row) {
            // Likewise 16 pixels for a cell: a detail text of 60 pixels widens its column from 60
            // to 76.
            if (const QTableWidgetItem* cell = item(row, column))
                width = qMax(width, cellMetrics.horizontalAdvance(cell->text()) + 2 * 4 + 8);
        }
        setColumnWidth(column, width);
    }
}

// Tries the contexts in turn and stops at the first that changes the text. The lookup returns its
// source when it finds nothing, so an equal result is read as not found.
QString ConvertFileTable::trDisplayError(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QByteArray source = text.toUtf8();
    QString translated = QCoreApplication::translate("ConvErrors", source.constData());
    if (translated == text)
        translated = QCoreApplication::translate("Varnethert", source.constData());
    if (translated == text)
        translated = QCoreApplication::translate("PaddleOcrEngine", source.constData());
    return translated;
}
