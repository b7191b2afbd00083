#include "shell/aMenu.h"

#include "career/Bas_Career.h"
#include "career/Bas_New_Career.h"
#include "core/Desktop.h"
#include "core/Durations.h"
#include "core/Random.h"
#include "persist/Bas_Saved_Folder.h"
#include "core/Folders.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "core/Bas_Settings.h"
#include "ui/display.h"
#include "sound/Bas_Sound.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/windowLook.h"
#include "ui/xImages.h"
#include "world/Bas_Servers.h"
#include "world/Bas_Target_Generation.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <utility>

using namespace Controls;

namespace {

constexpr int TickerLineCount = 21;
constexpr int TickerMaxLines = 300;

const QString ClickSound = QStringLiteral("\\id\\mid\\si-5.wav");

const Font Text = {"Verdana", 8.25};
const Font TextBold = {"Verdana", 8.25, true};
const Font Field = {"System", 9.75, true};
constexpr QRgb LightGrey = 0xffc0c0c0;
constexpr QRgb LightGreen = 0xff90ee90;
constexpr QRgb BarGreen = PaleGreen;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;

// The window holds the 1024 x 768 design area; everything else stands on it.
const Control<aMenu> WindowLayout[] = {
    {"Picture1", &aMenu::Picture1, Kind::Panel, 0, 0, 15360, 11520},
};

// The ticker lies over the column's middle panel.
const Control<aMenu> DesignLayout[] = {
    // name          member               kind          left   top  width height  font  text colour  fill
    {"picColumn",  &aMenu::picColumn,   Kind::Panel,  3360, 3120, 1935, 6615, {}, NoColour, Black, {}, nullptr,
     nullptr, true, MouseTracking},
    {"picTicker",  &aMenu::picTicker,   Kind::Panel,  3000, 4840, 2415, 3855},
    {"picWelcome", {&aMenu::picBox, 0}, Kind::Panel,  5520, 3240, 6495, 6495, {}, NoColour, Black},
    {"picNew",     {&aMenu::picBox, 1}, Kind::Panel,  5520, 3240, 6495, 6495, {}, NoColour, Black, {}, nullptr,
     nullptr, false},
    {"picLoad",    {&aMenu::picBox, 2}, Kind::Panel,  5520, 3240, 6495, 6495, {}, NoColour, Black, {}, nullptr,
     nullptr, false},
    {"picOptions", {&aMenu::picBox, 3}, Kind::Panel,  5520, 3240, 6495, 6495, {}, NoColour, Black, {}, nullptr,
     nullptr, false},
    {"picScores",  {&aMenu::picBox, 4}, Kind::Panel,  5520, 3240, 6495, 6495, {}, NoColour, Black, {}, nullptr,
     nullptr, false},
    {"picAbout",   {&aMenu::picBox, 5}, Kind::Panel,  5520, 3240, 6495, 6495, {}, NoColour, Black, {}, nullptr,
     nullptr, false},
};

const Control<aMenu> ColumnLayout[] = {
    // name        member               kind                 left   top  width height
    {"picBar1",   {},                  Kind::Panel,            0,  120, 1935,   45, {}, NoColour, BarGreen},
    // images 1 to 4, 360 twips apart
    {"iMenu%1",   {&aMenu::iMenu, 1},  Kind::PictureButton,   30,  240, 1875,  345, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled, {4, 0, 360}},
    // the empty middle panel is cut at the column's edge
    {"picMiddle", {},                  Kind::Panel,            0, 1800, 1935, 3855, {}, NoColour, Black},
    // images 5 and 6
    {"iMenu%1",   {&aMenu::iMenu, 5},  Kind::PictureButton,   30, 5655, 1875,  345, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled, {2, 0, 345}},
    {"picBar2",   {},                  Kind::Panel,            0, 6360, 1935,   45, {}, NoColour, BarGreen},
};

const Control<aMenu> SignUpLayout[] = {
    // name          member                kind                 left   top  width height  font   text colour
    {"txtAgent",    &aMenu::txtAgent,    Kind::TextBox,       3120, 3360, 2055,  285, Field, White, Black, Right,
     nullptr, "new agent"},
    {"txtLocation", &aMenu::txtLocation, Kind::TextBox,       3120, 3720, 2055,  285, Field, White, Black, Right,
     nullptr, "unknown"},
    {"txtEmail",    &aMenu::txtEmail,    Kind::TextBox,       2520, 4080, 2655,  285, Field, White, Black, Right},
    {"iOK",         &aMenu::iOK,         Kind::PictureButton, 1920, 4800, 2670,  285, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"lblStatus",   &aMenu::lblStatus,   Kind::Label,          120, 6120, 6255,  255, {"Verdana", 9.75}, White,
     NoColour, Centre, nullptr, nullptr, true, PlainText},
};

const Control<aMenu> LoadLayout[] = {
    // name          member             kind                 left   top  width height  font      text colour
    {"File1",       &aMenu::File1,     Kind::List,          1320, 3240, 2295, 1980, Text,     LightGrey, Black},
    {"lblAgentCap", {},                Kind::Label,         3720, 3240, 2400,  180, TextBold, White, NoColour, Left,
     nullptr, "Agent"},
    {"lblAgent",    &aMenu::lblAgent,  Kind::Label,         3720, 3420, 2400,  255, Text, PaleGreen, NoColour, Left,
     nullptr, "None Specified", true, PlainText},
    {"lblCashCap",  {},                Kind::Label,         3720, 3720, 2400,  180, TextBold, White, NoColour, Left,
     nullptr, "Cash"},
    {"lblCash",     &aMenu::lblCash,   Kind::Label,         3720, 3900, 2400,  255, Text, PaleGreen, NoColour, Left,
     nullptr, "0", true, PlainText},
    {"iDelete",     &aMenu::iDelete,   Kind::PictureButton, 3720, 4200,  870,  225, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"iConfirm",    &aMenu::iConfirm,  Kind::PictureButton, 3720, 4560,  870,  225, {}, NoColour, NoColour, {},
     nullptr, nullptr, false, Scaled},
    {"iLoad",       &aMenu::iLoad,     Kind::PictureButton, 3720, 4920,  600,  225, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
};

// Check boxes are panels of the QCheckBox class; their captions are set from the rows' texts.
const Control<aMenu> OptionsLayout[] = {
    // name       member            kind         left   top  width height  font  text colour  fill
    {"chkMusic", &aMenu::chkMusic, Kind::Panel, 1440, 3240, 3600,  255, Text, LightGreen, Black, {}, nullptr,
     "Background Music"},
    {"chkSound", &aMenu::chkSound, Kind::Panel, 1440, 3600, 3600,  255, Text, LightGreen, Black, {}, nullptr,
     "Background Sounds"},
    {"chkSave",  &aMenu::chkSave,  Kind::Panel, 1440, 4800, 3600,  255, Text, LightGreen, Black, {}, nullptr,
     "Automatically Save on Exit"},
};

const Control<aMenu> ScoresLayout[] = {
    // name       member            kind        left   top  width height  font  text colour  fill
    {"lstNames", &aMenu::lstNames, Kind::List, 1320, 3240, 2175, 1980, Text, LightGreen, Black},
    {"lstCash",  &aMenu::lstCash,  Kind::List, 3600, 3240, 1575, 1980, Text, LightGreen, Black},
    {"File2",    &aMenu::File2,    Kind::List, 1320, 3240, 2175, 1980, Text, LightGreen, Black, {}, nullptr,
     nullptr, false},
};

const Control<aMenu> TickerLayout[] = {
    // name           member                   kind        left top  width height  font      text colour
    // the 21 lines, 180 twips apart
    {"lblTicker%1", {&aMenu::lblTicker, 1}, Kind::Label,   0,   0, 2415,  255, TextBold, White, NoColour, Left,
     nullptr, nullptr, true, PlainText, {TickerLineCount, 0, 180}},
};

// Under the picture's caption "CAREERS ARE SAVED IN": the saved folder, cut in the middle when long.
// At the right of the box's title: the game's version.
const Control<aMenu> AboutLayout[] = {
    // name        member            kind         left   top  width height  font  text colour  fill
    {"lblSaved", &aMenu::lblSaved, Kind::Label,   300, 5100, 5895,  255, Text, PaleGreen, NoColour, Centre,
     nullptr, nullptr, true, PlainText},
    {"lblVersion", {},             Kind::Label,  3600,  360, 2595,  240, Text, PaleGreen, NoColour, Right,
     nullptr, "TERMINAL BUILD " ZL_VERSION, true, PlainText},
};

// Box pictures, by box number.
const char* const BoxPictures[] = {"\\id\\a-06.imz", "\\id\\a-01.imz", "\\id\\a-02.imz",
                                   "\\id\\a-03.imz", "\\id\\a-04.imz", "\\id\\a-05.imz"};

void setupCheckBox(QCheckBox* box, const Control<aMenu>& row)
{
    box->setText(QString::fromLatin1(row.text));
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(row.fore));
    // The box itself dark grey with a light green tick, on the black of the options box.
    palette.setColor(QPalette::Base, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Text, QColor::fromRgba(row.fore));
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Button, Qt::black);
    box->setPalette(palette);
}

} // namespace

