#include "CNoteWindow.h"
#include "ui_CNoteWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

#include "CMessageWechatList.h"
#include "CSkin.h"
#include "contract/IDataApplication.h"
#include "contract/IDataAttachment.h"
#include "contract/IDataMessage.h"
#include "contract/IDataNote.h"
#include "contract/ModuleMessage.h"
#include "RecordText.h"
#include "RecordRows.h"
#include "RecordSearch.h"
#include "RecordTicks.h"
#include "RowHighlight.h"
#include "ViewerMessages.h"
#include "RowJumpKeys.h"
#include "VLStyleSheet.h"

#include "VLMessageControl.h"
#include "OneLineText.h"

namespace {
// Kept in m_listKinds in body order, while the text itself goes to a separate list.
enum PieceKind { PIECE_TEXT = 1, PIECE_PICTURE = 2 };

QWidget* NewTextBlock(IDataMessage* pMessage, QWidget* parent, const QString& strText)
{
    auto* pBlock = new VLMessageControl(APP_TYPE_NOTE, pMessage, parent);
    pBlock->SetNoteText(strText);
    return pBlock;
}

QWidget* NewPictureBlock(IDataMessage* pMessage, QWidget* parent, const QString& strPath)
{
    auto* pBlock = new VLMessageControl(APP_TYPE_NOTE, pMessage, parent);
    pBlock->SetNoteImage(strPath);
    return pBlock;
}
}

CNoteWindow::CNoteWindow(IDataApplication* pApp, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CNoteWindow)
    , m_strPictureMark(QString::fromUtf8("\xEF\xBF\xBC"))
    , m_pApp(pApp)
    , m_ticks(TalliedRecords([this] { return NoteCount(); }, NoteAt()))
    , m_filter(
          CoreRecordTexts<IDataNote>(&m_pApp, &CNoteWindow::SearchTexts),
          [this](int row, const QString& strFilter) {
              auto* pNote = static_cast<IDataNote*>(m_pApp->GetRecord(row));
              return pNote && MatchNote(pNote, strFilter);
          })
{
    ui->setupUi(this);
    resize(919, 714);
    InitStyle();
    QTableWidget* list = ui->TableMessageList;
    m_pRows = std::make_unique<RecordListRows>(list, RecordRows<CMessageWechatList>([this] { return NoteCount(); }, NoteAt(),
        [this, list](IDataNote* pNote, int nRecord, int nRow) {
            auto* pRow = m_pRows->Reused<CMessageWechatList>();
            if (!pRow) {
                pRow = new CMessageWechatList(list);
                connect(pRow, &CMessageWechatList::Signal_SubSelected, this, &CNoteWindow::Slot_SubSelected);
            }
            pRow->SetNote(pNote, nRecord);
            list->setCellWidget(nRow, 0, pRow);
            pRow->show();
            pRow->SetIndex(nRecord);
            pRow->SetHighlight(nRecord == m_nCurrentRow);
            pNote->SetItemWidget(pRow);
        },
        nullptr, m_filter));
    m_pRows->BindAll();
    FillNoteList();
    ui->TableMessageList->selectRow(0);
    m_filter.FoldAhead(NoteCount());
}

CNoteWindow::~CNoteWindow()
{
    UnregisterHandle();
    m_pRows->ReleaseAll();
}

QWidget* CNoteWindow::GetWidget()
{
    return this;
}

void* CNoteWindow::GetWindowHandle()
{
    return VelmoraWindow::GetHandle();
}

void CNoteWindow::SetListFocus()
{
    ui->TableMessageList->setFocus(Qt::MouseFocusReason);
}

void CNoteWindow::SetSelectState(qint64 nState)
{
    m_nSelectState = nState;
}

qint64 CNoteWindow::GetSelectState()
{
    return m_nSelectState;
}

void CNoteWindow::SetTag(qint64 nTag)
{
    m_nTag = nTag;
}

void CNoteWindow::SetParentHandle(void* hParent)
{
    m_hParent = hParent;
}

// Goes through a signal instead of calling the slot: with Qt's automatic connection, a call from
// another thread is queued and handled in the window's own thread.
void CNoteWindow::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    emit Signal_MessageCallBack(nMessage, wParam, lParam);
}

void CNoteWindow::Slot_MessageCallBack(qulonglong nMessage, qulonglong, qulonglong lParam)
{
    HandleViewerMessage(this, nMessage, lParam, false, [this](bool bSelect) { Slot_AllSelect(bSelect); });
}