aMenu::aMenu(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Menu"));
    setObjectName(QStringLiteral("aMenu"));
    markGameWindow(this, GameWindowRole::Menu);
    setBlackLook(this);
    setMouseTracking(true);

    buildLayout();
    // As large as the design area it holds, so every entry can be seen and clicked.
    setFixedSize(Picture1->size());

    tmrTicker.setInterval(Durations::MenuTickerMs);
    connect(&tmrTicker, &QTimer::timeout, this, &aMenu::tickerTick);
    const std::pair<QTimer*, int> oneShots[] = {
        {&Timer1, Durations::SignUpFirstMs}, {&Timer2, Durations::SignUpSecondMs}, {&Timer3, Durations::SignUpThirdMs},
        {&tmrConfirm, Durations::DeleteConfirmMs}};
    for (const auto& [timer, interval] : oneShots) {
        timer->setSingleShot(true);
        timer->setInterval(interval);
    }
    connect(&Timer1, &QTimer::timeout, this, &aMenu::signUpConnectedTick);
    connect(&Timer2, &QTimer::timeout, this, &aMenu::signUpSentTick);
    connect(&Timer3, &QTimer::timeout, this, &aMenu::signUpReceivedTick);
    connect(&tmrConfirm, &QTimer::timeout, this, &aMenu::hideDeleteConfirm);

    openSteps();
}

aMenu::~aMenu()
{
    Bas_Sound::Stop_Music();
}

void aMenu::buildLayout()
{
    buildControls(this, this, WindowLayout);
    buildControls(this, Picture1, DesignLayout);
    buildControls(this, picColumn, ColumnLayout);
    buildControls(this, picTicker, TickerLayout);
    buildControls(this, picBox[SignUpBox], SignUpLayout);
    buildControls(this, picBox[LoadBox], LoadLayout);
    buildControls(this, picBox[OptionsBox], OptionsLayout);
    buildControls(this, picBox[ScoresBox], ScoresLayout);
    buildControls(this, picBox[AboutBox], AboutLayout);
    picTicker->setAttribute(Qt::WA_TransparentForMouseEvents);

    setupCheckBox(chkMusic, controlRow(OptionsLayout, "chkMusic"));
    setupCheckBox(chkSound, controlRow(OptionsLayout, "chkSound"));
    setupCheckBox(chkSave, controlRow(OptionsLayout, "chkSave"));

    picColumn->installEventFilter(this);
    for (int i = 1; i <= 6; ++i) {
        PictureButton* image = iMenu[i];
        image->setCursor(Qt::CrossCursor);
        image->setAutoHover(false);
        connect(image, &PictureButton::hovered, this, [this, i] { menuHovered(i); });
        connect(image, &PictureButton::released, this, &aMenu::menuReleased);
        connect(image, &PictureButton::clicked, this, [this, i] { menuClicked(i); });
    }

    txtLocation->setMaxLength(16);
    txtEmail->setMaxLength(26);
    txtEmail->setText(Bas_New_Career::defaultEmail());
    for (QLineEdit* field : {txtAgent, txtLocation, txtEmail}) {
        field->setAlignment(Qt::AlignRight);
        field->installEventFilter(this);
    }
    connect(txtAgent, &QLineEdit::returnPressed, this, [this] { focusField(txtLocation); });
    connect(txtLocation, &QLineEdit::returnPressed, this, [this] { focusField(txtEmail); });
    connect(txtEmail, &QLineEdit::returnPressed, this, &aMenu::submitSignUp);
    connect(iOK, &PictureButton::clicked, this, &aMenu::submitSignUp);

    connect(File1, &QListWidget::currentRowChanged, this, [this] { fileChosen(); });
    // A click on the file already chosen reads it again: the career may have been saved since.
    connect(File1, &QListWidget::itemClicked, this, [this] { fileChosen(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { Load_It(); });
    connect(iLoad, &PictureButton::clicked, this, &aMenu::Load_It);
    connect(iDelete, &PictureButton::clicked, this, &aMenu::deleteClicked);
    connect(iConfirm, &PictureButton::clicked, this, &aMenu::confirmClicked);

    connect(chkMusic, &QCheckBox::clicked, this, [](bool checked) {
        if (checked)
            Bas_Sound::Play_Menu_Music();
        else
            Bas_Sound::Stop_Music();
        Bas_Settings::setPlayMusic(checked);
    });
    connect(chkSound, &QCheckBox::clicked, this, [](bool checked) { Bas_Settings::setPlaySound(checked); });
    connect(chkSave, &QCheckBox::clicked, this, [](bool checked) { Bas_Settings::setSaveOnExit(checked); });

    connect(lstNames, &QListWidget::currentRowChanged, this, [this] { selectAlongside(lstNames, lstCash); });
    connect(lstCash, &QListWidget::currentRowChanged, this, [this] { selectAlongside(lstCash, lstNames); });
}

void aMenu::openSteps()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft());
    Apply_Display_Conf(this, Picture1);

    m_highlighted = 0;
    LoadTopLeft();

    xImages::instance().Load_Myself();
    Load_Images();

    Bas_Servers::Clear_Boards();
    Bas_Target_Generation::Clear_Server_Table();

    chkSave->setChecked(Bas_Settings::SaveOnExit());
    chkSound->setChecked(Bas_Settings::PlaySound());
    chkMusic->setChecked(Bas_Settings::PlayMusic());

    Set_File_Path();

    Randomize();

    for (int i = 1; i <= TickerLineCount; ++i)
        lblTicker[i]->clear();
    readTicker();
    tmrTicker.start();

    ShowBox(WelcomeBox);
}