void CNoteWindow::InitStyle()
{
    const QFont font = g_skin.GetFontStyle(CSkin::Font_Body12);
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->LabelTitle), static_cast<QWidget*>(ui->LabelCreateTime),
                             static_cast<QWidget*>(ui->label_3), static_cast<QWidget*>(ui->LabelMessageType),
                             static_cast<QWidget*>(ui->LineEditSearch)})
        pWidget->setFont(font);
    ui->LineEditSearch->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->WidgetSearch->SetBackgroundImage(g_skin.GetImagePath() + QStringLiteral("/Prism/SearchDefault.png"));
    ui->LineEditSearch->setContextMenuPolicy(Qt::NoContextMenu);
    ui->TableMessageDetail->setFocusPolicy(Qt::NoFocus);

    QTableWidget* list = ui->TableMessageList;
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->TableMessageDetail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setFrameShape(QFrame::NoFrame);
    ui->TableMessageDetail->setFrameShape(QFrame::NoFrame);
    list->verticalHeader()->setDefaultSectionSize(61);
    list->horizontalHeader()->setDefaultSectionSize(360);
    list->setColumnCount(1);
    SetRecordTableStyle(list);
    SetSlimScrollBarStyle(list->verticalScrollBar());
    SetNarrowScrollBarStyle(ui->TableMessageDetail->verticalScrollBar());
    SetBottomLineStyle(ui->FrameTitle);
    SetPlainLineEditStyle(ui->LineEditSearch);

    connect(list, &QTableWidget::cellClicked, this, &CNoteWindow::Slot_TableWidgetClick);
    connect(new RowJumpKeys(list), &RowJumpKeys::Signal_RowChosen, this, &CNoteWindow::Slot_TableWidgetClick);
    connect(ui->LineEditSearch, &QLineEdit::textChanged, this, &CNoteWindow::Slot_SerachInput);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &CNoteWindow::Slot_SliderList);
    connect(this, &CNoteWindow::Signal_MessageCallBack, this, &CNoteWindow::Slot_MessageCallBack);
}

// Empties the detail for the next note and scrolls it back to the top.
void CNoteWindow::ClearDetail()
{
    ui->TableMessageDetail->verticalScrollBar()->setValue(0);
    // The layout holds the blocks and the closing stretch only.
    while (QLayoutItem* pItem = ui->LayoutMessageDetail->takeAt(0))
        delete pItem;
    qDeleteAll(m_vecBlocks);
    m_vecBlocks.clear();
    m_listKinds.clear();
}

bool CNoteWindow::MatchNote(IDataNote* pNote, QString strFilter)
{
    return RecordShowsFor(pNote, &CNoteWindow::SearchTexts, strFilter);
}

void CNoteWindow::SearchTexts(IDataNote* pNote, const RecordFilterIndex::Add& add)
{
    add(pNote->GetTitle());
    // The body as it is shown: a search for "div" must not find every note
    // that the core stored as markup.
    const QString& body = pNote->GetContent();
    // Only a body with a "<" is converted, which saves the work for plain text.
    add(body.contains(QLatin1Char('<')) ? RecordText::NoteBodyText(body) : body);
}

// Null empties the title, time and detail, as when a search finds nothing.
void CNoteWindow::ShowNoteDetail(IDataNote* pNote)
{
    if (!pNote) {
        ui->LabelTitle->clear();
        ui->LabelTitle->setToolTip(QString());
        ui->LabelCreateTime->clear();
        ClearDetail();
        return;
    }
    ClearDetail();
    SetElidedText(ui->LabelTitle, RecordText::RowName(pNote->GetTitle()), 260);
    ui->LabelCreateTime->setText(OneLineText::Safe(pNote->GetCreateTime()));

    // Markup goes before the body is cut into blocks and broken into lines.
    QStringList listPieces;
    SplitContent(RecordText::NoteBodyText(pNote->GetContent()), listPieces);
    IDataMessage* pMessage = pNote->GetMessage(0);
    // Without a message there are no attachments to show, so each mark in the body gives the
    // failure text.
    const qint64 nPictures = pMessage ? static_cast<qint64>(pMessage->GetAttachmentCount()) : 0;
    const QString strFailed = tr("Failed to load image due to network error.");
    qint64 nPicture = 0;
    // The counter moves on even if the picture has no path, so the next mark gets the next
    // attachment and the loop over the remaining pictures ends.
    const auto addPicture = [&]() {
        IDataAttachment* pPicture = nPicture < nPictures ? pMessage->GetAttachment(nPicture) : nullptr;
        const QString strPath = pPicture ? pPicture->GetLocalPath() : QString();
        AddBlock(strPath.isEmpty() ? NewTextBlock(pMessage, this, strFailed) : NewPictureBlock(pMessage, this, strPath));
        ++nPicture;
    };

    // nPiece moves only on text, as listPieces holds no entry for pictures. A body of text, mark,
    // text with two attachments gives kinds 1, 2, 1: the first picture stands between the texts
    // and the second follows at the end.
    int nPiece = 0;
    for (int nKind : qAsConst(m_listKinds)) {
        if (nKind == PIECE_TEXT) {
            const QString& strPiece = listPieces.at(nPiece++);
            // A line break alone, such as one between two pictures, gets no block, but its piece
            // has been counted already.
            if (strPiece != QLatin1String("\n"))
                AddBlock(NewTextBlock(pMessage, this, strPiece));
        } else {
            addPicture();
        }
    }
    // Pictures the body does not mark follow it.
    while (nPicture < nPictures)
        addPicture();
    ui->LayoutMessageDetail->addStretch();
}