// --- Opening -----------------------------------------------------------------------------------

void aMenu::Set_File_Path()
{
    const QString folder = Bas_Saved_Folder::saveFolder();
    if (!QFileInfo(folder).isDir())
        Folders::makeFolder(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    lblSaved->setText(lblSaved->fontMetrics().elidedText(shown, Qt::ElideMiddle, lblSaved->width()));
    lblSaved->setToolTip(shown);
    refreshFileList();
}

void aMenu::Load_Images()
{
    loadBackground(Picture1, QStringLiteral("\\id\\m-01.imz"));
    const xImages& store = xImages::instance();
    for (int i = 1; i <= 6; ++i)
        iMenu[i]->setPictures(store.Menu[i], store.MenuSel[i]);
    SetSel(m_highlighted);
    iOK->loadPictures(QStringLiteral("\\id\\m-03.imz"), QStringLiteral("\\id\\m-s03.imz"));
    iLoad->loadPictures(QStringLiteral("\\id\\m-04.imz"), QStringLiteral("\\id\\m-s04.imz"));
    iDelete->loadPictures(QStringLiteral("\\id\\m-07.imz"), QStringLiteral("\\id\\m-s07.imz"));
    iConfirm->loadPictures(QStringLiteral("\\id\\m-08.imz"), QStringLiteral("\\id\\m-s08.imz"));
    for (int box = WelcomeBox; box <= AboutBox; ++box)
        loadBackgroundWhileShown(picBox[box], QString::fromLatin1(BoxPictures[box]));
}

void aMenu::LoadTopLeft()
{
    for (int i = 1; i <= 6; ++i)
        iMenu[i]->rememberRestPosition();
    for (PictureButton* button : {iOK, iLoad, iDelete, iConfirm})
        button->rememberRestPosition();
}

void aMenu::readTicker()
{
    m_tickerLines.clear();
    m_tickerPosition = 0;
    QStringList lines;
    if (!TextFile::readLines(ProgramFolder::programPath(QStringLiteral("\\id\\fly.txt")), lines))
        return;
    for (const QString& line : lines) {
        if (m_tickerLines.size() >= TickerMaxLines)
            break;
        if (!line.trimmed().isEmpty())
            m_tickerLines << line;
    }
}

// --- Menu images and boxes -------------------------------------------------------------------

void aMenu::SetSel(int index)
{
    m_highlighted = index;
    for (int i = 1; i <= 6; ++i)
        iMenu[i]->setHighlighted(i == index);
}

void aMenu::menuHovered(int index)
{
    if (index != m_highlighted)
        SetSel(index);
}

void aMenu::menuReleased()
{
    if (Bas_Settings::PlaySound())
        Bas_Sound::Play_Wave(ClickSound);
}

void aMenu::menuClicked(int index)
{
    refreshFileList();
    if (index == 6)
        close();
    else
        ShowBox(index);
}

void aMenu::ShowBox(int index)
{
    if (index < SignUpBox || index > AboutBox)
        index = WelcomeBox;
    m_shownBox = index;
    for (int box = WelcomeBox; box <= AboutBox; ++box)
        picBox[box]->setVisible(box == index);
    if (index == SignUpBox)
        focusField(txtAgent);
    else if (index == ScoresBox)
        LoadTop8AgentScores();
}

void aMenu::mouseMoveEvent(QMouseEvent* event)
{
    if (!Picture1->geometry().contains(event->position().toPoint()))
        SetSel(0);
    QWidget::mouseMoveEvent(event);
}

bool aMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picColumn && event->type() == QEvent::MouseMove) {
        // A move an image passed on to the column is still over that image.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (!qobject_cast<PictureButton*>(picColumn->childAt(at)))
            SetSel(0);
    }
    else if (auto* field = qobject_cast<QLineEdit*>(watched)) {
        // A click reaches the field with the focus already given, so the field last selected tells
        // whether this one is taking the focus.
        if (event->type() == QEvent::FocusIn || (event->type() == QEvent::MouseButtonPress && field != m_focusedField))
            selectField(field);
        else if (event->type() == QEvent::FocusOut && field == m_focusedField)
            m_focusedField = nullptr;
    }
    return QWidget::eventFilter(watched, event);
}

// A sign-up field that takes the focus, by whatever means, has its whole text selected, so typing
// replaces it. Qt reports focus changes only inside the active window, while keys and clicks may
// reach the menu before it is one, so every way of moving the focus selects as well.
void aMenu::focusField(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    selectField(field);
}

void aMenu::selectField(QLineEdit* field)
{
    m_focusedField = field;
    field->selectAll();
    // Once more after the event that gave the focus: a click places the caret after it.
    QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
}

bool aMenu::focusNextPrevChild(bool next)
{
    const bool moved = QWidget::focusNextPrevChild(next);
    auto* field = qobject_cast<QLineEdit*>(focusWidget());
    if (field && field != m_focusedField)
        selectField(field);
    return moved;
}

// --- The ticker --------------------------------------------------------------------------------

void aMenu::tickerTick()
{
    if (m_tickerLines.isEmpty())
        return;
    ++m_tickerPosition;
    if (m_tickerPosition > m_tickerLines.size())
        m_tickerPosition = 1;
    pushTickerLine(m_tickerLines.at(m_tickerPosition - 1));
}

void aMenu::pushTickerLine(const QString& text)
{
    for (int i = 1; i < TickerLineCount; ++i)
        lblTicker[i]->setText(lblTicker[i + 1]->text());
    lblTicker[TickerLineCount]->setText(text.trimmed() == QLatin1String(";") ? QString() : text);
}

// --- The sign-up box ---------------------------------------------------------------------------

void aMenu::submitSignUp()
{
    if (!Timer1.isActive())
        Timer1.start();
    lblStatus->setText(QStringLiteral("connecting to server..."));
}

void aMenu::signUpConnectedTick()
{
    Timer2.start();
    Timer1.stop();
    lblStatus->setText(QStringLiteral("Sending Request..."));
}

void aMenu::signUpSentTick()
{
    Timer3.start();
    Timer2.stop();
    lblStatus->setText(QStringLiteral("Recieving data from Grimbyte Agency.."));
}

void aMenu::signUpReceivedTick()
{
    Timer3.stop();
    lblStatus->clear();
    Init_New_Agent();
}

void aMenu::Init_New_Agent()
{
    if (picBox[SignUpBox]->isHidden())
        return;
    if (Bas_Career::Start_Career(txtAgent->text(), txtLocation->text(), txtEmail->text()))
        ShowBox(WelcomeBox);
}

// --- The load box ------------------------------------------------------------------------------

void aMenu::refreshFileList()
{
    const QString chosen = chosenFile();
    const QSignalBlocker quiet(File1);
    File1->clear();
    File1->addItems(Bas_Saved_Folder::listSavedGames());
    const QList<QListWidgetItem*> same = File1->findItems(chosen, Qt::MatchExactly);
    if (!chosen.isEmpty() && !same.isEmpty())
        File1->setCurrentItem(same.first());
}

QString aMenu::chosenFile() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item ? item->text() : QString();
}

void aMenu::fileChosen()
{
    const QString name = chosenFile();
    if (name.isEmpty())
        return;
    const Bas_Save_Load_1::AgentSummary summary = Bas_Career::Preview_Career(name);
    lblAgent->setText(summary.agent);
    lblCash->setText(QString::number(summary.score));
}

void aMenu::clearPreview()
{
    lblAgent->setText(QString::fromLatin1(controlRow(LoadLayout, "lblAgent").text));
    lblCash->setText(QString::fromLatin1(controlRow(LoadLayout, "lblCash").text));
}