void CNoteWindow::AddBlock(QWidget* pBlock)
{
    // Holds the block at the size its layout asks for, so the detail layout does not stretch it.
    if (pBlock->layout())
        pBlock->layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_vecBlocks.append(pBlock);
    ui->LayoutMessageDetail->addWidget(pBlock);
}

// Each round takes either one mark or the text before the next mark. "Hi", a mark and a line break
// give a text piece, then a picture; the lone break left over ends the loop. A body that is just a
// line break still passes once and yields one piece, which ShowNoteDetail skips.
void CNoteWindow::SplitContent(QString strText, QStringList& listPieces)
{
    listPieces.clear();
    m_listKinds.clear();
    if (strText.isEmpty())
        return;
    do {
        int nPlace = strText.indexOf(m_strPictureMark);
        if (nPlace < 0)
            nPlace = strText.size();
        if (nPlace == 0) {
            m_listKinds.append(PIECE_PICTURE);
            strText.remove(0, 1);
        } else {
            listPieces.append(strText.left(nPlace));
            m_listKinds.append(PIECE_TEXT);
            strText = strText.mid(nPlace);
        }
    } while (!strText.isEmpty() && strText != QLatin1String("\n"));
}

// The returned function holds a copy of the application pointer and not the window, so the
// application must outlive it. It casts unchecked: the records have to be notes.
std::function<IDataNote*(int)> CNoteWindow::NoteAt() const
{
    IDataApplication* pApp = m_pApp;
    return [pApp](int nRow) { return static_cast<IDataNote*>(pApp->GetRecord(nRow)); };
}

int CNoteWindow::NoteCount() const
{
    // Table rows are counted in int, so a larger record count is cut to INT_MAX instead of turning
    // negative.
    return static_cast<int>(qMin<quint64>(m_pApp->GetRecordCount(), INT_MAX));
}

void CNoteWindow::FillNoteList()
{
    const bool bAnyMatch = m_pRows->Fill(m_bClickFirst, true, [this](int row) { Slot_TableWidgetClick(row, 0); });
    if (!bAnyMatch)
        ShowNoteDetail(nullptr);
}

void CNoteWindow::Slot_SerachInput(QString strSerach)
{
    RequestSearch(m_filter, *m_pRows, NoteCount(), strSerach, m_bClickFirst, [this] { FillNoteList(); });
}

void CNoteWindow::Slot_TableWidgetClick(int nCheckRow, int)
{
    const int nRecord = m_pRows->RecordAt(nCheckRow);
    if (IDataNote* pNote = MoveRowHighlight<CMessageWechatList>(nRecord, m_nCurrentRow, NoteCount(), NoteAt()))
        ShowNoteDetail(pNote);
}

void CNoteWindow::Slot_SubSelected(bool bState, int nNumber)
{
    TickRecord(m_ticks, m_hParent, m_nTag, NoteCount(), nNumber, bState, NoteAt());
}

void CNoteWindow::Slot_AllSelect(bool bSelect)
{
    SetAllRecordsChecked(*m_pRows, m_ticks, NoteCount(), NoteAt(), bSelect);
}

void CNoteWindow::Slot_SliderList(int)
{
    m_bClickFirst = false;
    FillNoteList();
}

// The table moves its current row on the key press, so at the release currentRow is already the
// new one. Other keys go on to QWidget.
void CNoteWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (IsRowStepKey(event)) {
        Slot_TableWidgetClick(ui->TableMessageList->currentRow(), 0);
        return;
    }
    QWidget::keyReleaseEvent(event);
}