void aMenu::Load_It()
{
    const QString name = chosenFile();
    if (name.isEmpty()) {
        desktop().Show_Message(QStringLiteral("No File Selected"), QStringLiteral("Please select a file to load."), 0);
        return;
    }
    if (Bas_Career::Load_Career(name))
        ShowBox(WelcomeBox);
}

void aMenu::deleteClicked()
{
    iConfirm->show();
    tmrConfirm.start();
}

void aMenu::hideDeleteConfirm()
{
    iConfirm->hide();
    tmrConfirm.stop();
}

void aMenu::confirmClicked()
{
    tmrConfirm.stop();
    iConfirm->hide();
    const QString name = chosenFile();
    if (name.isEmpty()) {
        desktop().Show_Message(QStringLiteral("No File Selected"), QStringLiteral("Please select a file to delete."),
                               0);
        return;
    }
    if (!Bas_Career::Delete_Career(name))
        return;
    refreshFileList();
    // The deleted career is no longer there to preview.
    clearPreview();
}

// --- The scores box ----------------------------------------------------------------------------

void aMenu::LoadTop8AgentScores()
{
    File2->clear();
    File2->addItems(Bas_Saved_Folder::listSavedGames());
    QStringList files;
    for (int row = 0; row < File2->count(); ++row)
        files << File2->item(row)->text();
    const QSignalBlocker quietNames(lstNames);
    const QSignalBlocker quietCash(lstCash);
    lstNames->clear();
    lstCash->clear();
    for (const Bas_Career::CareerScore& score : Bas_Career::Top_Scores(files)) {
        lstNames->addItem(score.agent);
        lstCash->addItem(ByteMe(QString::number(score.cash)));
    }
}

QString aMenu::ByteMe(const QString& text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    if (digits.isEmpty())
        return text;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return text;
    }
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return negative ? QLatin1Char('-') + grouped : grouped;
}

void aMenu::selectAlongside(QListWidget* from, QListWidget* to)
{
    const int row = from->currentRow();
    if (row >= 0 && row < to->count() && to->currentRow() != row) {
        const QSignalBlocker quiet(to);
        to->setCurrentRow(row);
    }
}

// --- Window state and the end of the program ---------------------------------------------------

void aMenu::minimizeMainMenu()
{
    // A menu hidden for the running career stays hidden: minimised, the task bar would bring it back.
    if (isHidden())
        return;
    showMinimized();
    // Where no window manager honours minimising, the menu at least goes below the control center.
    lower();
}

void aMenu::hideMainMenu()
{
    hide();
}

void aMenu::restoreMainMenu()
{
    showNormal();
    raise();
    activateWindow();
    // The boxes left open at the end of the career stay above it.
    raiseTopmostWindows();
}

// A hidden menu is quiet: its ticker would go on renaming labels nobody sees, each rename an event
// for a screen reader. The timers running as it hides stop, and start again when it shows; the ticker
// goes on from the line it had reached.
void aMenu::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    for (QTimer* timer : {&tmrTicker, &Timer1, &Timer2, &Timer3, &tmrConfirm}) {
        if (timer->isActive()) {
            timer->stop();
            m_pausedTimers << timer;
        }
    }
}

void aMenu::showEvent(QShowEvent* event)
{
    // The screen it shows on may be smaller than the design area: the column, the ticker and the
    // boxes stay in sight.
    Fit_Design_Area(this, Picture1, picColumn->geometry() | picTicker->geometry() | picBox[WelcomeBox]->geometry());
    QWidget::showEvent(event);
    for (QTimer* timer : std::exchange(m_pausedTimers, {}))
        timer->start();
}

void aMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && Bas_Settings::PlayMusic())
        Bas_Sound::Play_Menu_Music();
}

void aMenu::writeSettings()
{
    Bas_Settings::setSaveOnExit(chkSave->isChecked());
    Bas_Settings::setPlaySound(chkSound->isChecked());
    Bas_Settings::setPlayMusic(chkMusic->isChecked());
}

void aMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void aMenu::closeEvent(QCloseEvent* event)
{
    // Ending the program: the music stops, the options are written and the process ends; an open
    // career is not saved.
    event->accept();
    if (m_ended)
        return;
    m_ended = true;
    tmrTicker.stop();
    Bas_Sound::Stop_Music();
    writeSettings();
    Bas_Sound::Stop_Music();
    QApplication::quit();
}
